/*
 * Runs a boss fight by the name of the playing clip. In "idle" he hovers with zigzag() while
 * bossTink() counts down to the next attack of the cycle; the attack clips stop the hovering, and
 * endAttackWithClip() returns to "idle" and moves _attack on. The burst and the laser shot share
 * the "attack" clip, so fight() tells them apart by cycle[_attack], which must stay put until the
 * clip has run out. The laser takes two clips: aim() works in "laser", and the shot follows in
 * "attack".
 */
#include "source/unitAll/enemy/Boss_3.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/gui/StaticParam.h"

namespace {

constexpr BossClip clips[] = {
    {"idle", "boss_3_idle", {-73, -114}, {4, 3}},
    {"attack", "boss_3_attack", {-111, -121}, {42, 10}},
    {"laser", "boss_3_laser", {-84, -114}, {15, 2}},
    {"granate", "boss_3_granate", {-75, -162}, {5, 50}},
    {"dead", "boss_3_dead", {-82, -128}},
};

constexpr BossStats stats{.type = StaticParam::BOSS_3,
                          .atlas = "boss_3",
                          .health = 3000,
                          .minDamage = 20,
                          .maxDamage = 30,
                          .speed = 1,
                          .clips = clips};

enum class Attack { burst, laser, grenades };
constexpr std::array cycle{Attack::burst, Attack::laser, Attack::burst, Attack::grenades};

constexpr Point muzzleOffset{-92, -76};
constexpr int firingFrame = 5;
constexpr double aimHeight = 30;

} // namespace

Boss_3::Boss_3() : Boss(stats) {}

void Boss_3::fight() {
    if (animName() == "idle") {
        bossTink();
        zigzag();
    } else if (animName() == "laser") {
        aim();
    } else if (animName() == "granate") {
        throwGrenade();
    } else if (cycle[_attack] == Attack::laser) {
        attackLaser();
    } else {
        attackNormal();
    }
}

void Boss_3::bossTink() {
    // From any higher, the grenades would leave the top of the field.
    constexpr double highestThrowY = 300;
    if (_waitToAttackInner > 0) {
        --_waitToAttackInner;
        return;
    }
    switch (cycle[_attack]) {
        case Attack::burst:
            _attackCount = 3;
            playLooping("attack");
            break;
        case Attack::laser:
            // Counts the steps of the aiming in aim(), not shots.
            _attackCount = 12;
            _navodkaPoint = aboveHeroFeet(aimHeight);
            playLooping("laser");
            break;
        case Attack::grenades:
            // y grows downward, so here he is too high. The wait stays at 0, and the test is made
            // again on each frame of hovering until he has sunk to 300.
            if (y < highestThrowY)
                return;
            _attackCount = 2;
            playOnce("granate");
            break;
    }
    _waitToAttackInner = waitToAttack;
}

void Boss_3::zigzag() {
    constexpr double leftTurn = 400;
    constexpr double rightTurn = 680;
    constexpr double brakingDistance = 15;

    // The phase grows by 10 / 180, about 0.056 radians, a frame, so one sway takes some 113 frames
    // and carries him about 72 pixels to either side of its middle. It stands still during
    // attacks, and the sway then resumes where it stopped.
    y -= 4 * std::cos(_speedY / 180);
    _speedY += 10;
    x += _napravleniePravo ? speedX : -speedX;
    if (_napravleniePravo ? x > rightTurn : x < leftTurn)
        _napravleniePravo = !_napravleniePravo;

    // Worked out after the flip, so for the new direction. Within 15 pixels of a turn the speed
    // falls by 0.05 a frame to about 0.3, never to a standstill, and it climbs back to about 1
    // after the turn.
    const bool nearsTurn = _napravleniePravo ? x > rightTurn - brakingDistance : x < leftTurn + brakingDistance;
    const bool hasLeftTurn = _napravleniePravo ? x > leftTurn : x < rightTurn;
    if (nearsTurn && speedX > 0.3)
        speedX -= 0.05;
    else if (hasLeftTurn && speedX < 1)
        speedX += 0.05;
}

void Boss_3::attackNormal() {
    if (takeCue(firingFrame)) {
        const Point muzzle = position() + muzzleOffset;
        _bullet_Normal.get()->init(muzzle, getDamage(), Amath::getAngle(muzzle, aboveHeroFeet(aimHeight)));
        countAttackOff();
    } else {
        endAttackWithClip();
    }
}

void Boss_3::aim() {
    constexpr int framesAStep = 5;
    if (_lastAttackCount == 0) {
        if (!_navodkaLaser->isUp())
            _navodkaLaser->init(position() + Point{-46, -66}, _navodkaPoint);
        _lastAttackCount = framesAStep;
        countAttackOff();
    } else if (clipHasRunOut()) {
        _navodkaLaser->laserEnd();
        playOnce("attack");
        play(3); // The gun is nearly level already.
        _lastAttackCount = 0;
    }
}

void Boss_3::attackLaser() {
    if (takeCue(firingFrame)) {
        const Point muzzle = position() + muzzleOffset;
        // Aims at the spot stored when the aiming began, not at where the hero is now.
        _bullet_Laser.get()->init(muzzle, getDamage() * 3, Amath::getAngle(muzzle, _navodkaPoint));
    } else {
        endAttackWithClip();
    }
}

void Boss_3::throwGrenade() {
    // It moves with the hero's line, so that the puddles lie where he walks.
    constexpr double landingColumn = 30 + World::XcorrectForMobile;
    if (takeCue(7)) {
        // Must be read before countAttackOff(): the first throw still sees 2 and goes to 240, the
        // second sees 1 and goes to 390.
        const Point target{landingColumn, _attackCount > 1 ? 240.0 : 390.0};
        _bullet_Granate.get()->init(position() + Point{7, -130}, target, getDamage());
        countAttackOff();
    } else {
        endAttackWithClip();
    }
}

void Boss_3::endAttackWithClip() {
    if (!clipHasRunOut())
        return;
    playLooping("idle");
    _attack = (_attack + 1) % cycle.size();
}
