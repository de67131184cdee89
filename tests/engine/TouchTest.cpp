/*
 * Queues finger touches and checks which display object receives them, from hit testing through to
 * the end of a touch. A listener on the stage writes down each event that bubbles up to it, and
 * send() runs one frame and hands over that record, emptying it. An empty string therefore means
 * that nothing reached the stage. A target is chosen when a finger goes down and kept until it
 * stops answering.
 */
#include <numbers>
#include <utility>

#include "EngineTest.h"
#include "engine/display/Button.h"

namespace engine {
namespace {

using enum TouchPhase;

class Touches : public EngineTest {
protected:
    Touches() {
        stage.touched.listen(owner, [this](const TouchEvent& event) {
            // The phase's numeric value picks the sign, so this string has to follow the order of
            // the enumerators.
            heard += std::string(1, "~v>.^"[static_cast<int>(event.touch.phase)]) + event.targetName() + " ";
            fingersDown = event.touches.size();
        });
    }

    static std::shared_ptr<Image> box(Sprite& parent, const std::string& name, Point at = {}) {
        auto image = parent.add<Image>(blankTexture(100, 100), at);
        image->name = name;
        return image;
    }

    /// What reaches the stage in the next frame: v began, > moved, ^ ended, ~ hover, each with its target.
    std::string send(std::initializer_list<Touch> touches) {
        for (const Touch& touch : touches)
            runtime.queueTouch(touch.finger, touch.phase, touch.position);
        runFrames(1);
        return std::exchange(heard, "");
    }

    std::string tap(Point at) { return send({{0, began, at}, {0, ended, at}}); }

    std::string heard;
    size_t fingersDown = 0;
};

TEST_F(Touches, DoNotReachWhatHasSlidOffTheScreen) {
    box(stage, "parked", {700, 0});
    EXPECT_EQ(tap({739, 50}), "vparked ^parked ");
    // The image reaches to x = 800, yet a tap at 740 misses it.
    EXPECT_EQ(tap({740, 50}), "");
}

TEST_F(Touches, LoseATargetThatStopsAnsweringEvenForAWhile) {
    box(stage, "ground");
    const auto key = box(stage, "key");
    send({{0, began, {50, 50}}});
    key->touchable = false;
    runFrames(1);
    // A finger keeps its target even when it is no longer over it. Moved away and touchable again,
    // the key would still get the end if the frame in between had not dropped it.
    key->x = 800;
    key->touchable = true;
    EXPECT_EQ(send({{0, ended, {50, 50}}}), "^ground ");
}

TEST_F(Touches, GoToTheTopmostVisibleTouchableObject) {
    box(stage, "low");
    const auto group = stage.add<Sprite>();
    const auto high = box(*group, "high");
    // Full transparency does not stop touches; being invisible does.
    high->alpha = 0;
    EXPECT_EQ(tap({50, 50}), "vhigh ^high ");
    high->visible = false;
    EXPECT_EQ(tap({50, 50}), "vlow ^low ");
    high->visible = true;
    group->touchable = false;
    EXPECT_EQ(tap({50, 50}), "vlow ^low ");
    EXPECT_EQ(tap({150, 50}), "");
}

TEST_F(Touches, FollowScaleRotationAndPivot) {
    const auto turned = box(stage, "turned", {300, 200});
    turned->pivot = {0, 50};
    turned->scaleX = 2;
    turned->rotation = std::numbers::pi / 2;
    // Turned about its pivot and doubled in length, the image covers x 250 to 350 and y 200 to
    // 400. Unturned, it would have covered the second point instead.
    EXPECT_EQ(tap({260, 390}), "vturned ^turned ");
    EXPECT_EQ(tap({390, 210}), "");
}

TEST_F(Touches, EachFingerKeepsItsTargetUntilThatLeavesTheDisplay) {
    const auto left = box(stage, "left");
    box(stage, "right", {200, 0});
    EXPECT_EQ(send({{1, began, {50, 50}}, {2, began, {250, 50}}, {1, moved, {250, 50}}}), "vleft vright >left ");
    EXPECT_EQ(fingersDown, 2U);
    left->removeFromParent();
    // Finger 1 has lost its target and gets the object beneath it. Finger 2 ends far outside its
    // own target and still keeps it.
    EXPECT_EQ(send({{2, ended, {0, 0}}, {1, ended, {250, 50}}}), "^right ^right ");
    // The finger that is ending still counts in its own event.
    EXPECT_EQ(fingersDown, 1U);
}

TEST_F(Touches, BubbleUpFromATargetThatRemovesItself) {
    Image& image = *box(*stage.add<Sprite>(), "gone");
    // The parent goes in the middle of the event, which must still reach the stage. The end of the
    // tap then finds no target.
    image.touched.listen(image, [&image](const TouchEvent&) { image.parent()->removeAndDispose(); });
    EXPECT_EQ(tap({50, 50}), "vgone ");
}

TEST_F(Touches, AButtonIsItsOwnTargetAndIsLetGoInTheBackground) {
    const auto button = stage.add<Button>(blankTexture(100, 100));
    button->name = "key";
    const DisplayObject& face = *button->children().front();
    EXPECT_EQ(send({{0, hover, {1, 1}}, {0, began, {1, 1}}}), "~key vkey ");
    EXPECT_LT(face.scaleX, 1);

    runtime.sendToBackground();
    EXPECT_EQ(tap({1, 1}), "");
    runtime.bringToForeground();
    // The press was let go in the background, so this late end belongs to nothing.
    EXPECT_EQ(send({{0, ended, {1, 1}}}), "");
    EXPECT_EQ(face.scaleX, 1);
}

} // namespace
} // namespace engine
