/*
 * Point arithmetic for lines and arrowheads, together with the conversions that bring results back
 * into int coordinates. PointToward and RotatePoint take the distance from LineLength, compute in
 * double and pass both results through TruncateToCoord. ClampToCoord is the counterpart for sums
 * formed in 64-bit integers.
 */
#include "elements/ArrowGeometry.h"

#include <cmath>
#include <limits>

int TruncateToCoord(double dValue) {
    // NaN fails both range comparisons below, so it must be caught before the cast.
    if (std::isnan(dValue)) {
        return 0;
    }
    if (dValue <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (dValue >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(dValue);
}

int ClampToCoord(long long nValue) {
    if (nValue < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (nValue > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(nValue);
}

double LineLength(CPoint a, CPoint b) {
    // Differences in double: two far-apart int coordinates overflow an int.
    double dx = static_cast<double>(a.x) - static_cast<double>(b.x);
    double dy = static_cast<double>(a.y) - static_cast<double>(b.y);
    return std::sqrt(dx * dx + dy * dy);
}

CPoint PointToward(CPoint a, CPoint b, float d) {
    if (a == b) {
        return a;
    }
    // From (0, 0) toward (30, 40) with d = 10, k is 10 / 50 = 0.2 and the result is (6, 8). A d
    // longer than the line goes past b. Equal points were returned above, so the length is not
    // zero.
    double k = d / LineLength(a, b);
    double gx = std::fabs(static_cast<double>(a.x) - static_cast<double>(b.x)) * k;
    double gy = std::fabs(static_cast<double>(a.y) - static_cast<double>(b.y)) * k;
    double x = a.x > b.x ? a.x - gx : a.x + gx;
    double y = a.y > b.y ? a.y - gy : a.y + gy;
    return CPoint(TruncateToCoord(x), TruncateToCoord(y));
}

namespace {

// The quotient of two integer differences; a zero divisor gives the infinity with the sign of
// the dividend, whose arc tangent is the right angle the quadrant rules expect.
double Quotient(double dividend, double divisor) {
    if (divisor == 0.0) {
        return dividend < 0.0 ? -std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::infinity();
    }
    return dividend / divisor;
}

} // namespace

CPoint RotatePoint(CPoint a, CPoint b, double dAngle) {
    if (a == b) {
        return a;
    }
    double r = LineLength(a, b);
    double u = static_cast<double>(b.x) - static_cast<double>(a.x);
    double v = static_cast<double>(b.y) - static_cast<double>(a.y);
    double theta;
    // theta is the angle between the line and the vertical, from 0 to 90 degrees in every
    // quadrant; the signs come back when x and y are formed. Straight up, u is 0 and v negative,
    // so the quotient is minus infinity and theta is -90 + 90 = 0.
    if (a.x <= b.x) {
        theta =
            a.y < b.y ? std::atan(Quotient(u, v)) : std::atan(Quotient(v, u)) + 90 * ANGLE_DEGREE;
    } else {
        theta =
            a.y > b.y ? std::atan(Quotient(u, v)) : std::atan(Quotient(v, u)) + 90 * ANGLE_DEGREE;
    }
    double phi = theta + dAngle;
    double dx = r * std::sin(phi);
    double dy = r * std::cos(phi);
    double x = a.x > b.x ? a.x - dx : a.x + dx;
    double y = a.y > b.y ? a.y - dy : a.y + dy;
    return CPoint(TruncateToCoord(x), TruncateToCoord(y));
}
