/*
 * Moves a shot along a curve worked out at launch, then bursts and destroys it.
 */
#include "source/unitAll/bullet/LobbedShot.h"

void LobbedShot::lob(Point start, Point target, double lift) {
    const Point control{start.x + (target.x - start.x) * 0.5, start.y - lift};
    _curve = CurveToArray::getCurveArray(start, control, target + Point{0, 20});
    rotation = _curve.front().heading;
    enterBattle(start);
}

void LobbedShot::update() {
    // Adding to the index avoids subtracting from an unsigned size, which would wrap on a very
    // short curve. Ten points give eight moves, then the burst.
    if (_index + 2 < _curve.size()) {
        setPosition(_curve[_index++].position);
    } else {
        burst();
        destroy();
    }
}
