#pragma once

#include "source/World.h"

/// The arrow key of the comic and of the help pages.
inline std::shared_ptr<Button> makeNextButton(Point at) {
    return World::createButton(World::assets().getPicture("bnt_next_state_png"), at, "btn_next",
                               World::assets().getPicture("bnt_next_over_png"));
}
