/*
 * Scripts one boss's fight as a chain of animations, with `fight` choosing the step by the current
 * name. The boss walks in, rests, then teleports and throws a pike three times, runs up and down,
 * teleports to the hero for three strikes, and rests again. `_mileAttack` decides whether a
 * teleport ends in strikes or a throw, and `_runWerhNiz` tells the run between rows from the walk
 * in. While it runs, a shield throws back part of each hit.
 */
#include "source/unitAll/enemy/Boss_1.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

namespace {

// The adjustments bring the living clips to nearly the same corner: "idle" gives -71 - 13 = -84
// and "mileAttack" -158 + 74 = -84.
constexpr BossClip clips[] = {
    {"idle", "boss_1_idle", {-71, -121}, {-13, 3}},
    {"run", "boss_1_run", {-71, -121}, {-13, 3}},
    {"mileAttack", "boss_1_mileAttack", {-158, -118}, {74, 0}},
    {"distAttack", "boss_1_distAttack", {-116, -117}, {31, 0}},
    {"startTP", "boss_1_startTp", {-71, -116}, {-14, -2}},
    {"endTP", "boss_1_endTP", {-71, -116}, {-14, -2}},
    {"dead", "boss_1_dead", {-79, -117}},
};

constexpr BossStats stats{.type = StaticParam::BOSS_1,
                          .atlas = "boss_1",
                          .health = 450,
                          .minDamage = 15,
                          .maxDamage = 25,
                          .speed = 1.2,
                          .clips = clips};

constexpr int stopLine = 400 + World::XcorrectForMobile;
constexpr int meleeLine = 220 + World::XcorrectForMobile;

} // namespace

Boss_1::Boss_1()
    : Boss(stats), _shields(World::getImageForTexture(_atlas->getTexture("shields_tik"), "ff", {-79, -129})) {
    _shields->setWidth(54);
    _shields->setHeight(147);
}

void Boss_1::startBoss(bool starts) {
    // The walk in has to start from "run". In "idle" the first step of the fight would begin a
    // teleport.
    if (starts)
        switchAnim("run");
    Boss::startBoss(starts);
}

void Boss_1::switchAnim(std::string_view name) {
    if (name == "startTP")
        playSound("slowSpeed");
    // The shield belongs to the clip in which it was raised, so a change of animation takes it
    // away at once.
    _shields->removeFromParent();
    Boss::switchAnim(name);
}

void Boss_1::fight() {
    const std::string& state = animName();
    if (state == "run" && _runWerhNiz)
        goRunWerhNuz();
    else if (state == "run")
        walkIn();
    else if (state == "idle")
        playOnce("startTP");
    else if (state == "startTP" && onLastFrame())
        teleport();
    else if (state == "endTP" && onLastFrame())
        reappear();
    else if (state == "distAttack")
        throwPike();
    else if (state == "mileAttack")
        strike();
}

void Boss_1::walkIn() {
    if (x < stopLine) {
        x = std::trunc(x);
        rest(60);
    }
    // This walks only in "run", so after `rest` has switched to "idle" the boss doesn't step past
    // the line.
    BaseEnemy::update();
}

void Boss_1::rest(int frames) {
    playLooping("idle");
    setWait(frames);
    _teleportCount = 3;
}

void Boss_1::goRunWerhNuz() {
    // Goes down by 1.8 until it is past 400, then up by 1.5 until it is above 210.
    if (_runWerhNizNapravlenir) {
        y += 1.8;
        _runWerhNizNapravlenir = y <= 400;
    } else {
        y -= 1.5;
        _runWerhNizNapravlenir = y < 210;
    }
    // The count is tested before it drops, so a count of 250 gives 251 steps.
    if (_runWerhNizInner-- < 1) {
        _mileAttack = true;
        _runWerhNiz = false;
        playOnce("startTP");
    }
}

void Boss_1::teleport() {
    if (_mileAttack) {
        setPosition({meleeLine, currentLevel().hero().y});
    } else {
        constexpr double middleY = 293;
        // The mobile shift cancels out at the right end: 400 + 300 = 700 with any shift. The hop
        // always heads for the middle row, so repeated teleports don't drift off the field.
        x = stopLine + Amath::randomInt(-50, 300 - World::XcorrectForMobile);
        const int hop = Amath::randomInt(20, 50);
        y += y > middleY ? -hop : hop;
    }
    playOnce("endTP");
}

void Boss_1::reappear() {
    if (_mileAttack) {
        _attackCount = 3;
        playLooping("mileAttack");
    } else {
        playOnce("distAttack");
    }
}

void Boss_1::throwPike() {
    if (takeCue(12)) {
        _pikeBullet.get()->init(position() + Point{-105, -80}, getDamage());
        playSound("boss1_pikFly");
        // `rest` sets 3, and each throw takes one off. After the third the count is 0, and the end
        // of the clip leads to the run.
        --_teleportCount;
    } else if (onLastFrame() && _teleportCount > 0) {
        playOnce("startTP");
    } else if (onLastFrame()) {
        playLooping("run");
        _runWerhNiz = true;
        _runWerhNizInner = Amath::randomInt(250, 350);
    }
}

void Boss_1::strike() {
    constexpr double reach = 40;
    if (takeCue(9)) {
        // The row was taken from the hero when the boss teleported, so he can step 40 or more away
        // and escape. A roll of 15 does 10.
        if (Hero& hero = currentLevel().hero(); std::abs(hero.y - y) < reach)
            hero.setDamage(static_cast<int>(getDamage() * 0.7));
        playSound("boss1_pikaAttack");
        countAttackOff();
    } else if (clipHasRunOut()) {
        _mileAttack = false;
        rest(30);
    }
}

// Hits during either teleport clip are swallowed, and hits in "run" meet the shield.
void Boss_1::takeHit(int damage, bool bonus) {
    if (animName() == "run")
        reflect(damage, bonus);
    else if (animName() != "startTP" && animName() != "endTP")
        Boss::takeHit(damage, bonus);
}

void Boss_1::reflect(int damage, bool bonus) {
    addChild(_shields);
    _shieldsInner = 2;
    const double angle = Amath::toRadians(Amath::randomInt(-20, 20));
    // Of a hit of 10, 6 flies back and 2 reaches the boss. Both are cut to whole numbers, so a hit
    // of 4 costs the boss nothing.
    _shieldsBullet.get()->init(position() + Point{-47, -35}, static_cast<int>(damage * 0.6), angle);
    playSound("boss1_shild", 0.6);
    BaseEnemy::setDamage(static_cast<int>(damage * 0.2), bonus);
}

void Boss_1::countFrame() {
    // Set to 2 by each reflected hit, the count lets the shield stay for two counted frames and
    // removes it on the third.
    if (_shields->parent() && _shieldsInner-- < 1)
        _shields->removeFromParent();
}
