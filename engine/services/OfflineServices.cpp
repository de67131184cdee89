/*
 * Supplies the four services without any outside connection. The tracker logs, the banner and
 * play-reward classes do nothing, and ReelAds plays a reel through the given function in place of
 * a rewarded video. ReelAds sends its notices through a timer, so listeners hear them after the
 * call that caused them has returned.
 */
#include "engine/services/OfflineServices.h"

#include <utility>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

class LoggingTracker final : public PageTracker {
public:
    void start(const std::string&, const std::string&) override {}
    void trackPageview(const std::string& page) override { logDebug("Page view: " + page); }
};

class NoBannerAds final : public BannerAds {
public:
    void init() override {}
    void showBanner(const std::string&, int, int, int) override {}
    void hideBanner() override {}
};

class NoPlayRewards final : public PlayRewards {
public:
    void activate() override {}
    std::string buttonStatus() const override { return "NoButton"; }
    void buttonPressed() override {}
    void missionComplete() override {}
};

class ReelAds final : public VideoAds, public Owner {
public:
    explicit ReelAds(ReelPlayer playReel) : _playReel(std::move(playReel)) {}

    void setPublisherKey(const std::string&) override {}
    void setLogLevelInfo() override {}
    void log(const std::string&) override {}
    void cacheInterstitials() override {}
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override {}
    void fetchRewardedVideo() override { announce(Notice::videoFetched); }

    void showRewardedVideo() override {
        // Sets the flag and tests its old value in one step, so a second request during a reel is
        // ignored.
        if (std::exchange(_showing, true))
            return;
        _playReel([this](bool completed) {
            _showing = false;
            // The order matters to ServiceHooks: the first notice clears its ready flag, and the
            // fetched notice after it sets the flag again for the next reel.
            announce(completed ? Notice::videoCompleted : Notice::videoNotCompleted);
            announce(Notice::videoFetched);
        });
    }

private:
    void announce(Notice notice) {
        // The delay lets a caller fetch first and begin to listen afterwards, as
        // ServiceHooks::initVideoAds() does.
        after(Time::zero(), *this, [this, notice] { notified.emit(notice, ""); });
    }

    ReelPlayer _playReel;
    bool _showing = false;
};

} // namespace

Services offlineServices(ReelPlayer playReel) {
    // The order follows the fields of Services: tracker, banners, videos, rewards.
    return {std::make_shared<LoggingTracker>(), std::make_shared<NoBannerAds>(),
            std::make_shared<ReelAds>(std::move(playReel)), std::make_shared<NoPlayRewards>()};
}

} // namespace engine
