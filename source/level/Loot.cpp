#include "source/level/Loot.h"

#include "source/World.h"
#include "source/framework/Counters.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

void Loot::createMoney(Point at, int count) {
    if (count < 1)
        return;
    const Hero& hero = currentLevel().hero();
    if (hero.bonusThoMoney() > 1)
        count += 2;
    for (int i = 0; i < count; ++i)
        cacheMoney.get()->init(at);
    if (hero.dobleBonusMoney() > 1)
        cacheCristal.get()->init(at, count);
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
    bonusPointArr.clear();
}
