// A new player's first minutes: the comic, the help pages and the skill hint.
#include <gmock/gmock.h>

#include "source/gui/Helps.h"
#include "source/gui/Komiks.h"
#include "tests/support/GameTest.h"

namespace {

// Starts each test with the comic open in slot 1 and 30 frames gone, enough for the first picture
// to be fully shown.
class ComicTest : public GameTest {
protected:
    static constexpr Point onLastPanel{480, 440};

    ComicTest() {
        world().openSlot(1);
        world().playKomiks();
        wait(30);
    }

    // Lists a picture only at full opacity, so one still fading in is left out and callers wait 30
    // frames after a tap. Needs an open comic, since at(0) throws on an empty list.
    static std::vector<std::string> picturesShown() {
        std::vector<std::string> names;
        for (const auto& child : all<Komiks>().at(0)->children()) {
            if (child->visible && child->alpha == 1)
                names.push_back(child->name);
        }
        return names;
    }
};

TEST_F(ComicTest, EachTapRevealsTheNextPictureAndThenTheKey) {
    std::vector<std::string> expected{"komiks_1_png"};
    tap({2, 2}); // The margin is no part of the comic.
    // The check comes before the tap, so round n expects n pictures: round 1 only komiks_1_png,
    // round 11 everything but btn_next, which the eleventh tap brings.
    for (const char* next : {"komiks_2_png", "komiks_3_png", "komiks_4_png", "say_1_png", "komiks_5_png", "say_2_png",
                             "say_3_png", "say_4_png", "say_5_png", "say_6_png", "btn_next"}) {
        wait(30);
        ASSERT_THAT(picturesShown(), testing::UnorderedElementsAreArray(expected));
        tap(onLastPanel);
        expected.emplace_back(next);
    }
    tap(onLastPanel);
    wait(30);
    EXPECT_THAT(picturesShown(), testing::UnorderedElementsAreArray(expected));
    EXPECT_FALSE(world().currLevel);
}

TEST_F(ComicTest, OnlyTheKeyMarksItSeenAndStartsTheFirstLevel) {
    // Eleven taps are just enough to reveal the eleven remaining items. The last one lands where
    // btn_next appears and must not count as pressing it.
    for (int i = 0; i < 11; ++i)
        tap({700, 290}); // Where the key will be.
    wait(30);
    EXPECT_FALSE(world().shopDataBase().flag("komiksIsPlay"));

    // Weak, so that the test does not keep the comic alive itself and expired() can show its
    // release.
    const std::weak_ptr comic = all<Komiks>().at(0);
    press("btn_next");
    press("btn_next");
    waitUntil([] { return world().currLevel && world().touchable; });
    EXPECT_EQ(timesPlayed("click"), 1);
    EXPECT_EQ(currentLevel().getCurrLevelId(), 1);
    EXPECT_TRUE(world().shopDataBase().flag("komiksIsPlay"));
    EXPECT_TRUE(comic.expired());
}

class HelpTest : public GameTest {
protected:
    HelpTest() { world().openSlot(1); }

    void readPages(std::initializer_list<const char*> pages) {
        waitUntil([] { return find("btn_next") != nullptr; }, 22);
        for (const char* page : pages) {
            EXPECT_TRUE(find(page)) << page;
            press("btn_next");
        }
        waitUntil([] { return all<HelpPages>().empty(); }, 10);
    }

    // Relies on updateTextEnemy() lowering the count, or the loop would never end. The closing
    // wait() gives the level a frame to react.
    void countEnemiesDownTo(int left) {
        while (currentLevel().hud().enemiesLeft() > left)
            currentLevel().hud().updateTextEnemy();
        wait();
    }
};

TEST_F(HelpTest, EachAidComesAtItsMomentAndOnlyOnce) {
    startBattle(1);
    readPages({"stage_help_1_png", "stage_help_2_png"});
    countEnemiesDownTo(23);
    EXPECT_TRUE(all<HelpPages>().empty());
    countEnemiesDownTo(22);
    readPages({"stage_help_3_png", "stage_help_4_png", "stage_help_5_png"});
    EXPECT_EQ(timesPlayed("click"), 5);

    countEnemiesDownTo(18);
    EXPECT_TRUE(all<HelpSkill>().empty());
    countEnemiesDownTo(17);
    EXPECT_FALSE(world().pause);
    // The added 1 is the frame already spent in countEnemiesDownTo(), so the hint stays for 180
    // frames, six seconds at 30 a second.
    EXPECT_EQ(1 + waitUntil([] { return all<HelpSkill>().empty(); }), 180);

    restartProgram();
    world().openSlot(1);
    startBattle(1);
    // The count passes 22 and reaches 17 again, but what was seen outlives the restart, so neither
    // aid returns.
    countEnemiesDownTo(17);
    EXPECT_TRUE(all<HelpPages>().empty());
    EXPECT_TRUE(all<HelpSkill>().empty());
}

TEST_F(HelpTest, PagesHoldTheBattleAndIgnoreOtherTouches) {
    startBattle(1);
    const auto soldier = spawn("mile_1", 300, 600);
    wait();
    const Point soldierAt = soldier->position();
    const double heroRow = hero().y;
    wait(30);
    tap({100, 350});
    press("pause");
    wait(30);
    EXPECT_TRUE(world().pause);
    EXPECT_EQ(soldier->x, soldierAt.x);

    readPages({"stage_help_1_png", "stage_help_2_png"});
    wait(5);
    EXPECT_FALSE(world().pause);
    EXPECT_LT(soldier->x, soldierAt.x);
    // The tap at y 350 made under the open pages must be dropped, not carried out once they close.
    EXPECT_EQ(hero().y, heroRow);
    steerTo(350);
    EXPECT_GT(hero().y, heroRow);
}

TEST_F(HelpTest, PagesLeftOpenComeAgainButOnlyOnTheFirstLevel) {
    startBattle(1);
    wait(30);
    // Turns one page of two, which is not enough for the help to count as read.
    press("btn_next");

    restartProgram();
    world().openSlot(1);
    startBattle(2);
    wait(90);
    EXPECT_TRUE(all<HelpPages>().empty());
    EXPECT_FALSE(world().shopDataBase().flag("help_skill"));

    startBattle(1);
    readPages({"stage_help_1_png", "stage_help_2_png"});
}

} // namespace
