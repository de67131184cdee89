/*
 * Pins down how ordinary soldiers behave in a running game: health by level, pay, shots, melee
 * reach, debuffs, jumps, puddles and introduction cards. A typical case starts an arena, spawns
 * soldiers by kind, row and sometimes x, and lets frames pass until a condition holds. waitUntil
 * returns the number of frames it took, so durations are compared as exact counts. The x of 738
 * matters throughout, because a soldier who has not yet come past it takes no damage.
 */
#include "source/gui/DeadSprite.h"
#include "source/gui/HealthBar.h"
#include "source/gui/ShowNewUnit.h"
#include "source/unitAll/bullet/SoldierBullets.h"
#include "tests/support/GameTest.h"

namespace {

class SoldierTest : public GameTest {
protected:
    // Counts down from full health, so a case either begins with an unhurt hero or compares
    // against an earlier reading.
    static int healthLost() { return hero().maxHP() - hero().HP(); }

    void waitForAnimation(const BaseEnemy& soldier, std::string_view animation) {
        waitUntil([&] { return soldier.animName() == animation; });
    }
};

TEST_F(SoldierTest, HealthScalesByLevel) {
    constexpr std::array levels{1, 5, 7, 10, 13, 17};
    // Column i belongs to levels[i]. Growth is not steady: each havi kind has one level on which
    // it has twice its level 1 health, such as havi_1 with 150 against 75 on level 5, or havi_4
    // with 240 against 120 on level 13.
    const std::pair<const char*, std::array<int, levels.size()>> healths[] = {
        {"dist_1", {24, 24, 34, 39, 50, 75}},       {"dist_2", {35, 35, 45, 50, 61, 86}},
        {"dist_3", {50, 50, 60, 65, 76, 92}},       {"dist_4", {65, 65, 75, 80, 91, 107}},
        {"havi_1", {75, 150, 89, 95, 107, 126}},    {"havi_2", {100, 100, 200, 120, 132, 151}},
        {"havi_3", {110, 110, 110, 220, 136, 152}}, {"havi_4", {120, 120, 120, 120, 240, 171}},
        {"mile_1", {18, 28, 38, 43, 54, 70}},       {"mile_2", {48, 48, 58, 63, 74, 90}},
        {"mile_3", {90, 90, 100, 105, 116, 132}},   {"mile_4", {100, 100, 110, 115, 132, 151}},
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        startArena(levels[i]);
        for (const auto& [kind, byLevel] : healths)
            EXPECT_EQ(spawn(kind, 300)->HP(), byLevel[i]) << kind << " on level " << levels[i];
    }
}

TEST_F(SoldierTest, EveryTypeWalksAttacksDiesAndPays) {
    const std::pair<const char*, size_t> coinsByKind[] = {
        {"dist_1", 5},  {"dist_2", 7},  {"dist_3", 8}, {"dist_4", 10}, {"havi_1", 10}, {"havi_2", 12},
        {"havi_3", 12}, {"havi_4", 14}, {"mile_1", 5}, {"mile_2", 7},  {"mile_3", 12}, {"mile_4", 7},
    };
    for (const auto& [kind, coins] : coinsByKind) {
        SCOPED_TRACE(kind);
        startArena(2);
        const auto soldier = spawn(kind, 280);
        waitUntil([] { return healthLost() > 0; });
        // He has to be past 738 here, or the blow of 1000 would take nothing from him.
        EXPECT_LT(soldier->x, 738);

        soldier->setDamage(1000);
        EXPECT_EQ(all<Money>().size(), coins);
        EXPECT_FALSE(soldier->getHitTest(*soldier, 0));
        // Read now, while he is still on the field: the picture left by his death has to lie where
        // his current clip lay.
        const Point corner = soldier->position() + soldier->getCurMov()->position();
        waitUntil([] { return world().allEnemy.objects().empty(); });
        EXPECT_EQ(all<DeadSprite>().at(0)->position(), corner);
        EXPECT_EQ(waitUntil([] { return all<DeadSprite>().empty(); }), 63);
    }
}

TEST_F(SoldierTest, AnAttackFiresItsNumberOfShots) {
    const std::tuple<const char*, const char*, int, int> attacks[] = {
        {"dist_1", "enemyPistol_shot", 1, 1}, {"dist_2", "avtomatchik", 2, 3},       {"dist_3", "drobovik", 1, 1},
        {"dist_4", "enemyPistol_shot", 2, 2}, {"havi_2", "mashinGun_enemy", 3, 5},   {"havi_3", "laser_enemy", 1, 1},
        {"havi_1", "rocket_start", 1, 1},     {"havi_4", "toxic_bulet_start", 1, 1}, {"mile_1", "sword_midle", 1, 1},
        {"mile_3", "saw_midle", 1, 1},
    };
    for (const auto& [kind, sound, fewest, most] : attacks) {
        startArena(2);
        const auto soldier = spawn(kind, 380);
        waitForAnimation(*soldier, "attack");
        waitUntil([&] { return soldier->animName() != "attack"; });
        // Relies on the counts starting afresh with each arena. dist_1 and dist_4 share a sound,
        // so one shot carried over would bring dist_4 to 3, above its limit of 2.
        EXPECT_GE(timesPlayed(sound), fewest) << kind;
        EXPECT_LE(timesPlayed(sound), most) << kind;
    }
}

TEST_F(SoldierTest, MeleeStrikesOnlyAHeroInItsRow) {
    // The saw reaches rows 261 to 319, which is less than 30 rows either way from 290. The hits
    // are summed over three sounds, so the total of 4 holds whichever sound a hit plays.
    for (const auto& [row, hurts] : {std::pair{320, false}, {319, true}, {261, true}, {260, false}}) {
        startArena(2);
        const auto saw = spawn("mile_3", row, 200);
        waitForAnimation(*saw, "attack");
        waitForAnimation(*saw, "idle");
        EXPECT_EQ(timesPlayed("hit1") + timesPlayed("hit2") + timesPlayed("hit3"), hurts ? 4 : 0) << row;
    }
}

TEST_F(SoldierTest, OneStillComingOnLosesNoHealth) {
    startArena(2);
    const auto soldier = spawn("dist_1", 300, 738);
    // At exactly 738 a blow of 100 leaves his 24 health alone, while at 737.9 the same blow kills
    // him.
    soldier->setDamage(100);
    EXPECT_EQ(soldier->HP(), 24);
    soldier->x = 737.9;
    soldier->setDamage(100);
    EXPECT_TRUE(soldier->dead());
}

TEST_F(SoldierTest, HealthBarHidesOnlyWhileHeWalks) {
    startArena(2);
    spawn("mile_2", 200, 700)->setDamage(1);
    spawn("mile_2", 380, 200)->setDamage(1);
    // Taken in spawning order: bars[0] goes with the soldier who still has to walk in from 700,
    // bars[1] with the one placed at 200.
    const auto bars = all<HealthBar>();
    EXPECT_EQ(waitUntil([&] { return !bars[0]->visible; }), 61);
    wait(100);
    EXPECT_TRUE(bars[1]->visible);
}

TEST_F(SoldierTest, DebuffsFreezeSlowAndWeaken) {
    startArena(2);
    const auto soldier = spawn("havi_3", 380, 700);
    soldier->stunInner(40);
    wait(40);
    EXPECT_EQ(soldier->x, 700);
    EXPECT_TRUE(soldier->getCurMov()->filter);
    wait();
    EXPECT_FALSE(soldier->getCurMov()->filter);
    // One frame has passed since the stun ended, so this is the length of one full step, the unit
    // of the sum below.
    const double step = 700 - soldier->x;

    soldier->slowSpeed(10.9);
    soldier->debuffDamage(10);
    soldier->debuffDamage(10);
    wait(19);
    // The 1 is the step already taken. The 19 frames since then are 9 at half speed and 10 at full
    // speed, 15.5 steps in all.
    EXPECT_NEAR(700 - soldier->x, step * (1 + 9 * 0.5 + 10), 1e-9);
    // Two debuffs of 10 frames add up to 20 instead of running side by side: damage is still 1
    // after 19 frames and back to 2 one frame later.
    EXPECT_EQ(soldier->getDamage(), 1);
    wait();
    EXPECT_EQ(soldier->getDamage(), 2);
}

TEST_F(SoldierTest, LightsaberJumpsWhenHitAndIsUntouchableOnTheWay) {
    startArena(2);
    const auto soldier = spawn("mile_4", 230, 700);
    soldier->setDamage(10);
    // The first blow sets off a jump and the second lands during it, so health goes from 100 to 90
    // and not to 80.
    soldier->setDamage(10);
    EXPECT_EQ(soldier->HP(), 90);
    waitForAnimation(*soldier, "run");
    EXPECT_EQ(soldier->position(), (Point{700, 300}));

    // Killed while frozen, with his next jump long due: a later blast must not raise him.
    soldier->stunInner(91);
    wait(90);
    soldier->setDamage(1000);
    soldier->stunInner(0);
    soldier->setDamage(10);
    EXPECT_EQ(soldier->animName(), "dead");
    EXPECT_EQ(timesPlayed("ninjaTP"), 1);
}

TEST_F(SoldierTest, ShotsOutliveTheirShooter) {
    for (const char* kind : {"dist_1", "havi_3"}) {
        startArena(2);
        spawn(kind, 280, 600);
        waitUntil([] { return !all<Projectile>().empty(); });
        const int lostBefore = healthLost();
        // Removes the shooter while his shot is in flight, so the shot has to finish its path and
        // do its damage without him.
        world().allEnemy.clear();
        waitUntil([] { return all<Projectile>().empty(); });
        EXPECT_GT(healthLost(), lostBefore) << kind;
    }
}

TEST_F(SoldierTest, APuddleTicksFifteenTimes) {
    startArena(2);
    std::make_shared<ToxicLuja>()->init(hero().position(), 5);
    EXPECT_EQ(waitUntil([] { return all<ToxicLuja>().empty(); }), 90);
    // 15 ticks of 2 over 90 frames means one tick every 6 frames.
    EXPECT_EQ(healthLost(), 15 * 2);
}

TEST_F(SoldierTest, ACardIntroducesEachTypeOncePerSlot) {
    world().openSlot(1);
    startArena(2);
    // Cards raised by the start of the arena have to leave first, or they would be counted with
    // the one for mile_3.
    waitUntil([] { return all<ShowNewUnit>().empty(); });
    spawn("mile_3", 380);
    spawn("mile_3", 380);
    EXPECT_EQ(all<ShowNewUnit>().size(), 1U);
    EXPECT_TRUE(showsText("Melee: Chain saw"));

    restartProgram();
    world().openSlot(1);
    startArena(2);
    spawn("mile_3", 380);
    EXPECT_TRUE(all<ShowNewUnit>().empty());
}

} // namespace
