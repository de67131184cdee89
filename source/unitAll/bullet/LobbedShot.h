#pragma once

#include "source/framework/CurveToArray.h"
#include "source/unitAll/bullet/Projectile.h"

/// Is lobbed along a curve, one point a frame, and bursts two points short of its end.
class LobbedShot : public Projectile, public IBullet {
public:
    void update() override;

protected:
    /// The curve's control point lies `lift` above the start, and its end a little below the target.
    void lob(Point start, Point target, double lift);
    virtual void burst() = 0;

private:
    std::vector<CurvePoint> _curve;
    size_t _index = 0;
};
