#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Signal.h"

namespace engine {

// The outside services that a game may be connected to. Their notices arrive between frames.

/// Counts page views.
class PageTracker {
public:
    virtual ~PageTracker() = default;

    virtual void start(const std::string& propertyId, const std::string& mode) = 0;
    /// May throw std::invalid_argument.
    virtual void trackPageview(const std::string& page) = 0;
};

/// Shows banner adverts.
class BannerAds {
public:
    enum class Notice {
        initSucceeded,
        initFailed,
        bannerShown,
        bannerFailed,
        bannerOpened,
        bannerLeftGame,
        bannerClosed,
        interstitialShown,
        interstitialFailed,
        interstitialCached,
        interstitialCacheFailed,
        interstitialLeftGame,
        interstitialOpened,
        interstitialClosed,
    };

    virtual ~BannerAds() = default;

    virtual void init() = 0;
    virtual void showBanner(const std::string& unitId, int size, int horizontalAlign, int verticalAlign) = 0;
    virtual void hideBanner() = 0;

    /// With whatever data came with the notice.
    Signal<Notice, const std::string&> notified;
};

/// Shows interstitial adverts and rewarded videos.
class VideoAds {
public:
    enum class Notice {
        interstitialCached,
        interstitialShown,
        interstitialFailed,
        interstitialClicked,
        interstitialHidden,
        videoFetched,
        videoFailed,
        videoNotCompleted,
        videoCompleted,
    };

    virtual ~VideoAds() = default;

    virtual void setPublisherKey(const std::string& key) = 0;
    virtual void setLogLevelInfo() = 0;
    virtual void log(const std::string& line) = 0;
    virtual void cacheInterstitials() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void fetchRewardedVideo() = 0;
    virtual void showRewardedVideo() = 0;

    /// With the error text, where there is one.
    Signal<Notice, const std::string&> notified;
};

/// Rewards the player for playing, and has a button of its own in the main menu.
class PlayRewards {
public:
    virtual ~PlayRewards() = default;

    virtual void activate() = 0;
    /// "ButtonNaked", "ButtonBadge", "ButtonWarning", or anything else for no button.
    virtual std::string buttonStatus() const = 0;
    virtual void buttonPressed() = 0;
    virtual void missionComplete() = 0;

    Signal<> statusChanged;
};

struct Services {
    std::shared_ptr<PageTracker> tracker;
    std::shared_ptr<BannerAds> bannerAds;
    std::shared_ptr<VideoAds> videoAds;
    std::shared_ptr<PlayRewards> playRewards;
};

} // namespace engine
