/*
 * Builds the curve by walking the leg from start to control, taking the same fraction of the leg
 * from control to end, and going that fraction along the line joining the two. The joining line
 * touches the curve at the sample, so its direction serves as the heading.
 */
#include "source/framework/CurveToArray.h"

#include <cmath>

#include "source/framework/Amath.h"

namespace {

engine::Point cut(engine::Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

std::vector<CurvePoint> CurveToArray::getCurveArray(Point start, Point control, Point end) {
    constexpr int stride = 10;
    start = cut(start);
    control = cut(control);
    end = cut(end);
    const double firstHeading = Amath::getAngle(start, control, false);
    const double secondHeading = Amath::getAngle(control, end, false);
    const double firstLength = distanceCoords(start, control);
    const double secondLength = distanceCoords(control, end);

    std::vector<CurvePoint> points;
    // A level first leg of 25 gives samples at 0, 10 and 20, the last one 0.8 of the way through
    // the curve.
    for (int walked = 0; walked <= firstLength; walked += stride) {
        const Point onFirst = start + Amath::polar(firstHeading, walked);
        // Measured between cut points, so on a slanting leg it can differ a little from `walked`.
        const double gone = distanceCoords(onFirst, start);
        const Point onSecond = control + Amath::polar(secondHeading, gone * secondLength / firstLength);
        const double heading = Amath::getAngle(onFirst, onSecond, false);
        const double along = gone * distanceCoords(onFirst, onSecond) / firstLength;
        points.push_back({onFirst + Amath::polar(heading, along), heading});
    }
    return points;
}

double CurveToArray::distanceCoords(Point from, Point to) {
    return Amath::distance(cut(from), cut(to));
}
