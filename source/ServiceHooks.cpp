/*
 * Joins the game to its tracking, advert and reward services. Calls from the game go straight to a
 * service, and answers come back through the notified signals to onEvent() and onVideoNotice().
 * Banner notices end as page views or log lines, while video notices drive two pieces of state:
 * whether a video is ready, and the reward waiting for the one being shown. The init methods must
 * run before their notices can be heard.
 */
#include "source/ServiceHooks.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

using engine::BannerAds;
using engine::logDebug;
using engine::VideoAds;

namespace {

// In the order of the services' Notice enums.
constexpr std::array bannerNoticeNames{"initialised",         "failed to initialise",    "banner shown",
                                       "banner failed",       "banner opened",           "banner left the game",
                                       "banner closed",       "interstitial shown",      "interstitial failed",
                                       "interstitial cached", "interstitial not cached", "interstitial left the game",
                                       "interstitial opened", "interstitial closed"};
constexpr std::array videoNoticeNames{"interstitial cached",  "interstitial shown",  "interstitial failed",
                                      "interstitial clicked", "interstitial hidden", "video fetched",
                                      "video failed",         "video not completed", "video completed"};

} // namespace

ServiceHooks::ServiceHooks(engine::Services services) : _services(std::move(services)) {
    _services.playRewards->activate();
}

void ServiceHooks::initBannerAds() {
    // Listening comes before init() so that the outcome of init() is heard as well.
    _services.bannerAds->notified.listen(*this, [this](auto notice, const auto& data) { onEvent(notice, data); });
    _services.bannerAds->init();
}

void ServiceHooks::initVideoAds() {
    VideoAds& ads = *_services.videoAds;
    ads.setPublisherKey(RUSTLINE_VIDEO_PUBLISHER_KEY);
    ads.setLogLevelInfo();
    ads.cacheInterstitials();
    ads.fetchRewardedVideo();
    // The requests above have already been made, but notices arrive between frames, so their
    // answers still find this listener.
    ads.notified.listen(*this, [this](auto notice, const auto& error) { onVideoNotice(notice, error); });
    showAD();
}

void ServiceHooks::trackPage(const std::string& page) {
    // The tracker starts with the first page view, and the flag keeps it from starting again.
    if (!std::exchange(_trackerStarted, true))
        _services.tracker->start(RUSTLINE_ANALYTICS_ID, RUSTLINE_ANALYTICS_MODE);
    // A page that the tracker refuses is only logged, so a bad name does not interrupt the game.
    // Other exceptions pass through.
    try {
        _services.tracker->trackPageview(page);
    } catch (const std::invalid_argument& error) {
        logDebug(std::string("Page view refused: ") + error.what());
    }
}

void ServiceHooks::openMoreGames(const std::string& page) {
    // An empty address opens nothing, but the page view is reported all the same.
    if (const char* address = RUSTLINE_MORE_GAMES_URL; *address != '\0')
        engine::Runtime::current().device().openPage(address);
    trackPage(page);
}

void ServiceHooks::showAD(Advert kind, int size, int halign, int valign) {
    if (kind == Advert::banner) {
        _services.bannerAds->showBanner(RUSTLINE_BANNER_UNIT_ID, size, halign, valign);
        return;
    }
    // Only interstitials are checked for readiness; a banner request has returned by now. The page
    // view is counted only when an interstitial was asked to show.
    const bool ready = _services.videoAds->isInterstitialReady();
    logDebug(ready ? "An interstitial is ready" : "No interstitial is ready");
    if (ready) {
        _services.videoAds->showInterstitial();
        trackPage("Interstitial_show");
    }
}

void ServiceHooks::showMobHide() {
    _services.bannerAds->hideBanner();
}

void ServiceHooks::showRewardedVideo(std::function<void()> revalAdd) {
    // A stored reward doubles as the sign that a video is showing, so a second request is dropped
    // along with its own reward. `revalAdd` must not be an empty function, which would leave no
    // such sign.
    if (_revalAdd)
        return;
    _revalAdd = std::move(revalAdd);
    _services.videoAds->showRewardedVideo();
}

void ServiceHooks::reportRewardMission() {
    _services.playRewards->missionComplete();
}

void ServiceHooks::onEvent(BannerAds::Notice notice, const std::string& data) {
    if (notice == BannerAds::Notice::bannerShown)
        showOK();
    else if (notice == BannerAds::Notice::bannerOpened)
        OPENED();
    else
        logDebug(std::string("Banner service: ") + bannerNoticeNames.at(static_cast<size_t>(notice)) + " " + data);
}

void ServiceHooks::onVideoNotice(VideoAds::Notice notice, const std::string& error) {
    // The notice's number picks the name: videoFetched is 5 and gives "video fetched". A new enum
    // value needs a name at the same place, since at() throws std::out_of_range past the end.
    const std::string line =
        std::string("Video service: ") + videoNoticeNames.at(static_cast<size_t>(notice)) + " " + error;
    logDebug(line);
    _services.videoAds->log(line);

    switch (notice) {
        case VideoAds::Notice::videoFetched:
            _videoReady = true;
            break;
        case VideoAds::Notice::videoFailed:
        case VideoAds::Notice::videoNotCompleted:
            // The waiting reward is dropped unpaid, which also lets showRewardedVideo() be called
            // again. No fetch is asked for here, so the flag stays down until a videoFetched
            // notice comes.
            _videoReady = false;
            _revalAdd = nullptr;
            break;
        case VideoAds::Notice::videoCompleted:
            _videoReady = false;
            // The next video is requested before the reward runs; _videoReady stays false until
            // its notice arrives.
            _services.videoAds->fetchRewardedVideo();
            // The member is emptied before the call, so the reward may itself start another video,
            // and a repeated completion notice pays nothing.
            if (const auto revalAdd = std::exchange(_revalAdd, nullptr))
                revalAdd();
            break;
        default:
            break;
    }
}
