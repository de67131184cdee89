#pragma once

#include "source/framework/Engine.h"

/// The comic that opens a fresh slot. Each tap shows one more panel or balloon, and the key at its end starts level 1.
class Komiks final : public Sprite {
public:
    /// Puts the comic on the faded-out world and fades it in.
    void init();

private:
    void touchKomiks(const TouchEvent& event);
    void revealNext();
    static void tweenOtherGui(DisplayObject& picture);
    void destroy();

    std::shared_ptr<Button> _btnNext;
    size_t _inner = 0; ///< How many pictures have been revealed.
};
