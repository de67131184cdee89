/*
 * Tests which sounds get a channel and what the handle of an ended sound may still do, with SDL's
 * dummy driver in place of a sound card.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "device/desktop/MixerAudio.h"
#include "device/native/BuiltInAssets.h"

namespace device {
namespace {

const engine::SoundRequest music{.asset = "shop_music", .music = true, .loop = true};
const engine::SoundRequest click{.asset = "click_sou"};

class Mixing : public testing::Test {
protected:
    ~Mixing() override {
        // The audio has to close while SDL still runs; left to the member's own destruction it
        // would go after SDL_Quit.
        _audio.reset();
        SDL_Quit();
    }

    MixerAudio& openOn(const char* driver) {
        // On a desktop SDL would join the message bus, whose library leaks enough to fail the sanitizer.
        SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return _audio.emplace(builtInAssets());
    }

private:
    std::optional<MixerAudio> _audio;
};

TEST_F(Mixing, EffectsNeverTakeTheMusicsChannelAndOldChannelsAreHarmless) {
    MixerAudio& audio = openOn("dummy");
    const auto ended = audio.play(click).value();
    while (audio.isPlaying(ended))
        SDL_Delay(5);

    const engine::SoundRequest endless{.asset = click.asset, .loop = true};
    const auto successor = audio.play(endless).value();
    // Looping effects don't end by themselves, so this fills every channel that effects may have.
    // The music must still get one afterwards.
    while (audio.play(endless)) {
    }
    const auto track = audio.play(music).value();
    // The successor may have got the ended sound's channel, so this stop must not reach it.
    audio.stop(ended);
    EXPECT_TRUE(audio.isPlaying(successor));

    audio.suspend();
    audio.resume();
    EXPECT_TRUE(audio.isPlaying(track));
    EXPECT_FALSE(audio.isPlaying(successor));
    audio.stop(track);
    EXPECT_FALSE(audio.isPlaying(track));
}

TEST_F(Mixing, WithNoSoundCardNothingGetsAChannel) {
    MixerAudio& audio = openOn("none");
    EXPECT_FALSE(audio.play(music));
    EXPECT_FALSE(audio.play(click));
}

} // namespace
} // namespace device
