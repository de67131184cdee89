/*
 * Turns reported events into achievement progress, stored directly in the slot's JSON. A report
 * goes to the first closed achievement that listens for its event; once that one's measure is met,
 * it is marked complete, its reward is paid and a pop-up replaces any earlier one. The table in
 * Achievements.h drives all of this, so its order decides the order within a chain.
 */
#include "source/achive/AchiveManager.h"

#include <nlohmann/json.hpp>

#include "source/World.h"
#include "source/achive/Achievements.h"
#include "source/achive/AchiveAnimation.h"
#include "source/dataBase/RecordCheck.h"
#include "source/framework/Amath.h"
#include "source/gui/StaticParam.h"
#include "source/level/BaseLevel.h"
#include "source/shop/Shop.h"

namespace {

Json createEnptyAchive() {
    return {{"complit", false}, {"value", 0}};
}

} // namespace

AchiveManager::AchiveManager(Json& slot) : _slot(slot) {
    // The subscript adds a null under a missing key, so an absent record and the null that a fresh
    // slot is given both go on to be filled below.
    Json& record = _slot["achivDB"];
    if (record.is_object() && !record.empty())
        return;
    record = Json::object();
    for (const Achievement& achievement : allAchievements)
        record[achievement.key] = createEnptyAchive();
}

void AchiveManager::check(const RecordCheck& record) {
    for (const Achievement& achievement : allAchievements) {
        const RecordCheck stored = record[std::string(achievement.key)];
        stored["complit"].flag();
        stored["value"].integer();
    }
}

// Finds at most one listener, so a single report opens one achievement at most, however large the
// amount. The amount matters to counting achievements alone.
void AchiveManager::checkAchive(std::string_view event, int amount) {
    const auto isWaiting = [&](const Achievement& each) { return each.event == event && !getOpenOrNot(each.key); };
    const auto* achievement = std::find_if(allAchievements.begin(), allAchievements.end(), isWaiting);
    if (achievement == allAchievements.end())
        return;

    Json& stored = entry(achievement->key);
    if (achievement->measure == Measure::count) {
        const int count = Amath::saturatingAdd(stored["value"], amount);
        stored["value"] = count;
        // The threshold is one below the goal: "kill_10" has 9, so a count of 9 returns here and
        // 10 opens it. "kill_70" then takes over at 10, not at 0.
        if (count <= achievement->threshold)
            return;
        // The next step of a chain goes on from the total.
        if (const auto* next = std::find_if(achievement + 1, allAchievements.end(), isWaiting);
            next != allAchievements.end())
            entry(next->key)["value"] = count;
    } else if (achievement->measure == Measure::stars && StaticParam::getStarCount() <= achievement->threshold) {
        // Nothing is stored for stars, because the total is worked out afresh at each report.
        return;
    }
    stored["complit"] = true;
    openAchive(std::string(achievement->key));
}

bool AchiveManager::getOpenOrNot(std::string_view key) const {
    return entry(key).at("complit");
}

std::string AchiveManager::getStringName(int tile) {
    return tile >= 1 && tile <= std::ssize(allAchievements) ? std::string(allAchievements.at(tile - 1).key) : "";
}

Json& AchiveManager::getAchivDB() const {
    return _slot.at("achivDB");
}

Json& AchiveManager::entry(std::string_view key) const {
    return getAchivDB().at(key);
}

// During a level the reward goes through the level's loot, otherwise straight to the slot's money.
// An open shop then has to redraw its sum.
void AchiveManager::openAchive(const std::string& key) {
    world().services().trackPage("Achive_open_" + key);
    const int reward = StaticParam::getAchiveCost(key);
    if (world().currLevel)
        currentLevel().loot().setMoney(reward);
    else
        world().addMoney(reward);
    if (const auto shop = Shop::current())
        shop->updateTextMoney();

    closePopUp();
    const auto popUp = std::make_shared<AchiveAnimation>();
    // Only a weak reference is kept: the display tree holds the pop-up after init, and one that
    // has already gone simply fails to lock in closePopUp.
    _achivMC = popUp;
    popUp->init(key);
}

void AchiveManager::closePopUp() {
    if (const auto popUp = _achivMC.lock())
        popUp->destroy();
}
