/*
 * Defines the soldiers who fight hand to hand: a table of figures for each, and code where one
 * differs from the rest. MeleeSoldier supplies the walk and the strike, and subclasses hook in
 * through adjustForLevel(), playStrikeSound() and leaveAttack(). The lightsaber soldier also
 * dodges: setDamage() starts a teleport, act() then waits for the end of each clip, and teleport()
 * moves him and later restores the clip that was interrupted. While _teleporting is set, that path
 * replaces his normal acting.
 */
#include "source/unitAll/enemy/MeleeSoldiers.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

namespace {

// Designated initializers must keep the order in which SoldierStats declares its members, and
// those left out take their defaults. No band in these tables covers levels 1 to 5.
const SoldierStats saber{
    .type = StaticParam::ENEMY_8_MIDDLE,
    .atlas = "solder_1_3",
    .clips = "solder_8",
    .stopLine = {150, 10},
    .speed = {3.5, 0.2},
    .health = 28,
    .coins = 5,
    .damage = {5, 7},
    .attackWait = 20,
    .actingFrames = {{7, 8}},
    .card = {.flag = 0, .damage = 0.2},
    .offsets =
        {.healthBar = {-12, -70}, .run = {-35, -77}, .attack = {-69, -87}, .idle = {{-38, -70}}, .dead = {-40, -99}},
    .bands = {{.levels = {6, 10}, .healthPerLevel = 1.5},
              {.levels = {11, 15}, .healthPerLevel = 2, .speed = 1},
              {.levels = {16, 20}, .healthPerLevel = 2.5, .speed = 1.1, .damage = {3, 5}}},
};

const SoldierStats axe{
    .type = StaticParam::ENEMY_9_MIDDLE,
    .atlas = "solder_1_3",
    .clips = "solder_9",
    .stopLine = {150, 10},
    .speed = {2.8, 0.2},
    .health = 48,
    .coins = 7,
    .damage = {7, 8},
    .attackWait = 60,
    .actingFrames = {{9, 10}},
    .card = {.flag = 2, .damage = 0.4, .speed = 0.7},
    .offsets =
        {.healthBar = {-12, -70}, .run = {-41, -63}, .attack = {-65, -93}, .idle = {{-41, -63}}, .dead = {-45, -117}},
    .bands = {{.levels = {6, 10}, .healthPerLevel = 1.5},
              {.levels = {11, 15}, .healthPerLevel = 2, .speed = 0.5},
              {.levels = {16, 20}, .healthPerLevel = 2.5, .speed = 0.7, .damage = {2, 3}}},
};

const SoldierStats chainSaw{
    .type = StaticParam::ENEMY_10_MIDDLE,
    .atlas = "solder_7_9",
    .clips = "solder_10",
    .stopLine = {150, 10},
    .speed = {3, 0.2},
    .health = 90,
    .coins = 12,
    .damage = {3, 4},
    .attackWait = 40,
    .actingFrames = {{8, 18}},
    .card = {.flag = 6, .damage = 0.6, .speed = 0.5},
    .offsets =
        {.healthBar = {-10, -72}, .run = {-59, -72}, .attack = {-78, -72}, .idle = {{-56, -72}}, .dead = {-43, -102}},
    .bands = {{.levels = {6, 10}, .healthPerLevel = 1.5},
              {.levels = {11, 15}, .healthPerLevel = 2, .speed = -0.5},
              {.levels = {16, 20}, .healthPerLevel = 2.5, .speed = 0.5}},
};

const SoldierStats lightsaber{
    .type = StaticParam::ENEMY_11_MIDDLE,
    .atlas = "solder_10_12",
    .clips = "solder_11",
    .stopLine = {150, 10},
    .speed = {2.5, 0.2},
    .health = 100,
    .coins = 7,
    .damage = {8, 12},
    .attackWait = 50,
    .actingFrames = {{5, 6}},
    .card = {.flag = 7, .damage = 0.5, .speed = 0.8, .animation = "run"},
    .offsets =
        {.healthBar = {-12, -75}, .run = {-29, -69}, .attack = {-87, -70}, .idle = {{-29, -66}}, .dead = {-32, -79}},
    .bands = {{.levels = {6, 10}, .healthPerLevel = 1.5},
              {.levels = {11, 15}, .healthPerLevel = 2.5},
              {.levels = {16, 20}, .healthPerLevel = 3}},
};

/// The row that a teleport from `row` leads to: toward the middle, or either way from there.
double rowAfterJump(double row) {
    constexpr double jump = 70;
    // With y under 240 he always goes down and with y over 310 always up; only in between does
    // chance decide. 200 gives 270 and 330 gives 260, while 300 gives either 230 or 370, which is
    // pulled back to 355.
    const bool upward = row >= 240 && (row > 310 || Amath::procentBool(50));
    row += upward ? -jump : jump;
    if (row < 190)
        return 195;
    return row > 360 ? 355 : row;
}

} // namespace

void MeleeSoldier::init() {
    Soldier::init();
    // Comes after the base set-up, so that no wait from it holds back the first strike.
    _waitToAttackInner = 0;
}

void MeleeSoldier::walk() {
    haltAtLine();
    BaseEnemy::update();
}

void MeleeSoldier::fire() {
    // The reach is longer upward than downward: a soldier at 300 hits a hero strictly between 260
    // and 320. The sound is played for a miss as well.
    if (Hero& hero = currentLevel().hero(); hero.y > y - 40 && hero.y < y + 20)
        hero.setDamage(getDamage());
    playStrikeSound();
}

void MeleeSoldier::playStrikeSound() {
    playSound("sword_midle");
}

Solder_8_middle::Solder_8_middle() : MeleeSoldier(saber) {}

void Solder_8_middle::adjustForLevel(int level) {
    if (level == 1) {
        _maxHP = 18;
        slowForFirstLevel();
    }
}

Solder_9_middle::Solder_9_middle() : MeleeSoldier(axe) {}

Solder_10_middle::Solder_10_middle() : MeleeSoldier(chainSaw) {}

void Solder_10_middle::playStrikeSound() {
    // The exchange returns the old value, so only the first strike of a swing finds false and
    // plays the sound; leaveAttack() rearms it for the next swing.
    if (!std::exchange(_soundPlay, true))
        playSound("saw_midle", 0.6);
}

void Solder_10_middle::leaveAttack() {
    MeleeSoldier::leaveAttack();
    _soundPlay = false;
}

Solder_11_middle::Solder_11_middle() : MeleeSoldier(lightsaber) {
    constexpr int teleportFrameRate = 45;
    // Both clip names must start with "teleport", which is how getSmeshenie() knows them.
    addAnimation("teleport/solder_11_teleport", "teleport", false, teleportFrameRate);
    addAnimation("teleportEnd/solder_11_teleportEnd", "teleportEnd", false, teleportFrameRate);
}

// A hit during a teleport is dropped, but the hit that sets one off still counts, as control goes
// on to the base. A stunned or dead soldier skips the whole block and so cannot start a teleport.
// Until _waitNextTeleport has run down, hits land as on the other soldiers.
void Solder_11_middle::setDamage(int damage, bool bonus) {
    if (_stunInner < 1 && !dead()) {
        if (_teleporting)
            return;
        if (_waitNextTeleport < 1) {
            _waitNextTeleport = 90;
            _teleporting = true;
            // Must be read before the switch, or teleport() would bring back the teleport clip
            // itself.
            _lastAnim = animName();
            switchAnim("teleport");
            playSound("ninjaTP");
            setRepeat(false);
        }
    }
    MeleeSoldier::setDamage(damage, bonus);
}

bool Solder_11_middle::getHitTest(const DisplayObject& shot, double speed) const {
    return !_teleporting && MeleeSoldier::getHitTest(shot, speed);
}

void Solder_11_middle::countFrames() {
    MeleeSoldier::countFrames();
    countDown(_waitNextTeleport);
}

void Solder_11_middle::act() {
    if (!_teleporting)
        MeleeSoldier::act();
    else if (onLastFrame())
        teleport();
}

// Runs twice for each jump. The row changes between the two clips, and after the second he can act
// and be hit again.
void Solder_11_middle::teleport() {
    if (animName() == "teleport") {
        y = rowAfterJump(y);
        switchAnim("teleportEnd");
        setRepeat(false);
    } else {
        _teleporting = false;
        switchAnim(_lastAnim);
        setRepeat(true);
    }
}

// The table has no offset for the teleport clips, so they get theirs here.
Point Solder_11_middle::getSmeshenie() const {
    return animName().starts_with("teleport") ? Point{-47, -72} : MeleeSoldier::getSmeshenie();
}
