/*
 * Checks the spoken lines, taunts and cards. The story texts are tested without a game, for length
 * and for being distinct. The other cases run levels frame by frame: a line is typed out, a prompt
 * follows, and a tap or a key then leads into the battle, where taunts and cards come and go on
 * fixed frame counts.
 */
#include <set>

#include "source/gui/EnemySay.h"
#include "source/gui/ShowNewUnit.h"
#include "source/gui/Story.h"
#include "source/gui/TalkPanel.h"
#include "tests/support/GameTest.h"

namespace {

class TalkTest : public GameTest {
protected:
    void startTalk(int level) {
        world().createLevel(level);
        waitUntil([] { return !all<Hero_roja>().empty(); });
    }
};

TEST(Story, EveryLineIsItsOwnAndFitsItsPanel) {
    std::set<std::string_view> lines;
    for (int level = 1; level <= 21; ++level) {
        EXPECT_LE(story::heroLine(level).size(), 75u) << level;
        lines.insert(story::heroLine(level));
    }
    for (int boss = 1; boss <= 4; ++boss) {
        EXPECT_LE(story::bossLine(boss).size(), 51u) << boss;
        lines.insert(story::bossLine(boss));
    }
    // 21 hero lines and 4 boss lines make 25 only if no two are the same.
    EXPECT_EQ(lines.size(), 25u);
    EXPECT_EQ(story::heroLine(0), story::heroLine(21));
}

TEST_F(TalkTest, TheLineIsTypedOutBeforeItCanBeClosed) {
    openVeteranSlot();
    startTalk(7);
    const std::string line = " " + std::string(story::heroLine(7));
    EXPECT_EQ(waitUntil([&] { return showsText(line.substr(0, 2)); }), 22);
    runtime().queueKeyPress();
    tap({400, 200});
    // Two characters are already up, so size - 2 remain at one a frame, and the tap has used one
    // of those frames. Neither the key nor the tap closes the panel or hurries the typing.
    EXPECT_EQ(waitUntil([&] { return showsText(line); }), std::ssize(line) - 3);
    EXPECT_FALSE(showsText("Tap to continue"));
    wait(200);
    EXPECT_TRUE(showsText("Tap to continue"));
    EXPECT_EQ(timesPlayed("typeText"), 1);

    runtime().queueKeyPress();
    tap({400, 200});
    EXPECT_FALSE(showsText("Tap to continue"));
    EXPECT_EQ(waitUntil([] { return currentLevel().inBattle(); }), 30);
    EXPECT_TRUE(all<Hero_roja>().empty());
}

TEST_F(TalkTest, AKeyClosesThePanelToo) {
    openVeteranSlot();
    startTalk(2);
    waitUntil([] { return showsText("Tap to continue"); });
    runtime().queueKeyPress();
    wait(31);
    EXPECT_TRUE(currentLevel().inBattle());
}

TEST_F(TalkTest, AboutAThirdOfTheSoldiersComeOnWithATauntThatPasses) {
    startArena(2);
    for (int count = 0; count < 100; ++count)
        spawn("mile_1", 300, 2000);
    wait(60);
    EXPECT_TRUE(all<EnemySayStart>().empty());
    wait(31);
    // Who taunts is left to chance, so 19 to 43 of the 100 are accepted.
    EXPECT_NEAR(all<EnemySayStart>().size(), 31, 12);
    wait(110 + 15);
    EXPECT_TRUE(all<EnemySayStart>().empty());
}

TEST_F(TalkTest, OnlyTheLivingGloat) {
    startArena(2);
    const auto living = spawn("havi_1", 250, 700);
    const auto dying = spawn("havi_1", 350, 700);
    hero().setDamage(1000);
    waitUntil([] { return showsText(" " + std::string(story::farewell)); });
    // He dies between the farewell and the taunts, so the living have to be picked when the taunt
    // comes and not when the hero falls.
    dying->setDamage(1000);
    wait(35);
    ASSERT_EQ(all<EnemySay>().size(), 1u);
    EXPECT_EQ(all<EnemySay>()[0]->parent(), living.get());
}

TEST_F(TalkTest, ACardLeavesAfterSevenSecondsEvenInAPause) {
    world().openSlot(1);
    startBattle(2);
    waitUntil([] { return !all<ShowNewUnit>().empty(); });
    press("pause");
    // The card's time runs on through the pause: it is still in place after 208 frames and gone 22
    // frames later.
    wait(208);
    EXPECT_EQ(all<ShowNewUnit>().at(0)->x, 490);
    wait(22);
    EXPECT_TRUE(all<ShowNewUnit>().empty());
}

} // namespace
