#pragma once

#include "source/framework/Engine.h"

/// The level's input: hands every touch to the hero, and acts on the HUD's buttons.
class MouseManager : public Owner {
public:
    void addToucheEvent();
    void removeToucheEvent();
    void destroy() { release(); }

private:
    static void onTouch(const TouchEvent& event);
};
