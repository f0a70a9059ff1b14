#pragma once

// What a link draws at one of its ends; the values are stored in files and are the radio
// button indices of the link dialogs.
constexpr int END_ASSOCIATION = 0;
constexpr int END_DIRECTED = 1;
constexpr int END_AGGREGATION = 2;
constexpr int END_COMPOSITION = 3;
constexpr int END_GENERALIZATION = 4;
constexpr int END_QUALIFIER = 5;

// The icon edge a link leaves through; end symbols extend away from the icon across it.
// A separate enumeration from the end kinds, although both use the value 5.
constexpr int SIDE_TOP = 5;
constexpr int SIDE_BOTTOM = 6;
constexpr int SIDE_LEFT = 7;
constexpr int SIDE_RIGHT = 8;
