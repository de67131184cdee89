/*
 * Plays whole battles through the GameTest fixture and checks what a level does frame by frame. A
 * test puts a battle or arena up, steps it with wait or waitUntil, and then reads the outcome from
 * the world, the recorded service pages and the save slot. Many expectations are exact frame
 * counts, so an additional wait between two steps changes the result. The battle must be started
 * before hero() or currentLevel() is used, and a repeated start within one test carries the save
 * slot's progress over.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Random.h"
#include "source/unitAll/my/skill/BaseSkill.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

using LevelTest = GameTest;

bool anyoneOnField() {
    return !world().allEnemy.objects().empty();
}

TEST_F(LevelTest, OnlyABossLevelLoadsABossAndOnlyItsOwn) {
    EXPECT_THAT(World::assets().atlasNames(), ElementsAre("mainmenu", "shop"));
    // Starts the level and then keeps just the atlas names that begin with "boss", so the atlases
    // shared by ordinary levels do not matter. Level 11 runs straight after level 10, so its empty
    // list also shows that boss_2 has been dropped again.
    const auto bossAtlasesOf = [this](int level) {
        startBattle(level);
        std::vector<std::string> names = World::assets().atlasNames();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("boss"); });
        return names;
    };
    EXPECT_THAT(bossAtlasesOf(10), ElementsAre("boss_2"));
    EXPECT_THAT(bossAtlasesOf(11), ElementsAre());
}

TEST_F(LevelTest, TheHeroIsInPlaceOnTheSixtySixthFrameOfHisRun) {
    openVeteranSlot();
    world().createLevel(2);
    // 65 frames still show the run and one more shows the idle pose, which pins the arrival to the
    // 66th frame exactly.
    wait(65);
    EXPECT_EQ(hero().animName(), "run");
    wait();
    EXPECT_EQ(hero().animName(), "idle");
    EXPECT_EQ(hero().x, 115);
}

TEST_F(LevelTest, WavesComeOnScheduleAndWaitForAnEmptyField) {
    // The third page's first soldier is a wave by himself, because the second page is empty.
    startBattle(2,
                {{{590, 200, "mile_2_0"}, {740, 200, "mile_2_1"}, {1600, 200, "mile_2_2"}, {1610, 200, "mile_2_3"}}});
    // Holds what waitUntil returns for each soldier: the frames counted from the previous clearing
    // of the field, or from the start of the battle for the first one.
    std::vector<int> gaps;
    for (int soldier = 0; soldier < 4; ++soldier) {
        gaps.push_back(waitUntil(anyoneOnField));
        // The first soldier is removed at once, so the second gap shows the full 100 frames. The
        // later ones are left standing for 200 frames, longer than that gap, to prove that nobody
        // joins them; the schedule has then run out, and the next soldier follows 22 frames after
        // the clearing.
        if (soldier > 0) {
            wait(200);
            EXPECT_EQ(world().allEnemy.objects().size(), 1U);
        }
        world().allEnemy.clear();
    }
    EXPECT_THAT(gaps, ElementsAre(41, 100, 22, 22));
    EXPECT_EQ(waitUntil([] { return currentLevel().win(); }), 2);
}

TEST_F(LevelTest, AWinUnlocksTheNextLevelAfterItsDelayAndNeverLocksOne) {
    // The second pair is the one that could lock a level: winning level 1 would by itself open
    // level 2, but the slot must stay at 3.
    for (const auto& [level, levelOpen] : {std::pair{2, 3}, {1, 3}, {2, 3}}) {
        startBattle(level, {{}});
        waitUntil([] { return currentLevel().win(); });
        // Read after the win and before the delay, so the 75 frames run from the win to the page
        // that reports it.
        const size_t pagesBefore = services->pages.size();
        EXPECT_EQ(waitUntil([&] { return services->pages.size() > pagesBefore; }), 75);
        EXPECT_EQ(services->pages.back(), "Win_level_" + std::to_string(level));
        EXPECT_EQ(SaveSlot(1).levelOpen(), levelOpen);
    }
    // Three wins are played but two missions are expected, since the last round repeats level 2.
    EXPECT_EQ(services->missionsCompleted, 2);
}

TEST_F(LevelTest, StarsFollowTheHealthLeft) {
    startArena(2);
    // The healths must descend, because each round deals the difference as damage: going from 140
    // to 139 is a hit of 1. The pairs sit on both sides of the limits, so 140 and 80 still belong
    // to the better rating.
    for (const auto& [health, stars] : {std::pair{140, 3}, {139, 2}, {80, 2}, {79, 1}}) {
        hero().setDamage(hero().HP() - health);
        EXPECT_EQ(currentLevel().getStar(), stars) << health;
    }
}

TEST_F(LevelTest, AWonLevelCannotBeLostAsWell) {
    startBattle(3, {{}});
    waitUntil([] { return currentLevel().win(); });
    hero().setDamage(1000);
    wait(300);
    // One star shows that the blow after the win did land; the page list and the silent lose_mus
    // show that it did not turn the win into a defeat.
    EXPECT_EQ(currentLevel().getStar(), 1);
    EXPECT_THAT(services->pages, ElementsAre("LoadEnd", "Win_level_3"));
    EXPECT_EQ(timesPlayed("lose_mus"), 0);
}

TEST_F(LevelTest, ADefeatIsReportedOnceAndPaysItsAchievementIntoTheLevel) {
    startArena(4);
    hero().setDamage(200);
    // The same blow is repeated, yet the list below may hold one achievement page and one defeat
    // page.
    hero().setDamage(200);
    EXPECT_THAT(services->pages, ElementsAre("LoadEnd", "Achive_open_first_lose", "Lose_level_4"));
    // The 200 is the first_lose reward, the same sum as in the achievement table of ShopTest.
    EXPECT_EQ(currentLevel().loot().levelMoney(), 200);
    EXPECT_TRUE(showsText("0 \\ 200"));
}

TEST_F(LevelTest, AShakeMovesTheLevelAndEndsAtRest) {
    startArena(2);
    currentLevel().bummMapInner(6);
    std::vector<double> heights;
    // Seven samples are taken for a shake of 6, so the last one confirms that the level stays at 0
    // after it has come back.
    for (int frame = 0; frame < 7; ++frame) {
        wait();
        heights.push_back(currentLevel().y);
    }
    EXPECT_THAT(heights, ElementsAre(-5, 5, -5, 5, -5, 0, 0));
}

TEST_F(LevelTest, APauseHoldsTheBattleButNotCrystalsOrTimers) {
    startBattle(2);
    wait();
    // The arguments are y before x: 300, 600 is the Point{600, 300} expected below.
    const auto soldier = spawn("mile_1", 300, 600);
    // With this bonus at 100, a single createMoney call is expected to leave both a Money and a
    // CristalMoney, which the checks after the pause need.
    hero().setDobleMoneyBonus(100);
    currentLevel().loot().createMoney({400, 300}, 1);
    const auto frameOf = [](const auto& treasure) {
        return dynamic_cast<MovieClip&>(*treasure->children()[0]).currentFrame();
    };
    press("pause");
    wait(61);

    EXPECT_EQ(soldier->position(), (Point{600, 300}));
    EXPECT_EQ(soldier->currFrame(), 0);
    EXPECT_EQ(frameOf(all<Money>().at(0)), 0);
    EXPECT_NE(frameOf(all<CristalMoney>().at(0)), 0);
    EXPECT_FALSE(hero().skill().blocked);
}

TEST_F(LevelTest, CoinsPayByLevelWhenTouchedAndVanishWhenLeft) {
    // Each row is level, least and most. Level 8 has a real range, 22 to 27, while the other rows
    // must pay one exact sum.
    const std::tuple<int, int, int> payouts[] = {{3, 14, 14}, {8, 22, 27}, {12, 35, 35}, {17, 49, 49}};
    for (const auto& [level, least, most] : payouts) {
        startArena(level);
        hero().setBonusThoMoney(100);
        hero().setDobleMoneyBonus(100);
        currentLevel().loot().createMoney({500, 250}, 5);
        for (const auto& pickup : all<Pickup>())
            tap(pickup->position());
        waitUntil([] { return world().allMoney.objects().empty(); });
        EXPECT_THAT(currentLevel().loot().levelMoney(), testing::AllOf(testing::Ge(least), testing::Le(most))) << level;
    }

    const int money = SaveSlot(1).myMoney();
    // Dropped near the corner so that the coins have to come back within x < 690 and y < 460
    // before they rest.
    currentLevel().loot().createMoney({735, 440}, 50);
    wait(200);
    for (const auto& coin : all<Money>())
        EXPECT_TRUE(coin->x < 690 && coin->y < 460);
    wait(40);
    EXPECT_TRUE(all<Money>().empty());
    EXPECT_EQ(SaveSlot(1).myMoney(), money);
}

TEST_F(LevelTest, ACoinLeftAloneBlinksEverFasterAndGoesOnItsTwoHundredAndFirstFrame) {
    startArena(2);
    currentLevel().loot().createMoney({500, 250}, 1);
    const auto coin = all<Money>().at(0);
    const DisplayObject& look = *coin->children().front();

    // Frames count from the coin's last move.
    int resting = 0;
    std::vector<int> blinks;
    // The limit of 300 ends the loop if the coin is never removed.
    while (coin->parent() && resting < 300) {
        const Point before = coin->position();
        const bool wasVisible = look.visible;
        wait();
        // Any movement sets the count back to 0, so the bounces of the fall do not shift the blink
        // times.
        resting = coin->x == before.x && coin->y == before.y ? resting + 1 : 0;
        if (look.visible != wasVisible)
            blinks.push_back(resting);
    }
    EXPECT_EQ(resting, 201);
    // Cuts off the blinks after the 22nd. A shorter list would be padded with zeros and fail the
    // comparison, whose steps shrink from 8 frames to 6, 5 and 3.
    blinks.resize(22);
    EXPECT_THAT(blinks, ElementsAre(30, 38, 46, 54, 62, 70, 78, 84, 90, 96, 102, 108, 114, 119, 124, 129, 134, 139, 144,
                                    147, 150, 153));
}

TEST_F(LevelTest, AHundredRestartsInMidFightLeaveNothingBehind) {
    const auto censusAtBattleStart = [this] {
        // Seeded before every start, so that random choices cannot make two snapshots differ. The
        // census is returned by value, and later play does not alter the first one.
        engine::seedRandom(3);
        startBattle(14, {{{50, 300, "havi_4_0"}}});
        return engine::census;
    };
    const engine::Census first = censusAtBattleStart();
    for (int restart = 0; restart < 100; ++restart) {
        for (const std::string_view kind : waveKinds)
            spawn(kind, 290, 450);
        tap({100, 260});
        // Grows from 0 to 297 frames, so each restart interrupts the fight at a different moment.
        wait(3 * restart);
        ASSERT_EQ(censusAtBattleStart(), first) << "after restart " << restart;
    }
}

} // namespace
