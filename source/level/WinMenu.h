#pragma once

#include <array>

#include "source/level/ResultMenu.h"

/// The victory screen: it counts the stars, pays for those that the slot never had, and leads on to the shop.
class WinMenu final : public ResultMenu {
public:
    WinMenu() : ResultMenu("MoreGames_winMenu") {}

    void init(int star, int levelMoney, int levelid);

private:
    static constexpr int starCount = 3;

    void showPanel();
    /// `star` runs from 1.
    void countStar(int star);
    void awardStar(int star);

    void choose(const std::string& choice) override;
    bool wantsAdvert() const override;

    int _starsWon = 0;
    int _starsBefore = 0;
    int _levelMoney = 0;
    int _level = 0;
    std::array<std::shared_ptr<TextField>, starCount> _rewardTexts;
};
