/*
 * Takes a pickup from the kill to its end. drop() chooses a landing point and decides at once
 * whether the hero takes it; update() then runs one phase a frame: the flight, then collect() if
 * taken, else the countdown to expire().
 */
#include "source/gui/Pickup.h"

#include <numbers>

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

namespace {

constexpr int blinkingLife = 180;

int blinkGap(int life) {
    if (life < 60)
        return 2;
    if (life < 90)
        return 4;
    return life < 130 ? 5 : 7;
}

Point landingPoint(Point from) {
    const double heading = Amath::random(-2 * std::numbers::pi, 2 * std::numbers::pi);
    Point point = from;
    // The two axes draw their distances separately. The limits hold the landing point to x 680 and
    // y 450, so a y of 470 becomes 440.
    point.x = std::min(point.x + std::cos(heading) * Amath::randomInt(5, 70), 680.0);
    point.y += std::sin(heading) * Amath::randomInt(5, 70);
    if (point.y > 450)
        point.y = 440;
    return point;
}

} // namespace

void Pickup::drop(Point from, int life) {
    _dropEnd = false;
    _maxTimeLifeMoney = life;
    _dropPoint = landingPoint(from);
    _speedDrop = 0.1;
    _look->visible = true;
    join(world().allMoney, *this);
    enterLevel(from);

    const Hero& hero = currentLevel().hero();
    const int luck = hero.stats().autoPick;
    _beginToHero = hero.moneyAutoPickBonusInner() > 0 || (luck > 0 && Amath::procentBool(luck));
}

void Pickup::update() {
    if (!_dropEnd)
        springOut();
    else if (_beginToHero)
        collect();
    else
        morganie();
}

void Pickup::springOut() {
    // The step starts at 5.1 and shrinks, so it cannot jump over the arrival circle of radius 10.
    setPosition(position() + Amath::polar(Amath::getAngle(position(), _dropPoint), 5 + _speedDrop));
    _speedDrop -= 0.02;
    _dropEnd = Amath::distance(position(), _dropPoint) < 10;
}

void Pickup::morganie() {
    if (_maxTimeLifeMoney < 1) {
        expire();
        return;
    }
    // The blink counter stands still until fewer than 180 frames are left.
    if (_maxTimeLifeMoney < blinkingLife && runsOut(_visibleInner, blinkGap(_maxTimeLifeMoney)))
        _look->visible = !_look->visible;
    --_maxTimeLifeMoney;
}
