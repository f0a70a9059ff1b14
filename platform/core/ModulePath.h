#pragma once

#include <QString>

// Full path of the running executable; empty when the system cannot tell.
QString GetModuleFileName();
