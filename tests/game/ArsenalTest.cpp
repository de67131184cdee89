/*
 * Fires the hero's thirteen skills and takes the fifteen bonus boxes in a bare arena, checking
 * damage, sounds, captions and timing. A skill test calls arm(), places stunned dummies, fires
 * with a double tap and reads damage(), which lists health lost in the order of placing. takeBox()
 * drops and collects one box by group and tier. Durations are frame counts returned by
 * waitUntil(). Further tests cover buff overlays, drop chances, the limit on boxes, and targets
 * that vanish before or during an effect.
 */
#include <gmock/gmock.h>

#include "source/gui/BonusShowInLevel.h"
#include "source/gui/Lightning.h"
#include "source/unitAll/my/Targets.h"
#include "source/unitAll/my/bonus/BaseBonus.h"
#include "source/unitAll/my/skill/BaseSkill.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

/// A toxic launcher's on level 13.
constexpr int dummyHealth = 240;

// Both ends are included. Damage varies from shot to shot, so the tests state a range.
auto between(int least, int most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

class ArsenalTest : public GameTest {
protected:
    /// An empty field, and a hero in row 280 whose rifle is silent.
    void arm(int skill, int launcherLevel = 0) {
        openVeteranSlot().equipSkill(skill);
        world().shopDataBase().setWeaponLevel(WeaponPart::lanche, launcherLevel);
        startArena(13);
        hero().doNotFire(true);
        tap({100, 247});
        wait(10);
        // Some tests arm more than once, and dummies left from an earlier arena would shift the
        // indices of damage().
        dummies.clear();
    }

    void placeDummies(std::initializer_list<Point> places) {
        for (const Point at : places) {
            // spawn takes the row first and x second. The long stun keeps dummies at the distances
            // the tests rely on.
            dummies.push_back(spawn("havi_4", static_cast<int>(at.y), at.x));
            dummies.back()->stunInner(5000);
        }
    }

    // Firing takes two taps on the same spot.
    void fireSkill(Point at = {400, 100}) {
        tap(at);
        tap(at);
    }

    // Returns the number of frames waited. A reload heard earlier still counts, so a second shot
    // in the same arena needs sounds.clear() first.
    int waitForReload() {
        return waitUntil([this] { return timesPlayed("skillReload") > 0; });
    }

    std::vector<int> damage() const {
        std::vector<int> taken;
        for (const auto& dummy : dummies)
            taken.push_back(dummyHealth - dummy->HP());
        return taken;
    }

    /// Drops a box, takes it, and runs until it has acted.
    void takeBox(int group, int tier, Point at = {400, 300}) {
        // Both numbers start at 1: five groups of three tiers.
        const auto box = StaticParam::getClassBonus(group, tier)();
        box->init(at);
        tap(at);
        waitUntil([&box] { return box->isDestroyed(); }, 30);
    }

    Enemies dummies;
};

TEST_F(ArsenalTest, EachSkillSoundsHurtsAndCoolsDownByItsNumbers) {
    struct Case {
        int skill;
        const char* sound;
        // From the second tap to the reload sound.
        int framesToReady;
        int least; ///< On a lone enemy, with the launcher at level 3.
        int most;
    };
    const Case cases[] = {
        {0, "firstSkill", 90, 17, 22},       {1, "queue3Skill", 135, 39, 48},   {2, "queue7Skill", 231, 39, 112},
        {3, "drobovikSkill", 150, 15, 90},   {4, "homing3Skill", 72, 51, 60},   {5, "chainLightSkill", 90, 34, 39},
        {6, "drobovikSkill", 80, 22, 29},    {7, "laserSkill", 100, 52, 58},    {8, "homingAllSkill", 123, 21, 24},
        {9, "rocket_start", 90, 28, 37},     {10, "granateSkill", 120, 21, 30}, {11, "explosuv", 190, 60, 78},
        {12, "megasharSkill", 150, 80, 187},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.skill);
        arm(each.skill, 3);
        placeDummies({{400, 280}});
        fireSkill({400, 240});
        // The mask covers the skill for as long as it reloads and is gone on the frame of the
        // sound.
        EXPECT_TRUE(find("skill_mask"));
        EXPECT_EQ(waitForReload(), each.framesToReady);
        EXPECT_FALSE(find("skill_mask"));
        EXPECT_GT(timesPlayed(each.sound), 0);
        EXPECT_THAT(damage(), ElementsAre(between(each.least, each.most)));
    }
}

TEST_F(ArsenalTest, TheChainGoesToTheNearestFromEachLinkAndStopsAfterSix) {
    arm(5);
    // The steps along row 280 are 90, 70, 60, 50 and 40, each shorter than the way to the dummy in
    // row 380, which is 100 from the first. Six links use up the row, so that dummy stays unhurt.
    placeDummies({{300, 280}, {300, 380}, {390, 280}, {460, 280}, {520, 280}, {570, 280}, {610, 280}});
    fireSkill();
    waitUntil([this] { return timesPlayed("chainLight") > 0; });
    const int half = damage()[2];
    // With half at 7, the first target loses 21 or 22 and the five after it 7 each.
    EXPECT_THAT(damage(), ElementsAre(between(3 * half, 3 * half + 1), 0, between(7, 8), half, half, half, half));
    EXPECT_EQ(all<ChainLight_light>().at(0)->scaleX, 0);
    EXPECT_EQ(waitUntil([] { return all<ChainLight_light>().empty(); }), 16);
}

TEST_F(ArsenalTest, TheSplitterEndsAfterTwoGenerations) {
    arm(6);
    placeDummies({{300, 280}, {550, 200}, {550, 380}});
    fireSkill();
    wait(150);
    // One hit by the shot, two by its parts and four by theirs, counted over the three hit sounds.
    EXPECT_EQ(timesPlayed("hit1") + timesPlayed("hit2") + timesPlayed("hit3"), 1 + 2 + 4);
    EXPECT_THAT(world().allOther.objects(), ElementsAre());
}

TEST_F(ArsenalTest, HomingSkillsShareTheirShotsOut) {
    arm(4);
    placeDummies({{600, 200}, {500, 380}, {400, 300}, {300, 280}});
    fireSkill();
    waitForReload();
    // Three shots go to three different targets and leave the fourth untouched, rather than two
    // meeting on one.
    EXPECT_THAT(damage(), ElementsAre(between(11, 14), between(11, 14), between(11, 14), 0));
    // The sound of the first salvo would otherwise end the wait below at once.
    sounds.clear();
    fireSkill();
    EXPECT_EQ(waitUntil([this] { return timesPlayed("homing3Skill") > 0; }), 10);

    arm(8);
    placeDummies({{600, 200}, {500, 380}, {400, 300}, {300, 280}});
    fireSkill();
    // Three frames for each of the four targets, then 120. With a single target that makes the 123
    // in the table above.
    EXPECT_EQ(waitForReload(), 4 * 3 + 120);
    EXPECT_THAT(damage(), testing::Each(between(14, 17)));
}

TEST_F(ArsenalTest, BlastsReachOnlyThoseNearThem) {
    arm(9);
    placeDummies({{300, 280}, {400, 380}, {520, 280}});
    fireSkill();
    waitForReload();
    // The first two take the same loss from one blast. The third stands 220 from the first and is
    // out of reach.
    EXPECT_THAT(damage(), ElementsAre(between(21, 30), damage()[0], 0));

    arm(10);
    // Not stunned, unlike those of placeDummies(): they have to walk for the freeze to show in x.
    dummies = {spawn("havi_4", 280, 500), spawn("havi_4", 280, 700)};
    fireSkill({465, 240});
    EXPECT_EQ(waitUntil([this] { return timesPlayed("freez") > 0; }), 20);
    const double frozenAt = dummies[0]->x;
    // The frozen enemy stays on the spot for 90 frames and moves on the 91st.
    EXPECT_EQ(waitUntil([&] { return dummies[0]->x != frozenAt; }), 91);
    EXPECT_THAT(damage(), ElementsAre(between(12, 21), 0));
}

TEST_F(ArsenalTest, EachBoxActsWithItsSoundCaptionAndPanel) {
    struct Case {
        const char* sound;
        const char* caption;
        const char* text;
        int panelFrames;
        std::function<bool()> hasActed;
    };
    // Takes the coordinate by reference, so that it can be read again after the ten frames have
    // run.
    const auto stepsIn10 = [this](double& coordinate) {
        const double before = coordinate;
        wait(10);
        return std::abs(coordinate - before);
    };
    // In box order, three tiers to a group. The hero starts each case with 100 health, so the
    // heals end at 120, 140 and 160, and a hit of 10 cut by 30% leaves 93.
    const Case cases[] = {
        {"heal", "healingText", "Restores little HP", 120, [] { return hero().HP() == 120; }},
        {"heal", "healingText", "Restores medium HP", 120, [] { return hero().HP() == 140; }},
        {"heal", "healingText", "Restores large HP", 120, [] { return hero().HP() == 160; }},
        {"bonus_chainLight", "shock", "Chain lightning", 120, [&] { return damage()[0] == 40 + 20; }},
        {"explosuv", "booom", "Explosion", 120, [&] { return damage()[0] == 50; }},
        {"damage_3", "splash", "Splash", 120, [&] { return wait(30), damage()[0] >= 69; }},
        {"slowSpeed", "slowDown", "Speed enemies -50%", 150, [&] { return stepsIn10(dummies[0]->x) < 8; }},
        {"weakness", "weakness", "Damage enemies -50%", 150, [&] { return dummies[0]->getDamage() <= 2; }},
        {"freez", "freezeText", "Frozen enemies", 150, [&] { return stepsIn10(dummies[0]->x) == 0; }},
        {"speed", "speedText", "Movement speed +50%", 150,
         [&] {
             // The tap sets him walking before the measurement. 37.5 in ten frames is 3.75 a
             // frame, or 2.5 raised by half.
             return tap({100, 400}), stepsIn10(hero().y) == 37.5;
         }},
        {"defenc", "shieldText", "Reduction damage +30%", 150, [] { return hero().setDamage(10), hero().HP() == 93; }},
        {"attack", "powerShot", "Increase damage", 150, [] { return hero().getDamage() >= 7; }},
        {"money", "magnit", "Attracts all the coins", 300, [] { return hero().moneyAutoPickBonusInner() == 300; }},
        {"money", "coin2", "Gives 2 extra coins", 200, [] { return hero().bonusThoMoney() == 200; }},
        {"money", "cash2", "Increases coin x2", 150, [] { return hero().dobleBonusMoney() == 150; }},
    };
    for (int box = 0; box < std::ssize(cases); ++box) {
        const Case& each = cases[box];
        SCOPED_TRACE(each.text);
        startArena(13);
        hero().setDamage(100);
        // A fresh enemy for each case, left walking because the slowing and freezing boxes are
        // judged by its steps.
        dummies = {spawn("havi_4", 330, 540)};
        // Box 7, for example, is group 3, tier 2.
        takeBox(box / 3 + 1, box % 3 + 1);
        const engine::Time acted = device.now();
        EXPECT_EQ(timesPlayed(each.sound), 1);
        EXPECT_TRUE(find(each.caption));
        EXPECT_TRUE(showsText(each.text));
        // The first two groups act at once; the line appears only for the boxes from the third
        // group on.
        EXPECT_EQ(find("line") != nullptr, box >= 6);
        EXPECT_TRUE(each.hasActed());

        waitUntil([] { return currentLevel().loot().bonusInLevel == 0; });
        constexpr int slideOut = 14;
        // Measured by the clock from the pick-up, because hasActed() may itself run frames. A
        // panel of 120 frames is thus gone after 134.
        EXPECT_EQ((device.now() - acted) / engine::frameTime, each.panelFrames + slideOut);
    }
}

TEST_F(ArsenalTest, OverlaysShowForAsLongAsTheirBuffs) {
    arm(0);
    // The overlays exist from the start of the arena and are merely shown and hidden, so they can
    // be fetched before a buff is set.
    const auto trail = all<SpeedBuffAnim>().at(0);
    const auto shield = all<DefenceBuffAnim>().at(0);
    hero().setSpeedBaf(150);
    hero().setDefence(200);
    tap({100, 350});
    EXPECT_EQ(trail->position(), hero().position() - (Point{15, 35}));
    EXPECT_FALSE(all<PowerBuffAnim>().at(0)->visible);
    EXPECT_EQ(waitUntil([&] { return !trail->visible; }), 149);
    // Counted from the end of the trail: the shield's 200 frames outlast the trail's 150 by 50.
    EXPECT_EQ(waitUntil([&] { return !shield->visible; }), 50);

    // A second heal starts the burst's two passes afresh.
    const auto burst = all<HealingBuffAnim>().at(0);
    hero().setHPBonus(0.1);
    // This lands three frames into the second pass. Without a fresh start, less than one pass
    // would be left instead of two.
    wait(burst->totalFrames() + 3);
    hero().setHPBonus(0.1);
    EXPECT_NEAR(waitUntil([&] { return !burst->visible; }), 2 * burst->totalFrames(), 1);
}

TEST_F(ArsenalTest, ACaptionGivesWayOnlyOnceItShrinks) {
    arm(0);
    hero().setSpeedBaf(150);
    wait(29);
    hero().setDefence(150);
    // At frame 29 the first caption still stands at full size, so the new one is dropped. Three
    // frames later it gives way.
    EXPECT_FALSE(find("shieldText"));
    wait(3);
    hero().setDamageBaff(150);
    wait(20);
    EXPECT_FALSE(find("speedText"));
    ASSERT_TRUE(find("powerShot"));
    EXPECT_EQ(find("powerShot")->parent()->scaleX, 1);
}

TEST_F(ArsenalTest, PassivesRaiseTheChancesAndThePower) {
    const auto boxesInAThousandRolls = [this] {
        startArena(2);
        size_t boxes = 0;
        for (int roll = 0; roll < 1000; ++roll) {
            currentLevel().loot().bonusItem({400, 300});
            boxes += world().allMoney.objects().size();
            world().allMoney.clear();
            // Resetting the count and letting 30 frames pass keeps the limit on boxes and the
            // spacing between them from holding back the next roll.
            currentLevel().loot().bonusInLevel = 0;
            wait(30);
        }
        return static_cast<int>(boxes);
    };
    EXPECT_THAT(boxesInAThousandRolls(), between(85, 140));
    for (int position = 1; position <= ShopDataBase::passivesInLine; ++position)
        world().shopDataBase().markPassiveOwned(PassiveLine::c, position);
    EXPECT_THAT(boxesInAThousandRolls(), between(230, 320));
    takeBox(5, 3);
    // 150 frames without the passives, 30% longer with them.
    EXPECT_EQ(hero().dobleBonusMoney(), 195);
}

TEST_F(ArsenalTest, FourBoxesAreTheLimitAndMissedOnesFreeTheirPlaces) {
    startArena(2);
    Loot& loot = currentLevel().loot();
    loot.setBonusProcentDrop(100);
    for (int frame = 0; frame < 200; ++frame) {
        loot.bonusItem({400, 300});
        // At most one more box in 30 frames: up to 2 until frame 29, 3 from frame 30 and 4 from
        // frame 60, where the limit holds.
        EXPECT_LE(std::ssize(all<BaseBonus>()), std::min(frame / 30 + 2, 4));
        wait();
    }
    EXPECT_EQ(loot.bonusInLevel, 4);
    // The boxes nobody takes disappear in this time, and each must give its place back to the
    // counter.
    wait(250);
    EXPECT_EQ(loot.bonusInLevel, 0);
}

TEST_F(ArsenalTest, EverySkillAndBoxIsSafeWhateverBecomesOfItsTargets) {
    const std::function<void()> mishaps[] = {
        [] { world().allEnemy.clear(); },
        [] {
            for (const auto& enemy : enemiesLastToFirst())
                enemy->setDamage(1000);
        },
        [] { world().createLevel(2); },
    };
    // Numbers 0 to 12 are skills, 13 to 27 are boxes: 13 is group 1, tier 1 and 27 is group 5,
    // tier 3. With five sequences of mishaps each, that makes 140 runs.
    for (int weapon = 0; weapon < 13 + 15; ++weapon) {
        for (const auto& mishap : mishaps) {
            for (const bool inMidEffect : {false, true}) {
                // A level change before the shot would replace the arena that arm() has just set
                // up, so it is tried in mid effect alone.
                if (!inMidEffect && &mishap == &mishaps[2])
                    continue;
                arm(weapon < 13 ? weapon : 0);
                placeDummies({{300, 280}, {500, 230}, {600, 330}});
                // Gives up the test's own pointers, so that they do not keep removed enemies
                // alive.
                dummies.clear();
                if (!inMidEffect)
                    mishap();
                if (weapon < 13)
                    fireSkill();
                else
                    takeBox((weapon - 13) / 3 + 1, (weapon - 13) % 3 + 1);
                wait(14);
                // Strikes 14 frames into the effect. When the mishap has already come before the
                // shot, this is its second time.
                mishap();
                waitUntil([] { return world().allOther.objects().empty(); }, 900);
            }
        }
    }
}

} // namespace
