/*
 * Turns the game's calls to its outside services into plain fields that a test can read, and lets
 * the test set the answers the game gets. Nothing happens by itself: a call only changes a
 * counter, a flag or a list, and any notice has to be sent by the test.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/services/Services.h"

/// All four outside services. It records what the game asks, and a test sends the notices.
class ScriptedServices final : public engine::PageTracker,
                               public engine::BannerAds,
                               public engine::VideoAds,
                               public engine::PlayRewards {
public:
    std::vector<std::string> pages;
    bool bannerUp = false;
    bool interstitialReady = false;
    int interstitialsShown = 0;
    int videosFetched = 0;
    int videosShown = 0;
    std::string status = "NoButton";
    int rewardPresses = 0;
    int missionsCompleted = 0;

    // The type of the notice picks the overload. Both bases have a member called notified, so the
    // name has to be qualified.
    void send(BannerAds::Notice notice) { BannerAds::notified.emit(notice, ""); }
    void send(VideoAds::Notice notice) { VideoAds::notified.emit(notice, ""); }

    void start(const std::string&, const std::string&) override {}
    void trackPageview(const std::string& page) override { pages.push_back(page); }

    void init() override {}
    // This is a flag and not a counter, so showing the banner twice and hiding it once leaves it
    // down.
    void showBanner(const std::string&, int, int, int) override { bannerUp = true; }
    void hideBanner() override { bannerUp = false; }

    void setPublisherKey(const std::string&) override {}
    void setLogLevelInfo() override {}
    void log(const std::string&) override {}
    void cacheInterstitials() override {}
    bool isInterstitialReady() const override { return interstitialReady; }
    // The ready flag stays as the test set it, so a second interstitial can follow without another
    // cacheInterstitials().
    void showInterstitial() override { ++interstitialsShown; }
    void fetchRewardedVideo() override { ++videosFetched; }
    void showRewardedVideo() override { ++videosShown; }

    void activate() override {}
    std::string buttonStatus() const override { return status; }
    void buttonPressed() override { ++rewardPresses; }
    void missionComplete() override { ++missionsCompleted; }
};
