/*
 * Drives the main menu by named presses, taps at stage points and frame steps, then checks what is
 * on screen, what the save slots hold and what the services recorded. A test usually waits for the
 * keys to slide in, acts, and waits again before it looks. restartProgram rebuilds the game in
 * mid-test, which separates what was stored from what was merely in memory, and makes changed
 * options or service states count. Slots have to be filled before the boxes are opened, since the
 * tests read the boxes as they come up.
 */
#include "source/gui/Komiks.h"
#include "source/gui/Reel.h"
#include "source/menu/MainMenu.h"
#include "tests/support/GameTest.h"

namespace {

class MainMenuTest : public GameTest {
protected:
    // Longer than a slide needs: keys that ignore a press after 15 frames answer it after 21.
    static constexpr int slideFrames = 30;

    /// Gives a slot a player who has seen the comic.
    static void fillSlot(int number, int levelOpen, int money) {
        // Comes first because the calls after it name no slot and work on the open one. The money
        // is added to the slot's balance, so it equals the total just for a fresh slot.
        world().openSlot(number);
        world().shopDataBase().setParamsFirst("komiksIsPlay", true);
        world().saveSharedObject("levelOpen", levelOpen);
        world().addMoney(money);
    }

    // The first wait lets the menu keys arrive and the second lets the slot boxes arrive, so a
    // caller can tap a box at once.
    void openSlots() {
        wait(slideFrames);
        press("play");
        wait(slideFrames);
    }

    // Boxes stand 190 apart, so slot 2 has its title at (380, 300) and its clear button at (440,
    // 415).
    static Point titleOf(int slot) { return {190.0 * slot, 300}; }
    static Point clearButtonOf(int slot) { return {190.0 * slot + 60, 415}; }
    static bool menuIsUp() { return !all<MainMenu>().empty(); }

    /// The slot whose box shows the highlight, or 0.
    static int litSlot() {
        // The highlight is recognised by its texture. Its parent must be a SlotBox, because the
        // reference cast throws for any other type.
        const Texture highlight = World::assets().getTexture("playShodow");
        for (const auto& image : all<Image>()) {
            if (image->texture == highlight)
                return dynamic_cast<SlotBox&>(*image->parent()).number();
        }
        return 0;
    }
};

TEST_F(MainMenuTest, KeysAnswerOnlyOnceTheyHaveSlidIn) {
    wait(15);
    press("moreGames");
    EXPECT_EQ(timesViewed("MoreGames_mainMenu"), 0);
    // Brings the total to 21 frames. The single click expected below shows that the early press
    // made no sound either.
    wait(6);
    press("moreGames");
    EXPECT_EQ(timesViewed("MoreGames_mainMenu"), 1);
    EXPECT_EQ(timesPlayed("click"), 1);
}

TEST_F(MainMenuTest, CreditsClosedInMidSlideLeaveTheKeysAliveAndNothingBehind) {
    wait(slideFrames);
    const engine::Census before = engine::census;
    press("credits");
    EXPECT_TRUE(find("credits_back"));
    EXPECT_EQ(timesViewed("Credits_open"), 1);
    // Pressed without a wait, while the credits are still sliding. The trip to the slots and back
    // then proves that the keys still work and return to their places.
    press("back_cred");
    openSlots();
    ASSERT_TRUE(showsText("SAVE SLOT 3"));
    press("back");
    wait(slideFrames);
    EXPECT_EQ(find("play")->x, 577);
    EXPECT_EQ(engine::census, before);
}

TEST_F(MainMenuTest, SwitchesAreRememberedApart) {
    wait(slideFrames);
    press("sound");
    restartProgram();
    EXPECT_FALSE(world().soundOn());
    EXPECT_TRUE(world().musicOn());
    wait(slideFrames);
    // Sound goes back on and music goes off, the reverse of the state before, so a shared setting
    // would fail one of the two halves.
    press("sound");
    press("music");
    EXPECT_TRUE(world().soundOn());
    EXPECT_FALSE(world().musicOn());
}

TEST_F(MainMenuTest, BoxesSumTheirSlotsUp) {
    // levelOpen is one past the levels won: 4 gives 3/20 and 21 gives 20 / 20. Slot 2 stays
    // unfilled to supply "New Game".
    fillSlot(1, 4, 120);
    fillSlot(3, 21, 9000);
    openSlots();
    for (const char* text : {"LEVELS: 3/20", "MONEY: 120", "New Game", "LEVELS: 20 / 20", "MONEY: 9000"})
        EXPECT_TRUE(showsText(text)) << text;
}

TEST_F(MainMenuTest, ClearingAsksFirstAndTouchesOneSlot) {
    // Each slot gets its own number as money, so "MONEY: 2" can come from slot 2 alone.
    for (const int slot : {1, 2, 3})
        fillSlot(slot, 5, slot);
    openSlots();
    tap(clearButtonOf(1));
    press("no_clear");
    EXPECT_FALSE(showsText("Clear Save Slot ?"));

    tap(clearButtonOf(1));
    // Asking on box 2 while box 1 still asks moves the question, so the later yes must clear slot
    // 2 and spare slot 1.
    tap(clearButtonOf(2));
    tap(titleOf(2));
    EXPECT_TRUE(world().touchable) << "the box that asks cannot be chosen";
    press("yes_clear");
    EXPECT_TRUE(showsText("New Game"));
    EXPECT_FALSE(showsText("MONEY: 2"));

    // Restarted so that the slots are read back from storage.
    restartProgram();
    EXPECT_TRUE(SaveSlot(1).isCreated());
    EXPECT_FALSE(SaveSlot(2).isCreated());
    EXPECT_TRUE(SaveSlot(3).isCreated());
}

TEST_F(MainMenuTest, HighlightFollowsThePointer) {
    fillSlot(2, 2, 0);
    openSlots();
    // Walks from box to box, over a clear button and out to an empty corner; both of the latter
    // must put the light out.
    const std::pair<Point, int> path[] = {
        {titleOf(1), 1}, {titleOf(2), 2}, {clearButtonOf(2), 0}, {titleOf(3), 3}, {{20, 20}, 0}};
    for (const auto& [at, slot] : path) {
        touch(TouchPhase::hover, at);
        EXPECT_EQ(litSlot(), slot);
    }
    // From here box 2 is asking its question, and its title must not light up under the pointer.
    tap(clearButtonOf(2));
    touch(TouchPhase::hover, titleOf(2));
    EXPECT_EQ(litSlot(), 0);
}

TEST_F(MainMenuTest, ASlotLeadsToWhereItsPlayerHasGot) {
    fillSlot(1, 1, 700);
    fillSlot(2, 7, 40);
    // Restarts each time, so every choice begins at the menu, and waits until the world takes
    // touches again before the result is read.
    const auto choose = [this](int slot) {
        restartProgram();
        openSlots();
        tap(titleOf(slot));
        waitUntil([] { return world().touchable; });
        EXPECT_FALSE(menuIsUp());
    };
    // Slot 1 has no level won and goes straight into level 1, slot 2 comes to a place without a
    // level, and the unused slot 3 gets the comic with no money left over from the others.
    choose(1);
    EXPECT_EQ(currentLevel().getCurrLevelId(), 1);
    EXPECT_EQ(world().myMoney, 700);

    choose(2);
    EXPECT_FALSE(world().currLevel);
    EXPECT_EQ(world().levelOpen, 7);

    choose(3);
    EXPECT_EQ(all<Komiks>().size(), 1u);
    EXPECT_EQ(world().myMoney, 0);
}

TEST_F(MainMenuTest, TwoFingersChooseOneSlot) {
    openSlots();
    // Both fingers go down before either is lifted, and everything is queued before the next frame
    // step, so the two choices compete directly. The first finger's slot wins.
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
        runtime().queueTouch(0, phase, titleOf(1));
        runtime().queueTouch(1, phase, titleOf(2));
    }
    wait(slideFrames);
    EXPECT_TRUE(SaveSlot(1).isCreated());
    EXPECT_FALSE(SaveSlot(2).isCreated());
}

TEST_F(MainMenuTest, AFingerLeftOnAKeyLosesItWhenItSlidesAway) {
    wait(slideFrames);
    // The point is taken before the key slides off, so finger 1 is released where the key used to
    // be.
    const Point credits = find("credits")->stageBounds().centre();
    touch(TouchPhase::began, credits, 1);
    openSlots();
    touch(TouchPhase::ended, credits, 1);
    EXPECT_FALSE(find("credits_back"));
}

TEST_F(MainMenuTest, RewardButtonIsRenewedOnlyByAPress) {
    EXPECT_FALSE(find("rewardButton"));
    services->status = "ButtonBadge";
    restartProgram();
    const auto shows = [](const char* logo) {
        return dynamic_cast<Image&>(*find("rewardButton")).texture == World::assets().getPicture(logo);
    };
    services->status = "ButtonWarning";
    // The signal alone must leave the old picture in place; the press that follows is what fetches
    // the new state.
    services->statusChanged.emit();
    EXPECT_TRUE(shows("reward_logo_badge_png"));
    press("rewardButton");
    EXPECT_TRUE(shows("reward_logo_warning_png"));

    services->status = "Gone";
    press("rewardButton");
    EXPECT_FALSE(find("rewardButton"));
    EXPECT_EQ(services->rewardPresses, 2);
    EXPECT_EQ(timesPlayed("click"), 0);
}

TEST_F(MainMenuTest, TheReelPaysOnlyWhenWatchedThrough) {
    // With no video service the game plays its own Reel. The option counts from the restart on.
    options.services.videoAds = nullptr;
    restartProgram();
    wait(slideFrames);
    const engine::Census before = engine::census;
    int paid = 0;

    world().services().showRewardedVideo([&paid] { ++paid; });
    press("credits");
    EXPECT_FALSE(find("credits_back")) << "the reel covers the game";
    // Just short of the 150 frames the reel takes, so the close comes before the payment is
    // earned.
    wait(140);
    press("reel_close");
    wait(slideFrames);
    EXPECT_EQ(paid, 0);
    ASSERT_TRUE(world().services().videoReadyOrNot());

    world().services().showRewardedVideo([&paid] { ++paid; });
    runtime().sendToBackground();
    // Twice the reel's length passes in the background, yet the full 150 frames are still to run
    // afterwards.
    wait(300);
    runtime().bringToForeground();
    EXPECT_EQ(waitUntil([] { return all<Reel>().empty(); }), 150);
    wait(slideFrames);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(engine::census, before);
}

} // namespace
