#pragma once

#include "source/framework/Engine.h"

/// Brightens a unit for a few frames after a hit.
class HitFlash {
public:
    explicit HitFlash(DisplayObject& unit) : _unit(unit) {}

    void start(float brightness, int frames) {
        _unit.filter = engine::makeFilter(engine::ColorMatrix().adjustBrightness(brightness));
        _filterInner = frames;
    }

    /// One frame.
    void fade() {
        if (_filterInner > 1)
            --_filterInner;
        else
            end();
    }

    void end() { _unit.filter.reset(); }

private:
    DisplayObject& _unit;
    int _filterInner = 0;
};
