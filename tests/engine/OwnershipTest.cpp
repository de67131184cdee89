/*
 * Tests that callbacks and display objects end with their owners. Signals, tweens and timers are
 * armed with an owner, the owner is dropped or disposed of, and then events or frames show who is
 * still called and what is still alive.
 */
#include "EngineTest.h"
#include "engine/display/MovieClip.h"

namespace engine {
namespace {

using Ownership = EngineTest;

TEST_F(Ownership, ListenersChangedDuringAnEventTakeEffectInOrder) {
    Signal<> signal;
    Owner removed;
    Owner added;
    std::string heard;
    signal.listen(owner, [&] {
        heard += 'a';
        signal.stopListening(removed);
        signal.listen(added, [&] { heard += 'c'; });
    });
    signal.listen(owner, [&] { heard += '!'; });
    signal.listen(removed, [&] { heard += 'b'; });
    signal.emit();
    signal.emit();
    // The second listener of the same owner is never heard. The first emit gives a alone, as b is
    // gone and c joins too late; the second gives a and then c.
    EXPECT_EQ(heard, "aac");
}

TEST_F(Ownership, AnObjectThatRemovesItselfLivesToTheEndOfTheCall) {
    using Arm = std::function<void(Sprite&, std::function<void()>)>;
    const Arm ways[] = {
        [](Sprite& self, auto call) { self.enterFrame.listen(self, call); },
        [](Sprite& self, auto call) { after(Time::zero(), self, call); },
        [](Sprite& self, auto call) { self.tween(0).onComplete(self, call); },
    };
    for (const Arm& arm : ways) {
        const std::weak_ptr<Sprite> watched = stage.add<Sprite>();
        bool aliveAfterRemoval = false;
        // The callback holds a bare pointer, so that it doesn't itself keep the sprite alive and
        // hide an early destruction.
        arm(*watched.lock(), [&, self = watched.lock().get()] {
            self->removeAndDispose();
            aliveAfterRemoval = !watched.expired();
        });
        runFrames(1);
        EXPECT_TRUE(aliveAfterRemoval);
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(Ownership, DisposingATreeEndsAllThatBelongsToItThoughItIsStillHeld) {
    const Census before = census;
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    {
        const auto screen = stage.add<Sprite>();
        const auto clip = screen->add<MovieClip>(std::make_shared<std::vector<Texture>>(2, blankTexture(1, 1)));
        clip->play();
        clip->complete.listen(owner, count);
        clip->tween(0.1).fadeTo(0).onComplete(owner, count);
        stage.enterFrame.listen(*clip, count);
        after(frameTime, *clip, count);

        screen->removeAndDispose();
        screen->removeAndDispose();
        // Arming a timer on a clip that is already disposed of must not bring a call either.
        after(frameTime, *clip, count);
        runFrames(10);
        EXPECT_EQ(clip->parent(), nullptr);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(census, before);
}

TEST_F(Ownership, AChildHasOneParentAndMayOutliveIt) {
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    const auto child = first->add<Sprite>();
    second->addChild(child);
    EXPECT_TRUE(first->children().empty());
    // The child has already moved, so its former parent must leave it alone.
    first->removeChild(*child);
    EXPECT_EQ(child->parent(), second.get());
    second.reset();
    EXPECT_EQ(child->parent(), nullptr);
}

} // namespace
} // namespace engine
