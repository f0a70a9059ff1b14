#pragma once

// Line styles shared by link lines and free lines; the values are stored in files.
constexpr int LINE_SOLID = 0;
constexpr int LINE_DOTTED = 1;
