/*
 * Runs a bonus box from its drop to its end: init drops it and counts it in the level, and then
 * either collect or expire finishes it. Both destroy the box, but only expire takes it out of the
 * count here.
 */
#include "source/unitAll/my/bonus/BaseBonus.h"

#include "source/World.h"
#include "source/gui/BonusShowInLevel.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

BaseBonus::BaseBonus(const Kind& kind) : _kind(kind) {
    _look = add<Image>(World::assets().getTextureAtlas("effect")->getTexture(kind.ikon));
    _look->name = "ikonBonus";
    _look->alignPivot(0.5, 1);
}

void BaseBonus::init(Point from) {
    constexpr int framesOnGround = 300;
    drop(from, framesOnGround);
    ++currentLevel().loot().bonusInLevel;
    world().achivManager().checkAchive("pick_bonus", 1);
}

double BaseBonus::power() {
    return currentLevel().loot().bonusPower();
}

void BaseBonus::showCaption(std::string_view caption, double scale, Point beside) const {
    currentLevel().hero().buffTextAnim().show(caption, scale, position() + beside);
}

void BaseBonus::collect() {
    // A kind with 0 frames has no duration to show, so its panel gets this fixed length.
    constexpr int briefPanelFrames = 120;
    actionBonus();
    if (_kind.sound)
        playSound(_kind.sound, _kind.volume);
    // The panel takes over the box's share of the level's limit.
    std::make_shared<BonusShowInLevel>()->init(_kind.panel, _kind.frames > 0 ? duration() : briefPanelFrames);
    destroy();
}

void BaseBonus::expire() {
    --currentLevel().loot().bonusInLevel;
    destroy();
}
