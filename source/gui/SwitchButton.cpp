/*
 * Flips the music or sound setting kept by the world and builds the button that shows it.
 * flipSwitch() redraws nothing itself, so a new state shows when the button is placed again.
 */
#include "source/gui/SwitchButton.h"

#include "source/World.h"

void flipSwitch(const std::string& name) {
    playSound("click");
    // Whatever is not "music" counts as sound.
    if (name == "music")
        world().setMusicOn(!world().musicOn());
    else
        world().setSoundOn(!world().soundOn());
}

std::shared_ptr<Button> placeSwitchButton(Sprite& parent, const TextureAtlas& atlas, const std::string& name,
                                          Point at) {
    if (const auto old = parent.getChildByName(name))
        old->removeAndDispose();
    const bool on = name == "music" ? world().musicOn() : world().soundOn();
    const std::string picture = name + (on ? "_gui_on" : "_gui_off");
    auto button =
        World::createButton(atlas.getTexture(picture + "_state"), at, name, atlas.getTexture(picture + "_over"));
    parent.addChild(button);
    return button;
}
