/*
 * Turns queued finger changes into touch events on display objects. `dispatchQueued` first lets go
 * of targets that can no longer be touched, then passes the queue to `dispatch`, which asks `aim`
 * for the target and emits the event from there up through its parents. `_fingers` carries a
 * finger's last touch and target from one call to the next.
 */
#include "engine/display/TouchRouter.h"

#include <algorithm>
#include <utility>

namespace engine {

void TouchRouter::dispatchQueued() {
    // A control that slides away under a resting finger must not be pressed by it when it answers again elsewhere.
    for (Finger& finger : _fingers) {
        if (const auto target = finger.target.lock(); target && !canBeTouched(*target)) {
            target->feel(nullptr);
            // `missed` stays false, so the finger's next change makes `aim` look for whatever lies
            // under it then.
            finger.target.reset();
        }
    }
    // The queue is emptied first, so touches queued by a listener wait for the next call and do
    // not disturb this loop.
    for (const Touch& touch : std::exchange(_queue, {}))
        dispatch(touch);
}

void TouchRouter::cancelAll() {
    _queue.clear();
    // With its finger forgotten, a later moved or ended touch is dropped by `dispatch` until the
    // finger comes down again.
    for (const Finger& finger : std::exchange(_fingers, {})) {
        if (const auto target = finger.target.lock())
            target->feel(nullptr);
    }
}

void TouchRouter::dispatch(const Touch& touch) {
    auto finger = std::find_if(_fingers.begin(), _fingers.end(),
                               [&touch](const Finger& each) { return each.touch.finger == touch.finger; });
    // A hovering pointer is remembered but is not down, so a move or an end straight after
    // hovering is dropped too.
    const bool isDown = finger != _fingers.end() && finger->touch.phase != TouchPhase::hover;
    if (!isDown && touch.phase != TouchPhase::began && touch.phase != TouchPhase::hover)
        return; // The rest of a touch that was cancelled.
    if (finger == _fingers.end())
        finger = _fingers.emplace(_fingers.end());
    finger->touch = touch;

    TouchEvent event{.touch = touch, .target = aim(*finger)};
    for (const Finger& each : _fingers) {
        if (each.touch.finger == touch.finger)
            event.touches.push_back(touch);
        else if (each.touch.phase != TouchPhase::hover)
            event.touches.push_back({each.touch.finger, TouchPhase::stationary, each.touch.position});
    }
    // Erased only now, so that the lifted finger is still listed in its own event, but before
    // listeners run, as they may call `cancelAll`.
    if (touch.phase == TouchPhase::ended)
        _fingers.erase(finger);
    if (!event.target)
        return;

    // The path is fixed first, because a listener may take the target off the display.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* object = event.target.get(); object; object = object->parent())
        path.push_back(hold(*object));
    event.target->feel(&touch);
    for (const auto& object : path)
        object->touched.emit(event);
}

std::shared_ptr<DisplayObject> TouchRouter::aim(Finger& finger) {
    auto target = finger.target.lock();
    const bool fresh = finger.touch.phase == TouchPhase::began || finger.touch.phase == TouchPhase::hover;
    // A touch under way keeps its target, or its lack of one if it missed. It is aimed afresh only
    // when the target has gone or can no longer be touched.
    if (!fresh && (finger.missed || (target && canBeTouched(*target))))
        return target;

    if (target)
        target->feel(nullptr);
    DisplayObject* hit = _screen.contains(finger.touch.position) ? _stage.hitTest(finger.touch.position) : nullptr;
    target = hit ? hold(*hit) : nullptr;
    finger.target = target;
    finger.missed = !hit;
    return target;
}

// Climbs towards the stage, whose own flags are not consulted. An object that has been taken off
// the display runs out of parents and fails.
bool TouchRouter::canBeTouched(const DisplayObject& object) const {
    return &object == &_stage ||
           (object.visible && object.touchable && object.parent() && canBeTouched(*object.parent()));
}

} // namespace engine
