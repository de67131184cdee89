/*
 * Checks what happens on which frame: the order of work within a frame, movie clips, tweens,
 * timers and the pacing of frames against the screen's refresh. The fixture's tests step the
 * runtime with runFrames() at thirty frames a second and compare strings or counters that
 * listeners have filled. The pacing test needs no runtime and feeds a FramePacer with computed
 * times.
 */
#include "EngineTest.h"
#include "engine/display/MovieClip.h"
#include "engine/runtime/FramePacer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Timing : public EngineTest {
protected:
    std::shared_ptr<MovieClip> playingClip(int frames, int rate) {
        auto clip = stage.add<MovieClip>(std::make_shared<std::vector<Texture>>(frames, blankTexture(10, 10)), rate);
        clip->complete.listen(owner, [this] { ++completions; });
        clip->play();
        return clip;
    }

    // Reads the frame number after each step. One digit a step is enough, as the clips passed here
    // have fewer than ten frames.
    std::string framesShown(const MovieClip& clip, int count) {
        std::string shown;
        for (; count > 0; --count) {
            runFrames(1);
            shown += std::to_string(clip.currentFrame());
        }
        return shown;
    }

    int completions = 0;
};

TEST_F(Timing, AFrameRunsTimersTouchesTheFrameEventAndTheSchedulerInThatOrder) {
    std::string order;
    const auto image = stage.add<Image>(blankTexture(10, 10));
    // The four listeners are added in the reverse of the expected order, so the result cannot come
    // from the order of adding.
    image->tween(0).onComplete(owner, [&] { order += "scheduler"; });
    image->enterFrame.listen(owner, [&] { order += "frame "; });
    image->touched.listen(owner, [&](const TouchEvent&) { order += "touch "; });
    runtime.queueTouch(0, TouchPhase::began, {1, 1});
    after(0ms, owner, [&] { order += "timer "; });
    runFrames(1);
    EXPECT_EQ(order, "timer touch frame scheduler");
}

TEST_F(Timing, TheFrameEventReachesTheStageInTheOrderOfItsTreeAndNothingOffIt) {
    std::string order;
    const auto first = stage.add<Sprite>();
    const auto inner = first->add<Image>(blankTexture(10, 10));
    const auto second = stage.add<Sprite>();
    const auto offStage = std::make_shared<Sprite>();
    const auto listen = [this, &order](DisplayObject& object, std::string name) {
        object.enterFrame.listen(owner, [&order, name = std::move(name)] { order += name; });
    };
    listen(*second, "second ");
    listen(*offStage, "off ");
    listen(*inner, "inner ");
    listen(*first, "first ");
    runFrames(1);
    EXPECT_EQ(order, "first inner second ");

    order.clear();
    // Moving second to the front puts it first in the next frame's order, and inner falls silent
    // once it is removed.
    stage.addChildAt(second, 0);
    first->removeChild(*inner);
    runFrames(1);
    EXPECT_EQ(order, "second first ");
}

TEST_F(Timing, AClipAtTheFrameRateNeverDrifts) {
    const auto clip = playingClip(7, 30);
    for (int frame = 1; frame <= 70000; ++frame) {
        runFrames(1);
        ASSERT_EQ(clip->currentFrame(), frame % 7);
    }
    // 70,000 frames divided by 7 a pass make 10,000 passes.
    EXPECT_EQ(completions, 10000);
}

TEST_F(Timing, ClipsKeepTheirOwnRatesAndDurations) {
    // At 60 the clip moves two frames a step: 2, 4, then 6, 8 and 10 wrap to 1, 3 and 0. At 20 it
    // moves two thirds of a frame, so 2 shows twice.
    EXPECT_EQ(framesShown(*playingClip(5, 60), 5), "24130");
    EXPECT_EQ(framesShown(*playingClip(5, 20), 6), "012234");

    // The earlier clips loop and would go on adding to the counter.
    stage.removeChildren();
    completions = 0;
    const auto once = playingClip(4, 30);
    once->loop = false;
    once->setFrameDuration(1, 100ms);
    // 100 ms are three frames, hence three 1s. The last frame then stays, and completion is
    // reported once.
    EXPECT_EQ(framesShown(*once, 8), "11123333");
    EXPECT_EQ(completions, 1);
}

TEST_F(Timing, ATweenEndsExactlyOnItsValueAndItsFrame) {
    for (const Ease easing :
         {Ease::linear, Ease::easeIn, Ease::easeOut, Ease::easeInBack, Ease::easeOutBack, Ease::easeOutElastic}) {
        const auto sprite = stage.add<Sprite>();
        bool done = false;
        sprite->tween(0.3, easing).moveTo({0.7, -90}).onComplete(owner, [&] { done = true; });
        // 0.3 s are nine frames, so the eighth must still be short of the end. The wide margin
        // below leaves room for easings that overshoot.
        runFrames(8);
        EXPECT_FALSE(done);
        EXPECT_NEAR(sprite->y, -90, 45);
        runFrames(1);
        EXPECT_TRUE(done);
        EXPECT_EQ(sprite->position(), (Point{0.7, -90}));
    }
}

TEST_F(Timing, ATweenMayPurgeTheSchedulerAndStartAnother) {
    const auto sprite = stage.add<Sprite>();
    sprite->tween(0).onComplete(owner, [&] {
        runtime.scheduler().purge();
        sprite->tween(0.1).moveTo({30, 0});
    });
    sprite->tween(0).fadeTo(0);
    runFrames(2);
    // The purge drops the fade before it acts. The new tween takes three frames to reach 30 and
    // first moves in the second frame, hence 10.
    EXPECT_EQ(sprite->alpha, 1);
    EXPECT_DOUBLE_EQ(sprite->x, 10);
}

TEST_F(Timing, TimersFireWhenDueAndThoseDueInTheBackgroundFireInOrderAfterIt) {
    std::string fired;
    after(2s, owner, [&] { fired += 'c'; });
    after(1s, owner, [&] { fired += 'b'; });
    after(300ms, owner, [&] { fired += 'a'; });
    runFrames(8);
    EXPECT_EQ(fired, "");
    runFrames(1);
    EXPECT_EQ(fired, "a");
    runtime.sendToBackground();
    // These frames last over three seconds, so both remaining timers fall due in the background.
    // They then fire by due time, although the later one was added first.
    runFrames(100);
    EXPECT_EQ(fired, "a");
    runtime.bringToForeground();
    runFrames(1);
    EXPECT_EQ(fired, "abc");
}

TEST(FramePacing, GivesThirtyFramesASecondAtAnyRefreshRateAndMakesUpNoLostTime) {
    for (const int refreshRate : {30, 50, 60, 75, 90, 120, 144, 240}) {
        FramePacer pacer(21ms);
        const auto framesInTenSeconds = [&](Time start) {
            int frames = 0;
            for (int refresh = 0; refresh < 10 * refreshRate; ++refresh)
                frames += pacer.takeFrame(start + Time(1s) * refresh / refreshRate);
            return frames;
        };
        EXPECT_NEAR(framesInTenSeconds(0s), 300, 1) << refreshRate;
        // Two seconds lie between the runs; making them up would add some sixty frames.
        EXPECT_NEAR(framesInTenSeconds(12s), 300, 1) << refreshRate;
    }
}

} // namespace
} // namespace engine
