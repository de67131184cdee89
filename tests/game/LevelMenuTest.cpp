/*
 * Drives the pause, victory and defeat screens by pressing their buttons, and checks what each
 * choice does to the battle, the saved money and stars, the adverts and the objects left alive.
 * Helpers wait until a menu accepts touches before pressing, because a button can exist earlier
 * than that. Leaving a level then runs through a fade during which the world is untouchable, so
 * waitForFade() must directly follow the press.
 */
#include "source/gui/BackSetka.h"
#include "source/gui/ShowNewUnit.h"
#include "source/level/GameMenu.h"
#include "source/level/WinMenu.h"
#include "tests/support/GameTest.h"

namespace {

class LevelMenuTest : public GameTest {
protected:
    void waitForButton(std::string_view name) {
        waitUntil([name] { return find(name) && find(name)->parent()->touchable; });
    }

    void chooseInPause(std::string_view choice) {
        press("pause");
        waitForButton(choice);
        press(choice);
    }

    // Fails if no fade has begun. ASSERT_FALSE leaves only this helper, so the calling test still
    // goes on.
    void waitForFade() {
        ASSERT_FALSE(world().touchable);
        waitUntil([] { return world().touchable; });
    }

    /// Wins a level that has no soldiers; the 2.5 s before the victory screen have just begun.
    void win(int level, int damageTaken = 0) {
        startBattle(level, std::vector<WaveEntry>{});
        // Damage has to land before the win, because the stars depend on the health left.
        hero().setDamage(damageTaken);
        waitUntil([] { return currentLevel().win(); });
    }

    // The button becomes touchable before the stars are counted, and the 30 further frames let the
    // count finish.
    void waitForStars() {
        waitForButton("next");
        wait(30);
    }

    // The named object must be on the stage and be a TextField, or the cast throws.
    static std::string textOf(std::string_view name) { return dynamic_cast<TextField&>(*find(name)).text; }
};

TEST_F(LevelMenuTest, ReturnResumesTheBattleASecondLater) {
    startArena(2);
    const auto soldier = spawn("mile_1", 300);
    press("pause");
    const double stoodAt = soldier->x;
    waitForButton("return");
    EXPECT_FALSE(find("quit")) << "the slot has won nothing";
    press("moreGames");
    press("moreGames");
    EXPECT_EQ(timesViewed("MoreGames_gamesMenu"), 2);

    press("return");
    // 30 frames are one second. The soldier's first change of x marks the moment the battle runs
    // again.
    EXPECT_EQ(waitUntil([&] { return soldier->x != stoodAt; }), 30);
    EXPECT_TRUE(find("pause"));
    EXPECT_TRUE(all<GameMenu>().empty());
}

TEST_F(LevelMenuTest, TheMeshCreepsThroughAPauseAndFadesBeforeItGoes) {
    startArena(2);
    EXPECT_TRUE(all<BackSetka>().empty());
    EXPECT_FALSE(find("paloski_1") || find("paloski_2"));
    press("pause");
    const auto mesh = all<BackSetka>().at(0);
    EXPECT_EQ(mesh->y, -40);
    // The mesh moves half a unit a frame, from -40 to 0 in 80 frames, and jumps back on the next.
    wait(80);
    EXPECT_EQ(mesh->y, 0);
    wait();
    EXPECT_EQ(mesh->y, -40);
    press("return");
    // The added 1 stands for the frame used by the press. Holding the mesh in a variable keeps it
    // valid after it leaves the stage.
    EXPECT_EQ(1 + waitUntil([&] { return !mesh->parent(); }), 15);
}

TEST_F(LevelMenuTest, LeavingWithCardsShotsAndTimersInFlightLeavesNothingBehind) {
    for (const char* choice : {"restart", "quit"}) {
        // Starts afresh for each choice, because a restart leaves a running level behind and a
        // quit does not, so their counts differ.
        std::optional<engine::Census> afterFirst;
        for (const int framesOfBattle : {0, 25, 100, 170}) {
            // Emptying the storage gives each round the same starting save, which the comparison
            // of object counts depends on.
            restartProgram([this] { storage = {}; });
            world().openSlot(1);
            world().shopDataBase().setParamsFirst("help_shop", true);
            world().levelOpen = 3;
            startBattle(2);
            tap({100, 250});
            spawn("dist_1", 283, 420);
            spawn("havi_1", 320, 600);
            wait(framesOfBattle);
            ASSERT_FALSE(all<ShowNewUnit>().empty());

            const std::weak_ptr<BaseLevel> left = world().currLevel;
            chooseInPause(choice);
            waitForFade();
            // Long enough for timers started in the old battle to run out, so one that still held
            // the level would be noticed.
            wait(300);
            EXPECT_TRUE(left.expired());
            EXPECT_EQ(world().currLevel != nullptr, choice == std::string("restart"));
            // The first round has nothing to compare with, so value_or() sets the census against
            // itself. Later rounds must match that first result.
            EXPECT_EQ(engine::census, afterFirst.value_or(engine::census)) << choice << " after " << framesOfBattle;
            afterFirst = engine::census;
        }
    }
}

TEST_F(LevelMenuTest, APauseJustAfterAWinNeverStrandsThePlayer) {
    openVeteranSlot();
    world().levelOpen = 4;
    // From a choice made well before the win timer fires to one tried when the victory panel has covered the menu.
    for (const char* choice : {"return", "moreGames", "restart", "quit"}) {
        // The win timer takes 75 frames, so a pause at 73 comes just before it. Hesitating 8 or 90
        // frames more moves the choice to around or well past the moment the victory screen opens.
        for (const auto& [pauseAt, hesitation] : {std::pair{0, 0}, {30, 0}, {40, 0}, {73, 0}, {73, 8}, {73, 90}}) {
            SCOPED_TRACE(testing::Message() << choice << ", paused at " << pauseAt << ", " << hesitation << " late");
            win(3);
            // Holding the old level also keeps its address from being reused, so the comparison
            // below cannot mistake a new level for it.
            const auto won = world().currLevel;
            wait(pauseAt);
            press("pause");
            waitForButton(choice);
            wait(hesitation);
            // Cleared so that only pages opened by this one press are counted.
            services->pages.clear();
            press(choice);
            EXPECT_LE(services->pages.size(), 1u) << "both menus answered";
            wait(150);
            // The level is unchanged if the choice did not leave it. The victory screen must then
            // be in charge, with the battle stopped and "next" leading out.
            if (world().currLevel == won) {
                EXPECT_FALSE(world().enterFrame.isHeardBy(world())) << "the battle runs under the victory screen";
                press("next");
                waitForFade();
                EXPECT_FALSE(world().currLevel);
            }
            EXPECT_TRUE(world().touchable);
            EXPECT_TRUE(all<LevelMenu>().empty());
        }
    }
}

TEST_F(LevelMenuTest, EachStarIsPaidOnce) {
    struct Win {
        int level;
        int damageTaken;
        std::array<const char*, 3> lines;
        int paid;
        int record;
    };
    // Order matters, since the rows share one save. Level 2 first earns one star for 100, then the
    // two missing ones for 200, and a later one-star win pays nothing and leaves the record at 3.
    const Win wins[] = {
        {2, 150, {"$ 100", " ", " "}, 100, 1},  {2, 0, {"Done", "$ 100", "$ 100"}, 200, 3},
        {2, 150, {"Done", " ", " "}, 0, 3},     {8, 100, {"$ 300", "$ 300", " "}, 600, 2},
        {13, 150, {"$ 800", " ", " "}, 800, 1}, {19, 0, {"$ 1500", "$ 1500", "$ 1500"}, 4500, 3},
    };
    for (const Win& each : wins) {
        SCOPED_TRACE(testing::Message() << "level " << each.level << " for " << each.paid);
        win(each.level, each.damageTaken);
        currentLevel().loot().setMoney(7);
        const int levelMoney = currentLevel().loot().levelMoney();
        // Read after setMoney(), so the difference checked below is the star pay alone.
        const int before = world().myMoney;
        waitForStars();
        EXPECT_EQ(textOf("survCost"), each.lines[0]);
        EXPECT_EQ(textOf("more40Cost"), each.lines[1]);
        EXPECT_EQ(textOf("more70Cost"), each.lines[2]);
        EXPECT_EQ(textOf("totalCost"), "$ " + std::to_string(levelMoney + each.paid));
        // Read through a new SaveSlot, which shows that the pay reached the save and not just the
        // running world.
        EXPECT_EQ(SaveSlot(1).myMoney(), before + each.paid);
        EXPECT_EQ(world().shopDataBase().stars(each.level), each.record);
    }
}

TEST_F(LevelMenuTest, AStarCountThatIsCutShortKeepsWhatItPaidFor) {
    win(2);
    // Stops as soon as the first star's pay is shown, though an unhurt win earns three. Each star
    // must therefore be saved as it is counted, not at the end.
    waitUntil([] { return showsText("$ 100"); });
    restartProgram();
    world().openSlot(1);
    EXPECT_EQ(world().myMoney, 100);
    EXPECT_EQ(world().shopDataBase().stars(2), 1);
}

TEST_F(LevelMenuTest, NextWaitsForTheCountAndShowsAnAdvertAfterSomeLevels) {
    services->interstitialReady = true;
    // The advert counter is never reset, so level 4, which adds none, comes before level 3, which
    // adds one.
    for (const auto& [level, adverts] : {std::pair{4, 0}, {3, 1}}) {
        win(level);
        waitForButton("next");
        // Pressed before the count has finished, it must do nothing: the world stays touchable
        // because no fade begins.
        press("next");
        EXPECT_TRUE(world().touchable);
        waitForStars();
        EXPECT_TRUE(services->bannerUp);
        press("next");
        waitForFade();
        EXPECT_FALSE(world().currLevel);
        EXPECT_FALSE(services->bannerUp);
        EXPECT_EQ(services->interstitialsShown, adverts);
    }
}

TEST_F(LevelMenuTest, DefeatPlaysTheFarewellAndThenOffersAnotherTry) {
    services->interstitialReady = true;
    startArena(2);
    const auto soldier = spawn("mile_1", 300, 700);
    hero().setDamage(1000);
    EXPECT_TRUE(services->bannerUp);
    // The scene's first frame is the one on which its half-second timer fires.
    EXPECT_EQ(waitUntil([] { return find("restart"); }), 14 + 159);
    // The farewell has carried him from x 115 to -125, past the left edge, and the negative scale
    // shows him mirrored.
    EXPECT_EQ(hero().x, 115 - 240);
    EXPECT_EQ(hero().scaleX, -1);
    EXPECT_EQ(soldier->animName(), "idle");
    EXPECT_EQ(textOf("totalCost"), "$ 200") << "the reward for a first defeat";

    waitForButton("restart");
    press("restart");
    waitForFade();
    EXPECT_EQ(currentLevel().getCurrLevelId(), 2);
    EXPECT_EQ(hero().HP(), hero().maxHP());
    EXPECT_FALSE(services->bannerUp);
    // An advert was ready, yet trying again must not show one.
    EXPECT_EQ(services->interstitialsShown, 0);
}

TEST_F(LevelMenuTest, SomeQuitsAfterADefeatShowAnAdvert) {
    services->interstitialReady = true;
    for (int defeat = 0; defeat < 40; ++defeat) {
        startArena(2);
        hero().setDamage(1000);
        waitForButton("quit");
        press("quit");
        waitForFade();
        ASSERT_FALSE(world().currLevel);
    }
    // Twelve in 40 is a share of 0.3. The draws are random, so anything from 5 to 19 passes.
    EXPECT_NEAR(services->interstitialsShown, 12, 7);
}

} // namespace
