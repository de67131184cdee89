#include "source/StartEngine.h"

#include "engine/services/OfflineServices.h"
#include "source/World.h"
#include "source/gui/Reel.h"

namespace {

engine::Services withStandIns(const engine::Services& given) {
    // The full offline set is built first, and the members not chosen are released on return. No
    // pointer to the Reel is kept here, so whatever keeps it alive is arranged in init().
    const engine::Services offline =
        engine::offlineServices([](const auto& onEnded) { std::make_shared<Reel>()->init(onEnded); });
    return {given.tracker ? given.tracker : offline.tracker, given.bannerAds ? given.bannerAds : offline.bannerAds,
            given.videoAds ? given.videoAds : offline.videoAds,
            given.playRewards ? given.playRewards : offline.playRewards};
}

} // namespace

StartEngine::StartEngine(engine::Device& device, const StartOptions& options)
    : _runtime(device, {fieldWidth, fieldHeight}) {
    engineStart(options);
}

void StartEngine::engineStart(const StartOptions& options) {
    _runtime.stage().add<World>(withStandIns(options.services), options.editor);
}
