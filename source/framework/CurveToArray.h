#pragma once

#include <vector>

#include "engine/display/Geometry.h"

struct CurvePoint {
    engine::Point position;
    double heading = 0;
};

/// The path of a lobbed grenade. Every point handed in is first cut to whole numbers.
class CurveToArray {
public:
    using Point = engine::Point;

    /// Samples a quadratic curve, one point for every 10 units from the start to the control point, which must differ.
    /// The last point usually falls a little short of the end.
    static std::vector<CurvePoint> getCurveArray(Point start, Point control, Point end);

    static double distanceCoords(Point from, Point to);
};
