/*
 * Turns a kill into coins, crystals and bonus boxes, and keeps the level's earnings. Coins and
 * crystals come from the two caches, while the boxes are limited by chance, by a pause that update
 * counts down, and by the room for their panels.
 */
#include "source/level/Loot.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"
#include "source/unitAll/my/bonus/BaseBonus.h"

void Loot::createMoney(Point at, int count) {
    // A kill worth nothing leaves before the bonuses are looked at, so they cannot turn it into
    // money.
    if (count < 1)
        return;
    const Hero& hero = currentLevel().hero();
    if (hero.bonusThoMoney() > 1)
        count += 2;
    for (int i = 0; i < count; ++i)
        cacheMoney.get()->init(at);
    // The crystal gets the raised count: a kill of 3 with the extra coins scatters 5 and makes a
    // crystal of 5.
    if (hero.dobleBonusMoney() > 1)
        cacheCristal.get()->init(at, count);
}

void Loot::bonusItem(Point at) {
    constexpr int framesBetweenDrops = 30;
    if (_bonusWaitForNextDrop > 0 || !Amath::procentBool(_bonusProcentDrop) || !hasRoomForBox())
        return;
    _bonusWaitForNextDrop = framesBetweenDrops;
    const int group = StaticParam::getBonus();
    StaticParam::getClassBonus(group)()->init(at);
    // Room is checked again because the first box may have taken the last of it.
    if (Amath::procentBool(_bonusProcentDropTwoBonus) && hasRoomForBox())
        StaticParam::getClassBonus(StaticParam::getBonus(group))()->init(at);
}

bool Loot::hasRoomForBox() const {
    constexpr int panelPlaces = 4;
    return bonusInLevel < panelPlaces && !bonusPointArr.empty();
}

void Loot::setMoney(int amount) {
    _levelMoney += amount;
    world().addMoney(amount);
    currentLevel().hud().updateTextMoney(_levelMoney);
}

void Loot::update() {
    countDown(_bonusWaitForNextDrop);
}

void Loot::destroy() {
    cacheMoney.clear();
    cacheCristal.clear();
}
