#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine {

/// A picture that sinks a little under a finger and may light up under a pointer. A touch on it has the button itself
/// as its target.
class Button : public Sprite {
public:
    explicit Button(Texture upState, Texture overState = nullptr);

    Rect localBounds() const override { return {0, 0, _upState->size.width, _upState->size.height}; }

protected:
    DisplayObject* hitTestInside(Point local) override { return localBounds().contains(local) ? this : nullptr; }

private:
    void feel(const Touch* touch) override;

    Texture _upState;
    Texture _overState;
    std::shared_ptr<Sprite> _face;
    std::shared_ptr<Image> _picture;
};

} // namespace engine
