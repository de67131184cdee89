/*
 * Stateless helpers for geometry, chance, percentages and rounding. The whole-number draw and the
 * percentage chance both cut a real draw toward zero, so a change to that draw shifts the odds of
 * both. The degree heading is built on the radian one and does its own wrapping.
 */
#include "source/framework/Amath.h"

#include <climits>
#include <numbers>

#include "engine/runtime/Random.h"

using engine::Point;
using std::numbers::pi;

double Amath::distance(Point from, Point to) {
    const Point gap = to - from;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

double Amath::random(double lower, double upper) {
    return engine::randomReal() * (upper - lower) + lower;
}

int Amath::randomInt(int lower, int upper) {
    // For 1 to 3 the draw lies in [1, 3.99), so 1 and 2 each own a width of 1 and 3 a width of
    // 0.99.
    return static_cast<int>(random(lower, upper + 0.99));
}

bool Amath::procentBool(int procent) {
    // The cut draw runs from 0 to 99, so a `procent` of 0 still succeeds on a draw of 0, and 99
    // already succeeds on every draw.
    return static_cast<int>(random(0, 100)) <= procent;
}

bool Amath::equal(double a, double b, double diff) {
    return std::abs(a - b) <= diff;
}

double Amath::getAngle(Point from, Point to, bool norm) {
    const double angle = std::atan2(to.y - from.y, to.x - from.x);
    return norm && angle < 0 ? angle + 2 * pi : angle;
}

double Amath::getAngleDeg(Point from, Point to, bool norm) {
    // Takes the unwrapped angle so that the wrap happens once, in degrees: -90 becomes 270.
    const double angle = getAngle(from, to, false) / pi * 180;
    return norm && angle < 0 ? angle + 360 : angle;
}

double Amath::toDegrees(double radians) {
    return radians * 180 / pi;
}

double Amath::toRadians(double degrees) {
    return degrees * pi / 180;
}

double Amath::toPercent(double current, double total) {
    return current / total * 100;
}

double Amath::fromPercent(double percent, double total) {
    return percent * total / 100;
}

std::optional<Point> Amath::IsLinesCross(Point a1, Point a2, Point b1, Point b2) {
    const auto cross = [](Point first, Point second) { return first.x * second.y - second.x * first.y; };
    const Point a = a2 - a1;
    const Point b = b1 - b2;
    const double determinant = cross(a, b);
    // Also zero when a segment has no length. Leaving here keeps the divisions below from dividing
    // by zero.
    if (determinant == 0)
        return std::nullopt;
    // `b` runs backwards, from b2 to b1, which turns the meeting condition into a * alongA + b *
    // alongB = b1 - a1; both fractions follow by Cramer's rule.
    const double alongA = cross(b1 - a1, b) / determinant;
    const double alongB = cross(a, b1 - a1) / determinant;
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1)
        return std::nullopt;
    return Point{a1.x + a.x * alongA, a1.y + a.y * alongA};
}

Point Amath::polar(double angle, double length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

int Amath::round(double value) {
    // A cast alone cuts toward zero and would turn -2.6 + 0.5 into -2; the floor gives -3.
    return static_cast<int>(std::floor(value + 0.5));
}

int Amath::saturatingAdd(int a, int b) {
    // The sum is widened before the addition, because an int overflow would be undefined before
    // the clamp could act.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}
