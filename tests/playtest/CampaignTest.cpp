/*
 * Plays the game with a bot to check both its balance and its repeatability. playCampaign runs a
 * whole campaign on empty storage and returns its JSON lines, one for each attempt and a summary
 * at the end. The other cases build a Session themselves, prepare a slot and a level, and let a
 * Fighter act or leave the hero alone. Outcomes depend on the seed, so a change to the rules of
 * battle can shift them.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "device/headless/MemoryStorage.h"
#include "source/World.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/bullet/SoldierBullets.h"
#include "tools/playtest/Modes.h"
#include "tools/playtest/Stager.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Tactics.h"

namespace {

/// The lines that a campaign prints, without the one figure that depends on the machine.
std::vector<Json> playCampaign(uint64_t seed) {
    device::MemoryStorage saves;
    std::stringstream output;
    EXPECT_TRUE(playtest::campaign({saves, seed, "", output}));
    std::vector<Json> lines;
    for (std::string line; std::getline(output, line);)
        lines.push_back(Json::parse(line));
    lines.back().erase("seconds");
    return lines;
}

/// Starts a level in a slot that has bought nothing and needs no help.
void startUnarmed(playtest::Session& session, int level) {
    session.wait(1);
    world().openSlot(1);
    for (const int set : {0, 1})
        world().shopDataBase().markHelpStageShown(set);
    world().createLevel(level);
}

TEST(Campaign, TheBotPlaysAFreshSlotToTheEnd) {
    const std::vector<Json> lines = playCampaign(1);
    EXPECT_EQ(lines.back()["levelOpen"], 21);
    EXPECT_LE(lines.back()["attempts"], 40);
    // The first three lines have to be levels 1, 2 and 3, each won, so an early defeat fails here
    // even if the bot wins on a second try.
    for (int level = 1; level <= 3; ++level)
        EXPECT_TRUE(lines.at(level - 1)["level"] == level && lines.at(level - 1)["won"]) << level;
    // A line without a level counts as 0 and ends the test before "won" is read, which matters
    // because looking up a missing key in a const Json is undefined behaviour.
    const auto isLateDefeat = [](const Json& line) { return line.value("level", 0) > 5 && !line["won"]; };
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), isLateDefeat)) << "the campaign has become too easy";
    const auto isDefeatInTheLastAct = [](const Json& line) { return line.value("level", 0) > 15 && !line["won"]; };
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), isDefeatInTheLastAct)) << "the last act has become a walk";
}

TEST(Campaign, ASeedPlaysTheSameWayTwice) {
    const auto play = [] {
        device::MemoryStorage saves;
        // Declared before the session, whose callback holds a reference to it, so it is destroyed
        // after the session.
        std::vector<std::string> sounds;
        playtest::Session session(saves, 5,
                                  {.onSound = [&sounds](const auto& sound) { sounds.push_back(sound.name); }});
        startUnarmed(session, 4);
        playtest::Fighter(session).playLevel();
        return std::tuple(sounds, session.frame(), world().myMoney);
    };
    // Both runs start from empty storage with the same seed and have to agree on the order of
    // sounds, the frame count and the money.
    EXPECT_EQ(play(), play());
}

TEST(Campaign, AHeroWhoIsNeverSteeredLosesTheFirstLevel) {
    device::MemoryStorage saves;
    playtest::Session session(saves, 1);
    startUnarmed(session, 1);
    for (int second = 0; second < 120 && !currentLevel().lost(); ++second) {
        session.wait(engine::framesPerSecond);
        // Taps get past a panel that waits for one; apart from them the hero gets no input.
        session.tap({400, 100});
    }
    EXPECT_TRUE(currentLevel().lost());
}

TEST(Campaign, TheBotBreaksAStandoffWithLaunchersThatKeepItAway) {
    device::MemoryStorage saves;
    playtest::Session session(saves, 1);
    // The stager has no clock of its own: each frame that it waits is a frame of this session, so
    // both see the same game.
    playtest::Stager stager([&session] { session.wait(1); });
    stager.wait();
    ShopDataBase& record = playtest::Stager::openVeteranSlot();
    for (const WeaponPart part : allWeaponParts)
        record.setWeaponLevel(part, ShopDataBase::highestWeaponLevel);
    stager.startArena(19);
    stager.steerTo(WaveEntry::topRow);
    // Their rockets fly along the rows above them, so every row that faces them lies in the blasts, and they fire in
    // turn, so that one is always on its way.
    for (const int x : {590, 610, 630, 650}) {
        playtest::Stager::spawn("havi_1", WaveEntry::bottomRow, x);
        stager.wait(45);
    }
    // The fighter takes over only once a rocket is in the air, so the standoff has already begun.
    stager.waitUntil([] { return !playtest::Stager::all<Bullet_Solder_5>().empty(); });
    playtest::Fighter fighter(session);
    // Counts game frames in steps of one glance, so the limit is 60 seconds of play and not of
    // real time.
    for (int frame = 0; playtest::Stager::enemiesStanding() > 0; frame += playtest::glanceFrames) {
        ASSERT_LT(frame, 60 * engine::framesPerSecond) << "the launchers still stand";
        session.wait(playtest::glanceFrames);
        fighter.glance();
    }
}

TEST(Campaign, LevelTenCannotBeWonWithoutTheShop) {
    for (const uint64_t seed : {1, 2, 3}) {
        device::MemoryStorage saves;
        playtest::Session session(saves, seed);
        startUnarmed(session, 10);
        // The result is the same for each of the three seeds: the bot ends by giving up and not by
        // winning.
        EXPECT_EQ(playtest::Fighter(session).playLevel(), "quit");
    }
}

} // namespace
