#pragma once

#include <cmath>
#include <optional>

#include "engine/display/Geometry.h"

/// Distances, chances and angles. Angles are radians unless a name says degrees, and grow clockwise on the screen.
class Amath {
public:
    using Point = engine::Point;

    static double distance(Point from, Point to);

    /// A real from `lower` up to, but not including, `upper`.
    static double random(double lower, double upper);

    /// Both ends can come, the upper a little less often. The draw is cut toward zero, so with a negative `lower`, 0
    /// comes twice as often as its neighbours and `lower` itself practically never. The game is balanced on this.
    static int randomInt(int lower, int upper);

    /// True `procent` + 1 times in a hundred. The game is balanced on this too.
    static bool procentBool(int procent);

    static bool equal(double a, double b, double diff = 0.00001);

    /// The heading from one point to another: in [0, 2 pi) with `norm`, otherwise in (-pi, pi].
    static double getAngle(Point from, Point to, bool norm = true);
    static double getAngleDeg(Point from, Point to, bool norm = true);
    static double toDegrees(double radians);
    static double toRadians(double degrees);
    static double toPercent(double current, double total);
    static double fromPercent(double percent, double total);

    /// Where two segments cross, ends included. Parallel segments never do.
    static std::optional<Point> IsLinesCross(Point a1, Point a2, Point b1, Point b2);

    /// The step of that length along a heading.
    static Point polar(double angle, double length);

    /// The nearest whole number, with halves going up.
    static int round(double value);

    /// The sum, held within the range of an int.
    static int saturatingAdd(int a, int b);
};
