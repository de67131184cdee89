/*
 * Shows the victory panel, counts the stars up one by one, and pays for those that the slot did
 * not have. init notes the old star count before anything is recorded, showPanel schedules a
 * countStar for each star, and awardStar pays and records. The buttons answer only after the last
 * count, and "next" goes to the shop.
 */
#include "source/level/WinMenu.h"

#include <algorithm>

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/level/BaseLevel.h"

namespace {

struct StarLine {
    const char* caption;
    const char* rewardName;
    Point emptyStarAt;
};

constexpr std::array<StarLine, 3> starLines{{
    {"SURVIWED", "survCost", {76, 65}},
    {"MORE THAN 40% HP", "more40Cost", {161, 65}},
    {"MORE THAN 70% HP", "more70Cost", {246, 65}},
}};
constexpr Point starCentre{28, 26};
// The stars are counted 300, 600 and 900 ms after the panel is shown.
constexpr auto timePerStar = 300ms;

constexpr std::array starRewardByBand{100, 300, 800, 1500};
constexpr std::array levelsWithAdvert{3, 6, 9, 12, 14, 16, 18};

} // namespace

void WinMenu::init(int star, int levelMoney, int levelid) {
    _starsWon = star;
    // Read once at the start, because awardStar raises the recorded number as it goes.
    _starsBefore = world().shopDataBase().stars(levelid);
    _levelMoney = levelMoney;
    _level = levelid;
    coverLevel(400);
    playJingle("win_mus");
    after(1000ms, *this, [this] { showPanel(); });
}

void WinMenu::showPanel() {
    constexpr double linesTop = 127;
    constexpr double lineHeight = 21;
    dropPanel("victoryText");
    addPlate("forAllMoney", linesTop, 68);
    for (int index = 0; index < starCount; ++index) {
        const StarLine& line = starLines[index];
        addPicture("starClose", line.emptyStarAt);
        _rewardTexts[index] = addLine(linesTop + 2 + lineHeight * index, lineHeight, line.caption, line.rewardName,
                                      {.font = World::getFont("achive"), .size = 20});
    }
    addCashLine(_levelMoney);
    addButton("moreGames", "moreGamesBNT", bottomLeftButton);
    addButton("next", "next", bottomRightButton);
    for (int star = 1; star <= starCount; ++star)
        after(timePerStar * star, *this, [this, star] { countStar(star); });
}

void WinMenu::countStar(int star) {
    if (star <= _starsWon)
        awardStar(star);
    if (star == starCount)
        listenForChoice();
}

void WinMenu::awardStar(int star) {
    // The pivot is centred below, so the place is that of the star's middle: for the first star
    // {76, 65} + {28, 26} = {104, 91}. It then shrinks from five times its size around that point.
    const auto picture = addPicture("starOpen", starLines[star - 1].emptyStarAt + starCentre);
    picture->alignPivot();
    picture->setScale(5);
    picture->tween(0.3).scaleTo(1).onComplete(*this, [] { playSound("Star"); });

    // With one star from before and three now, the first line reads "Done" and the other two are
    // paid; in band 1 that is 300 each.
    if (star <= _starsBefore) {
        _rewardTexts[star - 1]->text = "Done";
        return;
    }
    const int reward = starRewardByBand.at(currentLevel().band());
    _rewardTexts[star - 1]->text = dollars(reward);
    // Raises only the sum shown on this screen; the slot's own money grows through addMoney.
    _levelMoney = Amath::saturatingAdd(_levelMoney, reward);
    showCash(_levelMoney);
    // The star is recorded with its pay, so that a count which is cut short cannot be paid twice.
    world().addMoney(reward);
    world().shopDataBase().recordStars(_level, star);
}

void WinMenu::choose(const std::string& choice) {
    if (choice == "next")
        leaveForShop();
    else
        ResultMenu::choose(choice);
}

// leaveForShop asks this for both "next" and "quit", and the answer depends only on the level's
// number.
bool WinMenu::wantsAdvert() const {
    return std::find(levelsWithAdvert.begin(), levelsWithAdvert.end(), _level) != levelsWithAdvert.end();
}
