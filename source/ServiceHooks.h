#pragma once

#include <functional>
#include <string>

#include "engine/services/Services.h"

/// The game's dealings with the outside: page views, adverts, the rewarded video and play rewards.
class ServiceHooks : public engine::Owner {
public:
    enum class Advert { interstitial, banner };

    /// Activates the play-reward service.
    explicit ServiceHooks(engine::Services services);

    void initBannerAds();
    /// Ends by showing an interstitial, if one is ready.
    void initVideoAds();

    void trackPage(const std::string& page);

    /// Opens the maker's page of games, if the build has an address for it, and reports the page view.
    void openMoreGames(const std::string& page);

    /// An interstitial shows only when one is ready. The three codes place a banner, and are the service's own.
    void showAD(Advert kind = Advert::interstitial, int size = 1, int halign = 14, int valign = 10);
    /// The banner that is up at the end of a level.
    void showEndOfLevelBanner() { showAD(Advert::banner, 1, 14, 12); }
    /// Hides the banner.
    void showMobHide();

    /// Whether a rewarded video has been fetched and not yet used or lost.
    bool videoReadyOrNot() const { return _videoReady; }
    /// Shows the fetched video, unless one is showing. `revalAdd`, which adds the reward, is called once if it is
    /// watched to its end.
    void showRewardedVideo(std::function<void()> revalAdd);

    engine::PlayRewards& playRewards() const { return *_services.playRewards; }
    void reportRewardMission();

private:
    void onEvent(engine::BannerAds::Notice notice, const std::string& data);
    /// A banner has been shown.
    void showOK() { trackPage("reklamaShowOk"); }
    /// The player has opened a banner.
    void OPENED() { trackPage("reklamaOPENED"); }
    void onVideoNotice(engine::VideoAds::Notice notice, const std::string& error);

    engine::Services _services;
    bool _trackerStarted = false;
    bool _videoReady = false;
    std::function<void()> _revalAdd; ///< Set only while a video is showing.
};
