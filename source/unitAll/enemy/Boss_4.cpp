/*
 * Leads a boss through a table of steps that starts over at its end. bossTink() begins a step from
 * "idle", and charge() and fireVolley() look the same step up again through latestOf(), so
 * _stepsBegun is the one record of what he is doing. A walk plays "run". An attack first plays
 * "laser" for a number of passes, and then either keeps that clip for a beam or goes to "attack"
 * for plasma balls.
 */
#include "source/unitAll/enemy/Boss_4.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/gui/StaticParam.h"

namespace {

// There is no "dead" clip, as playDead() destroys him at once.
constexpr BossClip clips[] = {
    {"idle", "boss_4_idle", {-75, -120}, {20, 8}},
    {"run", "boss_4_run", {-77, -121}, {20, 8}},
    {"attack", "boss_4_attack", {-119, -118}, {56, 8}},
    {"laser", "boss_4_laser", {-98, -120}, {43, 5}},
};

constexpr BossStats stats{.type = StaticParam::BOSS_4,
                          .atlas = "boss_4",
                          .health = 6000,
                          .minDamage = 20,
                          .maxDamage = 30,
                          .speed = 2,
                          .clips = clips};

enum class Action {
    walk,
    walkOffCentre,
    walkHome,
    rest,
    aimedBalls,
    fanOfThree,
    fanOfFive,
    beamDown,
    beamUp,
    beamLevel
};

struct Step {
    Action action;
    int passes = 0;  ///< Of the charging clip, before an attack.
    int x = 0;       ///< Where a walk leads, give or take 20.
    int descent = 0; ///< How much lower than it began a walk ends.
};

// The four descents add up to 0, so the walks with a fixed descent do not make him drift up or
// down from round to round.
constexpr Step cycle[] = {
    {.action = Action::aimedBalls, .passes = 2},
    {.action = Action::walk, .x = 550, .descent = -70},
    {.action = Action::beamDown, .passes = 3},
    {.action = Action::walk, .x = 450, .descent = 70},
    {.action = Action::fanOfThree, .passes = 3},
    {.action = Action::fanOfThree, .passes = 3},
    {.action = Action::fanOfThree, .passes = 3},
    {.action = Action::walk, .x = 550, .descent = 70},
    {.action = Action::beamUp, .passes = 3},
    {.action = Action::walk, .x = 480, .descent = -70},
    {.action = Action::fanOfFive, .passes = 4},
    {.action = Action::walkOffCentre, .x = 570},
    {.action = Action::beamLevel, .passes = 3},
    {.action = Action::walkHome},
    {.action = Action::rest},
};

/// The step that runs once that many have begun.
const Step& latestOf(size_t stepsBegun) {
    // Needs at least 1: 1 gives row 0, 15 gives the last row, and 16 starts over at row 0.
    return cycle[(stepsBegun - 1) % std::size(cycle)];
}

constexpr int restFrames = 30;
/// How far the aimed balls fly off the line to the hero, in degrees, in the order of their firing.
constexpr std::array<double, 3> aimedBalls{0, 7, -7};

} // namespace

Boss_4::Boss_4() : Boss(stats) {}

void Boss_4::init() {
    Boss::init();
    setWait(60);
}

// Adds to the health, despite its name: with a maximum of 6000, a gain of 50 at 5990 makes 6000.
void Boss_4::setHP(int gain) {
    _HP = std::min(_HP + gain, _maxHP);
    showHealth();
}

void Boss_4::fight() {
    if (animName() == "run") {
        if (runTo(_pointRun))
            setWait(restFrames);
    } else if (animName() == "idle") {
        bossTink();
    } else if (animName() == "laser") {
        charge();
    } else if (takeCue(1)) {
        // The shot comes before the count, because fireVolley() picks the angle of an aimed ball
        // from the count as it still stands.
        fireVolley();
        countAttackOff();
    } else if (clipHasRunOut()) {
        setWait(restFrames);
        playLooping("idle");
    }
}

void Boss_4::bossTink() {
    const Step& step = latestOf(++_stepsBegun);
    switch (step.action) {
        case Action::walk:
            _pointRun.x = step.x + Amath::randomInt(-20, 20);
            // Measured from where he stands, while the walk off the centre is measured from
            // landingY.
            _pointRun.y = y + step.descent;
            playLooping("run");
            break;
        case Action::walkOffCentre: {
            const int side = Amath::procentBool(50) ? 1 : -1;
            _pointRun.x = step.x + Amath::randomInt(-20, 20);
            _pointRun.y = landingY + side * Amath::randomInt(10, 50);
            playLooping("run");
            break;
        }
        case Action::walkHome:
            _pointRun = {landingX, landingY};
            playLooping("run");
            break;
        case Action::rest:
            setWait(restFrames);
            break;
        // The actions left are all attacks, and they charge first. _laserStart must be cleared, or
        // charge() would take the last beam for this one and return at once.
        default:
            _laserCountRepeat = step.passes;
            _laserStart = false;
            playOnce("laser");
            playSound("boss4_charge");
            break;
    }
}

void Boss_4::charge() {
    using Direction = Boss_4_bullet_laser::Direction;
    if (_laserStart)
        return; // The beam sends him back to "idle" when it ends.
    if (_laserCountRepeat > 0) {
        // The clip was started to play once, so play(0) begins each further pass. With 3 passes
        // the count reaches 0 at the end of the third, and the next call fires.
        if (onLastFrame()) {
            --_laserCountRepeat;
            play(0);
        }
        return;
    }
    switch (latestOf(_stepsBegun).action) {
        case Action::beamDown:
            fireBeam(Direction::bottom);
            break;
        case Action::beamUp:
            fireBeam(Direction::top);
            break;
        case Action::beamLevel:
            fireBeam(Direction::center);
            break;
        case Action::aimedBalls:
            _attackCount = aimedBalls.size();
            playLooping("attack");
            break;
        // The two fans: a single volley holds all their balls.
        default:
            _attackCount = 1;
            playOnce("attack");
            break;
    }
}

void Boss_4::fireBeam(Boss_4_bullet_laser::Direction direction) {
    _bullet_laser.get()->init(position() + Point{-36, -78}, direction, *this);
    _laserStart = true;
    // The charging clip was set to play once; from here it has to loop for as long as the beam
    // lasts.
    setRepeat(true);
    play(0);
}

void Boss_4::fireVolley() {
    const Action action = latestOf(_stepsBegun).action;
    if (action == Action::aimedBalls) {
        const double toHero = Amath::getAngle(aboveHeroFeet(20), position() + Point{-63, -61});
        // Counts of 3, 2 and 1 pick 0, 7 and -7 degrees, each off a line to the hero that is
        // measured anew for that ball.
        fireBalls(toHero, {aimedBalls.at(aimedBalls.size() - _attackCount)});
    } else if (action == Action::fanOfThree) {
        fireBalls(0, {0, 7, -7});
    } else {
        fireBalls(0, {0, 6, -6, 10, -10});
    }
    playSound("boss_4_at");
}

void Boss_4::fireBalls(double angle, std::initializer_list<double> degreesOff) {
    for (const double degrees : degreesOff)
        _bullet_attack.get()->init(position() + Point{-70, -70}, angle + Amath::toRadians(degrees), getDamage());
}
