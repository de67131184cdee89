/*
 * Plays the hero through simulated touches and checks how he moves, shoots, takes damage and uses
 * skills. A test prepares the save slot first where purchases or an equipped skill matter, then
 * starts an arena or battle, steers, and reads his state or the bullets in play. Timing is
 * measured by counting frames until a sound is next played, so sound names serve as event markers.
 */
#include <gmock/gmock.h>

#include "source/unitAll/bullet/SkillBullets.h"
#include "source/unitAll/my/skill/BaseSkill.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

class HeroTest : public GameTest {
protected:
    static void buyEverything() {
        ShopDataBase& record = openVeteranSlot();
        for (const WeaponPart part : allWeaponParts)
            record.setWeaponLevel(part, 8);
        for (const PassiveLine line : allPassiveLines) {
            for (int position = 1; position <= ShopDataBase::passivesInLine; ++position)
                record.markPassiveOwned(line, position);
        }
    }

    // Remembers the play count first, so earlier plays of the same sound are not mistaken for the
    // next one.
    int framesToNext(const char* sound) {
        const int before = timesPlayed(sound);
        return waitUntil([&] { return timesPlayed(sound) > before; });
    }

    /// The second tap ends that many frames after the first.
    void tapTwice(int frames) {
        // A tap takes one frame itself, hence frames - 1 in between: tapTwice(9) waits 8.
        tap({500, 100});
        wait(frames - 1);
        tap({500, 100});
    }
};

TEST_F(HeroTest, HeStandsIdleUntilTheStripIsTouchedAndThenFiresOnHisOwn) {
    startArena(2);
    tap({220, 300});
    wait(60);
    EXPECT_EQ(hero().position(), (Point{115, 280}));
    EXPECT_EQ(timesPlayed("heroShot"), 0);

    // The steering strip ends between x 219 and 220, so this tap, one unit further left, is the
    // first he obeys.
    tap({219, 300});
    EXPECT_EQ(framesToNext("heroShot"), 18);
    EXPECT_EQ(framesToNext("heroShot"), 19);
    EXPECT_EQ(hero().y, 332);
    // He stands about 32 below the finger, as 332 for a touch at 300 shows, but is held between
    // 199 and 391. A touch at 100 would otherwise put him near 132.
    steerTo(100);
    EXPECT_EQ(hero().y, 199);
    steerTo(440);
    EXPECT_EQ(hero().y, 391);
}

TEST_F(HeroTest, PurchasesMakeHisNumbers) {
    buyEverything();
    startArena(2);
    const HeroStats& stats = hero().stats();
    EXPECT_EQ(
        std::tuple(stats.maxHP, stats.minDamage, stats.maxDamage, stats.critChance, stats.magnitRadius, stats.autoPick),
        std::tuple(468, 29, 31, 18, 112, 50));
    EXPECT_EQ(std::pair(stats.speedY, stats.speedBullet), std::pair(4.0, 17.0));
    EXPECT_DOUBLE_EQ(currentLevel().loot().bonusPower(), 1.3);
    steerTo(300);
    // Skips to a shot, so that the next count spans one full interval: 11 frames, against 19
    // without purchases.
    framesToNext("heroShot");
    EXPECT_EQ(framesToNext("heroShot"), 11);

    hero().setDamage(100);
    // From 468 the hit leaves 368, and health returns in steps of 19: 387, then 406. The
    // comparison is exact, so another step size would never satisfy it.
    EXPECT_EQ(waitUntil([] { return hero().HP() == 368 + 19; }), 151);
    EXPECT_EQ(waitUntil([] { return hero().HP() == 368 + 38; }), 301);
}

TEST_F(HeroTest, DamageIsCutByDefenceAndIgnoredWhileHeIsStopped) {
    startArena(2);
    hero().setDefence(100);
    std::vector<int> lost;
    for (const int damage : {0, 10, 90, 50}) {
        // True only in the last round, where a hit of 50 must cost nothing. In the first, even a
        // hit of 0 costs 1.
        hero().doNotFire(damage == 50);
        const int before = hero().HP();
        hero().setDamage(damage);
        lost.push_back(before - hero().HP());
    }
    EXPECT_THAT(lost, ElementsAre(1, 7, 62, 0));
}

TEST_F(HeroTest, ABulletHurtsOnlyTheFirstEnemyInTheList) {
    startArena(2);
    const auto first = spawn("havi_4", 280, 500);
    const auto second = spawn("havi_4", 280, 500);
    // Stunned enemies stay where they spawned, so both share one spot and only their order in the
    // list decides who is hit.
    first->stunInner(500);
    second->stunInner(500);
    hero().setDamageBaff(500);
    steerTo(280);
    waitUntil([&] { return first->HP() < 120; });
    // 5 to 7, times 1.4 for the buff and 1.3 for the critical hit, cut at each step.
    EXPECT_THAT(120 - first->HP(), testing::AnyOf(9, 10, 11));
    // Traced for the first enemy: 5 becomes 7, then 9; 6 becomes 8, then 10; 7 becomes 9, then 11.
    EXPECT_EQ(second->HP(), 120);
    EXPECT_EQ(all<Crit>().size(), 1U);
}

TEST_F(HeroTest, ASecondFingerCollectsWhileTheFirstSteers) {
    startArena(2);
    currentLevel().loot().createMoney({500, 300}, 1);
    // The last argument identifies the finger. Finger 1 is never lifted, and the touches of the
    // two must not combine into a double tap.
    touch(TouchPhase::began, {60, 200}, 1);
    touch(TouchPhase::began, {500, 300}, 2);
    touch(TouchPhase::moved, {60, 330}, 1);
    touch(TouchPhase::ended, {500, 300}, 2);
    wait(60);
    EXPECT_EQ(world().myMoney, 1);
    EXPECT_NEAR(hero().y, 363, 2);
    EXPECT_EQ(timesPlayed("firstSkill"), 0);
}

TEST_F(HeroTest, ADoubleTapNeedsOpenShuttersAndTapsLessThanTenFramesApart) {
    startBattle(2);
    // Comes straight after the start, while the shutters are still closed, so even a quick pair
    // does nothing.
    tapTwice(2);
    wait(60);
    tapTwice(10);
    EXPECT_EQ(timesPlayed("firstSkill"), 0);
    // Keeps the first tap of the next pair from joining the last tap of the previous one.
    wait(10);
    tapTwice(9);
    EXPECT_EQ(timesPlayed("firstSkill"), 1);
}

TEST_F(HeroTest, TheFirstFourSkillsKeepTheirShotsAndTiming) {
    struct Case {
        int skill;
        size_t shots;
        int framesToReady; ///< After the frame of the double tap.
        const char* seconds;
    };
    // At 30 frames a second the label shows whole seconds, cut down: 135 frames are 4.5 s and show
    // "4", 231 are 7.7 s and show "7".
    for (const Case& each : {Case{0, 1, 90, "3"}, {1, 3, 135, "4"}, {2, 7, 231, "7"}, {3, 5, 150, "5"}}) {
        SCOPED_TRACE(each.skill);
        openVeteranSlot().equipSkill(each.skill);
        startArena(2);
        steerTo(280);
        wait(10);
        tapTwice(2);
        EXPECT_EQ(dynamic_cast<TextField&>(*find("skillText")).text, each.seconds);
        wait(20);
        EXPECT_EQ(all<SkillBullet>().size(), each.shots);
        // Adds back the 20 frames spent waiting for the shots to appear.
        EXPECT_EQ(20 + framesToNext("skillReload"), each.framesToReady);
        EXPECT_FALSE(find("skillText"));
    }
}

} // namespace
