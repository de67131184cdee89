#include "source/level/MouseManager.h"

#include "source/World.h"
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
    if (!event.ended())
        return;

    const std::string& name = event.targetName();
    if (name == "music") {
        playSound("click");
        world().setMusicOn(!world().musicOn());
        level.hud().createButtonGui(name);
    } else if (name == "sound") {
        playSound("click");
        world().setSoundOn(!world().soundOn());
        level.hud().createButtonGui(name);
    } else if (name == "pause") {
        playSound("click");
        level.pauseButtonClick();
    }
}
