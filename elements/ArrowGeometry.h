#pragma once

#include "core/CPoint.h"

// Hit tolerance of every line hit test, vertex search, snap and straightening.
constexpr int PATH_TOLERANCE = 5;

// One degree in radians, as the arrow geometry has always converted it (3.1415926 / 180).
constexpr double ANGLE_DEGREE = 0.017453292222222222;

// Euclidean distance of two points.
double LineLength(CPoint a, CPoint b);

// The point at distance d from a in the direction of b, truncated toward zero. When a and b
// coincide there is no direction and the result is a itself.
CPoint PointToward(CPoint a, CPoint b, float d);

// b turned about a by dAngle radians, truncated toward zero. When a and b coincide the result
// is a itself.
CPoint RotatePoint(CPoint a, CPoint b, double dAngle);

// A computed coordinate truncated toward zero; NaN gives 0 and values beyond the int range
// stick at its ends, so hostile coordinates never make the conversion undefined.
int TruncateToCoord(double dValue);

// Sums and differences of coordinates are formed in 64 bits and clamped back with this.
int ClampToCoord(long long nValue);
