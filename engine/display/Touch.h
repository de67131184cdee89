#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { hover, began, moved, stationary, ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::began;
    Point position; ///< In stage units.
};

/// One change of one finger.
struct TouchEvent {
    Touch touch;
    /// The touched object; never null.
    std::shared_ptr<DisplayObject> target;
    /// Every finger on the screen in the order in which they came down: this one, and the others as stationary.
    std::vector<Touch> touches;

    bool ended() const { return touch.phase == TouchPhase::ended; }
    const std::string& targetName() const;
    /// Empty when the target has no parent.
    std::string parentName() const;
};

} // namespace engine
