#pragma once

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {

/// Gives each touch to the object on which it began, and bubbles it up to the stage.
class TouchRouter {
public:
    /// What lies outside `screen` cannot be touched.
    TouchRouter(Sprite& stage, Rect screen) : _stage(stage), _screen(screen) {}

    void queue(int finger, TouchPhase phase, Point position) { _queue.push_back({finger, phase, position}); }
    void dispatchQueued();

    /// Forgets every finger without ending its touch.
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        std::weak_ptr<DisplayObject> target;
        bool missed = false; ///< It came down on nothing, and stays unheard until it lifts.
    };

    void dispatch(const Touch& touch);
    std::shared_ptr<DisplayObject> aim(Finger& finger);
    bool canBeTouched(const DisplayObject& object) const;

    Sprite& _stage;
    Rect _screen;
    std::vector<Touch> _queue;
    std::vector<Finger> _fingers;
};

} // namespace engine
