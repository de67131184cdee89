/*
 * Defines the soldiers who shoot from a distance: a table of figures for each type, and a fire()
 * that takes a bullet from cacheBullet and starts it at an offset from the soldier. RangedSoldier
 * does the shared part: walk() tests the stopping line before the base update, and a halt there
 * may change the attack wait. Constructors pass the table on, and two of them a separate wait for
 * the line. The bullets differ in what they are given: a hold on the shooter, or a damage figure
 * with perhaps an angle or a target.
 */
#include "source/unitAll/enemy/RangedSoldiers.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

namespace {

// The stopping lines in these tables lie at 400 to 550, against 150 for the melee soldiers, so
// these types halt well short of the barricade. A member that a table leaves out, such as the
// number of shots here, keeps the default of SoldierStats.
const SoldierStats revolver{
    .type = StaticParam::ENEMY_1,
    .atlas = "solder_1_3",
    .clips = "solder_1",
    .stopLine = {400, 70},
    .speed = {2.8, 0.2},
    .health = 24,
    .coins = 5,
    .damage = {4, 5},
    .attackWait = 80,
    .actingFrames = {{2, 3}},
    .card = {.flag = 1, .damage = 0.3},
    .offsets =
        {.healthBar = {-12, -70}, .run = {-40, -65}, .attack = {-54, -63}, .idle = {{-40, -63}}, .dead = {-45, -74}},
    .bands = {{.levels = {6, 10}, .healthPerLevel = 1.5},
              {.levels = {11, 15}, .healthPerLevel = 2, .speed = 0.5},
              {.levels = {16, 20}, .healthPerLevel = 3, .speed = 1, .damage = {2, 3}}},
};

// An attack has two to three shots, and each call of fire() sends off one bullet.
const SoldierStats assaultRifle{
    .type = StaticParam::ENEMY_2,
    .atlas = "solder_4_6",
    .clips = "solder_2",
    .stopLine = {400, 50},
    .speed = {2.5, 0.2},
    .health = 35,
    .coins = 7,
    .damage = {6, 8},
    .attackWait = 110,
    .shots = {2, 3},
    .actingFrames = {{2, 3}},
    .card = {.flag = 3, .damage = 0.5, .speed = 0.8},
    .offsets =
        {.healthBar = {-12, -70}, .run = {-40, -65}, .attack = {-46, -65}, .idle = {{-45, -65}}, .dead = {-42, -68}},
    .bands = {{.levels = {6, 10}, .healthPerLevel = 1.5},
              {.levels = {11, 15}, .healthPerLevel = 2, .speed = 0.5},
              {.levels = {16, 20}, .healthPerLevel = 3, .speed = 0.5, .damage = {2, 3}}},
};

// The damage is that of one pellet, and fire() sends three, so a full hit does 15 to 21 before any
// level bonus.
const SoldierStats shotgun{
    .type = StaticParam::ENEMY_3,
    .atlas = "solder_4_6",
    .clips = "solder_3",
    .stopLine = {400, 50},
    .speed = {2, 0.2},
    .health = 50,
    .coins = 8,
    .damage = {5, 7},
    .attackWait = 130,
    .actingFrames = {{2, 3}},
    .card = {.flag = 4, .damage = 0.4, .speed = 0.7},
    .offsets =
        {.healthBar = {-12, -70}, .run = {-35, -63}, .attack = {-54, -63}, .idle = {{-35, -63}}, .dead = {-35, -69}},
    .bands = {{.levels = {6, 10}, .healthPerLevel = 1.5},
              {.levels = {11, 15}, .healthPerLevel = 2, .speed = 0.5},
              {.levels = {16, 20}, .healthPerLevel = 2.5, .speed = 0.5, .damage = {2, 4}}},
};

// Each heavy type comes with double health and more coins on the levels that bring it in.

const SoldierStats rocketLauncher{
    .type = StaticParam::ENEMY_5,
    .atlas = "solder_4_6",
    .clips = "solder_5",
    .stopLine = {550, 50},
    .speed = {1.4, 0.4},
    .health = 75,
    .coins = 10,
    .damage = {30, 35},
    .attackWait = 150,
    .actingFrames = {{2, 3}},
    .heavy = true,
    .card = {.flag = 8, .damage = 0.7, .speed = 0.4},
    .offsets =
        {.healthBar = {-12, -70}, .run = {-52, -65}, .attack = {-75, -75}, .idle = {{-52, -62}}, .dead = {-67, -80}},
    .bands = {{.levels = {5, 6}, .speed = 0.5, .healthFactor = 2, .coinFactor = 1.5},
              {.levels = {7, 10}, .healthPerLevel = 2},
              {.levels = {11, 15}, .healthPerLevel = 2.5, .speed = 0.5},
              {.levels = {16, 20}, .healthPerLevel = 3, .speed = 1, .damage = {3, 4}}},
};

// Levels 7 to 9 double the health from 100 to 200 and the coins from 12 to 24. Levels 6 and 10
// have rows of their own because they use healthPerLevel instead, so the three rows cannot be
// merged into one for 6 to 10.
const SoldierStats machineGun{
    .type = StaticParam::ENEMY_6,
    .atlas = "solder_7_9",
    .clips = "solder_6",
    .stopLine = {400, 50},
    .speed = {1, 0.2},
    .health = 100,
    .coins = 12,
    .damage = {7, 9},
    .attackWait = 220,
    .shots = {3, 5},
    .actingFrames = {{2, 3}},
    .heavy = true,
    .card = {.flag = 9, .damage = 0.6, .speed = 0.3},
    .offsets =
        {.healthBar = {-7, -71}, .run = {-43, -68}, .attack = {-61, -64}, .idle = {{-45, -65}}, .dead = {-46, -70}},
    .bands = {{.levels = {6, 6}, .healthPerLevel = 2},
              {.levels = {7, 9}, .healthFactor = 2, .coinFactor = 2},
              {.levels = {10, 10}, .healthPerLevel = 2},
              {.levels = {11, 15}, .healthPerLevel = 2.5, .speed = 0.5},
              {.levels = {16, 20}, .healthPerLevel = 3, .speed = 0.6, .damage = {2, 3}}},
};

// Both bounds of the damage are equal, and no band here raises them, so the level does not change
// them.
const SoldierStats laser{
    .type = StaticParam::ENEMY_7,
    .atlas = "solder_10_12",
    .clips = "solder_7",
    .stopLine = {500, 50},
    .speed = {1, 0.2},
    .health = 110,
    .coins = 12,
    .damage = {2, 2},
    .attackWait = 150,
    .actingFrames = {{10, 11}},
    .heavy = true,
    .card = {.flag = 10, .damage = 1, .speed = 0.2},
    .offsets =
        {.healthBar = {-7, -71}, .run = {-51, -68}, .attack = {-60, -64}, .idle = {{-54, -64}}, .dead = {-55, -64}},
    .bands = {{.levels = {10, 12}, .healthFactor = 2, .coinFactor = 2, .attackWait = 200},
              {.levels = {13, 15}, .healthPerLevel = 2},
              {.levels = {16, 20}, .healthPerLevel = 2.5}},
};

// On levels 13 to 15 the health doubles from 120 to 240 and the coins from 14 to 28; from 16 on,
// growth per level takes the place of these factors.
const SoldierStats toxicLauncher{
    .type = StaticParam::ENEMY_12,
    .atlas = "solder_10_12",
    .clips = "solder_12",
    .stopLine = {400, 50},
    .speed = {1.2, 0.4},
    .health = 120,
    .coins = 14,
    .damage = {2, 4},
    .attackWait = 180,
    .actingFrames = {{8, 9}},
    .heavy = true,
    .card = {.flag = 11, .damage = 0.9, .speed = 0.3},
    .offsets =
        {.healthBar = {-6, -73}, .run = {-42, -70}, .attack = {-62, -75}, .idle = {{-43, -66}}, .dead = {-59, -70}},
    .bands = {{.levels = {13, 15}, .healthFactor = 2, .coinFactor = 2, .attackWait = 200},
              {.levels = {16, 20}, .healthPerLevel = 3}},
};

// Goes to the rocket launcher and the machine gun only. The laser and the toxic launcher are
// marked heavy as well, but keep their ordinary wait at the line.
constexpr int heavyWaitAtLine = 180;

} // namespace

void RangedSoldier::walk() {
    chechFinishX();
    checkReload();
    BaseEnemy::update();
}

// On the halt, a type with a wait of its own for the line takes it over: 180 for the machine gun,
// whose table says 220. For the other types value_or() leaves the wait as it was. Short of the
// line, "run" is asked for on every call, so it comes back after any other clip.
void RangedSoldier::chechFinishX() {
    if (haltAtLine())
        _waitToAttack = _waitAtLine.value_or(_waitToAttack);
    else
        switchAnim("run");
}

Solder_1::Solder_1() : RangedSoldier(revolver) {}

void Solder_1::adjustForLevel(int level) {
    if (level == 1) {
        slowForFirstLevel();
        // Holds back his first shot on level 1, on top of the slower walk.
        _waitToAttackInner = 150;
    }
}

void Solder_1::fire() {
    // The offset leads up and to the left, toward the hero's side, as y grows downward.
    cacheBullet.get()->init({x - 50, y - 50}, hold(*this));
}

Solder_2::Solder_2() : RangedSoldier(assaultRifle) {}

void Solder_2::fire() {
    cacheBullet.get()->init({x - 45, y - 48}, hold(*this));
}

Solder_3::Solder_3() : RangedSoldier(shotgun) {}

void Solder_3::fire() {
    // One pellet flies straight and one 15 degrees to either side. Each calls getDamage() for
    // itself, so the three may differ.
    for (const int degrees : {0, 15, -15})
        cacheBullet.get()->init({x - 47, y - 35}, getDamage(), Amath::toRadians(degrees));
    playSound("drobovik");
}

Solder_5::Solder_5() : RangedSoldier(rocketLauncher, heavyWaitAtLine) {}

void Solder_5::fire() {
    cacheBullet.get()->init({x - 80, y - 50}, getDamage());
}

Solder_6::Solder_6() : RangedSoldier(machineGun, heavyWaitAtLine) {}

void Solder_6::fire() {
    const int damage = getDamage(); // Rolled apart from the angle, so that every compiler draws in the same order.
    // Each shot strays by up to 13 degrees either way on a roll of its own, so the shots of one
    // attack scatter.
    cacheBullet.get()->init({x - 40, y - 21}, damage, Amath::toRadians(Amath::randomInt(-13, 13)));
    playSound("mashinGun_enemy");
}

Solder_7::Solder_7() : RangedSoldier(laser) {}

void Solder_7::fire() {
    // Starts 40 to the right of the soldier's x, where the other types start to the left of it.
    cacheBullet.get()->init({x + 40, y - 16}, hold(*this));
}

Solder_12::Solder_12() : RangedSoldier(toxicLauncher) {}

void Solder_12::fire() {
    // Aims at a point and not along an angle: 20 below the hero's position, worked out once at the
    // moment of the shot.
    cacheBullet.get()->init({x - 30, y - 50}, currentLevel().hero().position() + Point{0, 20}, getDamage());
}
