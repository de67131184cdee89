/*
 * Runs a boss fight as a state machine whose state is the name of the playing clip: fight() picks
 * its branch by animName(). From "idle", bossTink() alternates between the attack of the current
 * row of the cycle and a run to a random spot from that same row, and then moves on a row.
 * createBullet() reads that row too, so it must not change while shots are still due. Alongside,
 * takeHit() can start a rage, which quickens her, shortens the rests and softens hits.
 */
#include "source/unitAll/enemy/Boss_2.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/gui/StaticParam.h"

namespace {

constexpr BossClip clips[] = {
    {"idle", "boss_2_idle", {-69, -120}, {0, 2}},
    {"run", "boss_2_run", {-69, -125}, {0, 5}},
    {"attack", "boss_2_attack", {-100, -121}, {20, 3}},
    {"dead", "boss_2_dead", {-81, -120}},
};

constexpr BossStats stats{.type = StaticParam::BOSS_2,
                          .atlas = "boss_2",
                          .health = 1000,
                          .minDamage = 20,
                          .maxDamage = 30,
                          .speed = 1,
                          .clips = clips};

/// The machine gun, the rocket, the shotgun, and the bursts that sweep the upper and the lower half of the field.
enum class Weapon { pulemet, rocket, drob, top_ochered, middle_ochered };

/// A coordinate with a random offset.
struct Spread {
    int base;
    int lower;
    int upper;

    // {650, -50, 20} gives a value between 600 and 670.
    double roll() const { return base + Amath::randomInt(lower, upper); }
};

/// An attack, and where she runs after it.
struct Round {
    Weapon weapon;
    int shots;
    Spread x;
    Spread y;
};

// clang-format off
constexpr Round cycle[] = {
    {Weapon::pulemet,        7, {650, -50, 20}, {200,   0, 125}},
    {Weapon::rocket,         1, {550, -50, 20}, {200,   0, 125}},
    {Weapon::drob,           3, {550, -50, 50}, {200,  10,  30}},
    {Weapon::top_ochered,    5, {550, -50, 50}, {200, 110, 130}},
    {Weapon::middle_ochered, 5, {500, -50, 20}, {200,   0, 125}},
};
// clang-format on

struct Rage {
    double belowHealthShare;
    int frameRate;
    double damageShare;
    const char* overlay;
    Point overlayCorner;
};

// Must stay in falling order of health, because takeHit() tests only the row that _rages points
// at. The overlay of each row has the same index in _zloy, which the constructor fills in this
// order.
constexpr Rage rages[] = {
    {0.8, 45, 0.6, "fury_1", {-40, -191}},
    {0.5, 60, 0.4, "fury_2", {-64, -195}},
};

} // namespace

Boss_2::Boss_2() : Boss(stats) {
    for (const Rage& rage : rages)
        _zloy.push_back(std::make_shared<Fury>(_atlas, rage.overlay, rage.overlayCorner));
}

void Boss_2::startBoss(bool starts) {
    if (starts)
        switchAnim("idle");
    Boss::startBoss(starts);
}

void Boss_2::switchAnim(std::string_view name) {
    if (name == "idle")
        setWait(_durationWait);
    Boss::switchAnim(name);
    // The clip has gone in at the bottom, but belongs in front of the overlays.
    if (!dead())
        addChildAt(getCurMov(), _rages);
}

void Boss_2::fight() {
    if (animName() == "run") {
        runTo(_pointRun);
    } else if (animName() == "idle") {
        bossTink();
    } else if (takeCue(1)) {
        createBullet();
        countAttackOff();
    } else if (clipHasRunOut()) {
        playLooping("idle");
    }
}

// The first call loads 7 shots; the next, once "idle" is back, rolls a spot from row 0 and moves
// on to row 1. Row 4 wraps to row 0.
void Boss_2::bossTink() {
    const Round& round = cycle[_round];
    if (_hasFired) {
        _pointRun.x = round.x.roll();
        _pointRun.y = round.y.roll();
        _round = (_round + 1) % std::size(cycle);
        playLooping("run");
    } else {
        _attackCount = round.shots;
        playLooping("attack");
    }
    _hasFired = !_hasFired;
}

void Boss_2::createBullet() {
    const Point muzzle = position() + Point{-81, -50};
    switch (cycle[_round].weapon) {
        case Weapon::pulemet: {
            const int damage = getDamage();
            _bullet_Pulemet.get()->init(muzzle, damage, Amath::toRadians(Amath::randomInt(-20, 20)));
            break;
        }
        case Weapon::rocket:
            _bullet_Rocket.get()->init(muzzle, getDamage() * 2);
            break;
        case Weapon::drob:
            // Each pellet does half of a separate roll, so all three together are worth about one
            // and a half normal shots.
            for (const double degrees : {0, 15, -15})
                _bullet_Drob.get()->init(muzzle, getDamage() / 2, Amath::toRadians(degrees));
            playSound("toxic_bulet_start");
            break;
        case Weapon::top_ochered:
        case Weapon::middle_ochered:
            _bullet_Ochered.get()->init(muzzle, getDamage(), getPoint());
            break;
    }
}

Point Boss_2::getPoint() {
    // A cycle fires exactly these ten: the upper burst moves down, and the lower one up.
    constexpr std::array<double, 10> heights{165, 185, 205, 225, 245, 360, 340, 320, 300, 280};
    // The counter runs on between bursts and is never reset, so both burst rows must keep 5 shots:
    // with 6 in the upper one, its last shot would aim at 360.
    return {42, heights[_getPointInner++ % heights.size()]};
}

// The health tested is the one before this hit, and one hit starts at most one rage. With both
// begun, the size test keeps the table from being read past its end. The cast drops the fraction:
// 7 at a share of 0.6 counts as 4.
void Boss_2::takeHit(int damage, bool bonus) {
    // A rage begins on the first hit after she has fallen below its line, and already softens that hit.
    if (_rages < std::size(rages) && _HP < _maxHP * rages[_rages].belowHealthShare)
        enrage();
    Boss::takeHit(static_cast<int>(damage * _damageReject), bonus);
}

void Boss_2::enrage() {
    const Rage& rage = rages[_rages];
    setAllDuration(rage.frameRate);
    _damageReject = rage.damageShare;
    _zloy[_rages++]->init(*this);
    playSound("boss2_beheniy");
}

void Boss_2::setAllDuration(int frameRate) {
    // Speed and rest build up from rage to rage, the rest going from 50 to 35 to 20, whereas the
    // frame rate and the damage share are replaced.
    speedX *= 1.5;
    _durationWait -= 15;
    for (const char* animation : {"run", "idle", "attack"}) {
        MovieClip& clip = *_animations.at(animation);
        for (int frame = 0; frame < clip.numFrames() - 1; ++frame)
            clip.setFrameDuration(frame, engine::Time(1000ms) / frameRate);
    }
}

void Boss_2::dropExtras() {
    // The exchange empties _zloy first, so a second call finds nothing to destroy.
    for (const auto& overlay : std::exchange(_zloy, {}))
        overlay->destroy();
}
