/*
 * Coins and crystals that are scattered, fly to the counter once taken, pay there and return to
 * their pools. The base class runs the flight and the recycling, and the subclasses supply the
 * payment and the pool. An expired treasure takes the same way back without paying.
 */
#include "source/gui/Money.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/level/BaseLevel.h"

namespace {

constexpr Point moneyCounter{415, 435};
constexpr int framesOnGround = 200;

// Band 0 gives 1, band 1 gives 1 or 2 at even odds, and from 2 on the value is the band itself.
int coinValue(int band) {
    if (band == 1)
        return Amath::procentBool(50) ? 1 : 2;
    return std::max(band, 1);
}

} // namespace

Treasure::Treasure(const std::string& look)
    : _movic(add<MovieClip>(World::assets().getTextureAtlas("effect")->getTextures(look))) {
    name = look;
    _movic->alignPivot();
    _look = _movic;
}

void Treasure::scatter(Point from) {
    // A reused treasure still has the speed of its last flight.
    _speedBegin = 0.1;
    play();
    drop(from, framesOnGround);
}

void Treasure::setBeginToHero() {
    // Asked before the base method runs, so a treasure already taken stays silent.
    if (!isTaken() && Amath::procentBool(30))
        playSound("monePick");
    Pickup::setBeginToHero();
}

void Treasure::collect() {
    setPosition(position() + Amath::polar(Amath::getAngle(position(), moneyCounter), 10 + _speedBegin));
    // The steps grow from 10.1 to 10.3, 10.5 and so on.
    _speedBegin += 0.2;
    _movic->visible = true;
    if (Amath::distance(position(), moneyCounter) < 50) {
        pay();
        setCache();
    }
}

void Treasure::setCache() {
    // The pool gets its hold before the parent and the list let go.
    returnToPool();
    removeFromParent();
    stop();
    leaveList();
}

Money::Money() : Treasure(Amath::procentBool(70) ? "moneyGold" : "moneySilver") {}

void Money::pay() {
    currentLevel().loot().setMoney(coinValue(currentLevel().band()));
    // Counts coins, not their value.
    world().achivManager().checkAchive("pick_money500", 1);
}

void Money::returnToPool() {
    currentLevel().loot().cacheMoney.set(hold(*this));
}

void CristalMoney::init(Point from, int cost) {
    _cost = cost;
    scatter(from);
}

void CristalMoney::pay() {
    currentLevel().loot().setMoney(_cost * (currentLevel().band() + 1));
}

void CristalMoney::returnToPool() {
    currentLevel().loot().cacheCristal.set(hold(*this));
}
