/*
 * Shows a picture on an inner sprite that changes texture and scale as touches are felt. Bounds
 * and hit area come from the unpressed picture, so they do not shrink under a finger.
 */
#include "engine/display/Button.h"

namespace engine {

Button::Button(Texture upState, Texture overState)
    : _upState(std::move(upState)),
      _overState(overState ? std::move(overState) : _upState),
      _face(std::make_shared<Sprite>()),
      _picture(_face->add<Image>(_upState)) {
    addChildAt(_face, 0);
    _face->alignPivot();
    // Placing the face at its own pivot cancels the shift: a face of 100 by 40 at the origin has
    // both at (50, 20), so it looks unmoved but shrinks towards its centre.
    _face->setPosition(_face->pivot);
}

void Button::feel(const Touch* touch) {
    constexpr double pressedScale = 0.92;
    const bool hovered = touch && touch->phase == TouchPhase::hover;
    const bool pressed = touch && !hovered && touch->phase != TouchPhase::ended;
    _picture->texture = hovered || pressed ? _overState : _upState;
    _face->setScale(pressed ? pressedScale : 1);
}

} // namespace engine
