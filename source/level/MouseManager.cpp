/*
 * Listens to the world's touches while a level is played, passing each one to the hero and then
 * looking for a HUD button by the target's name.
 */
#include "source/level/MouseManager.h"

#include "source/World.h"
#include "source/gui/SwitchButton.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

void MouseManager::addToucheEvent() {
    world().touched.listen(*this, onTouch);
}

void MouseManager::removeToucheEvent() {
    world().touched.stopListening(*this);
}

void MouseManager::onTouch(const TouchEvent& event) {
    BaseLevel& level = currentLevel();
    level.hero().touche(event);
    // The hero needs every phase of a touch, but a button acts once, on release.
    if (!event.ended())
        return;

    const std::string& name = event.targetName();
    if (name == "music" || name == "sound") {
        flipSwitch(name);
        level.hud().createButtonGui(name);
    } else if (name == "pause") {
        playSound("click");
        level.pauseButtonClick();
    }
}
