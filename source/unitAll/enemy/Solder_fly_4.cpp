/*
 * Keeps the flyer moving for as long as he is not attacking. Each walk step sways him, eases his
 * sweep and counts down his wait; when that runs out the clip becomes "attack", and walk is not
 * called again until leaveAttack switches back to "run". He has no idle offset, so the base class
 * loads no idle clip and he must not be switched to one.
 */
#include "source/unitAll/enemy/Solder_fly_4.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

namespace {

const SoldierStats twoPistols{
    .type = StaticParam::ENEMY_FLY_4,
    .atlas = "solder_7_9",
    .clips = "solder_4_fly",
    .stopLine = {350, 50},
    .speed = {1, 0},
    .health = 65,
    .coins = 10,
    .damage = {6, 9},
    .attackWait = 110,
    .shots = {2, 2},
    .actingFrames = {{11, 12}, {30, 31}},
    .card = {.flag = 5, .damage = 0.45, .speed = 0.7},
    .offsets = {.healthBar = {-10, -70}, .run = {-35, -63}, .attack = {-52, -63}, .dead = {-36, -61}},
    .bands = {{.levels = {6, 10}, .healthPerLevel = 1.5},
              {.levels = {11, 15}, .healthPerLevel = 2, .speed = 0.5},
              {.levels = {16, 20}, .healthPerLevel = 2.5, .speed = 0.7, .damage = {1, 2}}},
};

} // namespace

Solder_fly_4::Solder_fly_4() : Soldier(twoPistols) {}

void Solder_fly_4::init() {
    Soldier::init();
    y = WaveEntry::flyerRow;
    _napravlenieY = Amath::procentBool(50);
}

void Solder_fly_4::walk() {
    zigzag();
    BaseEnemy::update();
    chechFinalX();
    checkReload();
    if (animName() == "attack") {
        x = Amath::round(x);
        y = Amath::round(y);
    }
}

// The cosine's angle grows by 10/180 radian a step, so one full sway takes about 113 steps and
// swings roughly 72 pixels to each side of the starting row.
void Solder_fly_4::zigzag() {
    const double sway = 4 * std::cos(_speedY / 180);
    y += _napravlenieY ? sway : -sway;
    _speedY += 10;
}

// Easing from 1 to -1 takes about 100 steps. Speed above 1 from a level band lasts only until the
// first turn, since later easing stops at about 1.
void Solder_fly_4::chechFinalX() {
    constexpr double easing = 0.02;
    constexpr double sweep = 300;
    if (_napravlenieX ? x < _finalX : x > _finalX + sweep)
        _napravlenieX = !_napravlenieX;
    else if (_napravlenieX && speedX < 1)
        speedX += easing;
    else if (!_napravlenieX && speedX > -1)
        speedX -= easing;
}

void Solder_fly_4::fire() {
    cacheBullet.get()->init({x - 30, y - 45}, getDamage(),
                            Amath::getAngle(currentLevel().hero().position(), position()));
}
