/*
 * Lets a bot play the campaign from an empty save slot: it fights a level, leaves it, shops and
 * starts the next, until it has won them all or used up its attempts. A record is printed for each
 * attempt and one for the whole run. The result depends on the level that the game itself has
 * opened, not on the bot's own count.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "source/World.h"
#include "source/atlasDescription/Catalogues.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"
#include "tools/playtest/Modes.h"
#include "tools/playtest/Stager.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Shopper.h"
#include "tools/playtest/bot/Tactics.h"

namespace playtest {
namespace {

constexpr int mostAttempts = 150;

// Goes from the title through the opening comic. The slot must be empty, since earlier progress
// would distort the run.
void startFreshSlot(Session& session) {
    pressWhenLive(session, "play");
    session.wait(engine::framesPerSecond);
    if (SaveSlot(1).isCreated())
        throw std::runtime_error("The campaign needs slot 1 to be empty");
    pressWhenLive(session, "Profile_1_cont");
    // The limit turns a comic that never shows its button into an error instead of an endless
    // loop.
    for (int taps = 0; !session.find("btn_next"); ++taps) {
        if (taps == 100)
            throw std::runtime_error("Stuck in the comic");
        session.wait(2 * reactionFrames);
        session.tap({150, 130});
    }
    pressWhenLive(session, "btn_next");
    session.wait(engine::framesPerSecond);
}

} // namespace

bool campaign(const Invocation& invocation) {
    const auto began = std::chrono::steady_clock::now();
    size_t mostStanding = 0; // In the attempt under way.
    // The callback holds a reference to the counter, which therefore has to be declared before the
    // session and outlive it.
    Session session(invocation.saves, invocation.seed,
                    {.onFrame = [&mostStanding] { mostStanding = std::max(mostStanding, Stager::enemiesStanding()); }});
    Shopper shopper(session);
    startFreshSlot(session);

    int frontier = 1; // The first level that the bot has not won.
    int level = 1;
    int attempts = 0;
    while (frontier <= levelCount && attempts < mostAttempts) {
        const int64_t firstFrame = session.frame();
        mostStanding = 0;
        // The result names the button to press next, and "quit" stands for a defeat.
        const std::string wayOn = Fighter(session).playLevel();
        const bool won = wayOn != "quit";
        // The report looks into the game; the bot does not.
        invocation.print({{"attempt", ++attempts},
                          {"level", level},
                          {"won", won},
                          {"stars", won ? currentLevel().getStar() : 0},
                          {"health", currentLevel().hero().HP()},
                          {"money", world().myMoney},
                          {"mostStanding", mostStanding},
                          {"frames", session.frame() - firstFrame}});
        // Pressed only after the report, which still needs the level just played.
        pressWhenLive(session, wayOn);

        // After a defeat it earns coins on the level before, and then tries again.
        frontier += won && level == frontier ? 1 : 0;
        // With the frontier at 5, a defeat there leads to level 4, and after that the bot returns
        // to 5 whether it won or lost. A defeat on level 1 repeats level 1.
        level = won || level < frontier ? frontier : std::max(frontier - 1, 1);
        shopper.enter();
        shopper.spend();
        // After the last win there is no further level to start, and the loop ends in the shop.
        if (frontier <= levelCount)
            shopper.startLevel(level);
    }

    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    invocation.print({{"levelOpen", world().levelOpen},
                      {"attempts", attempts},
                      {"frames", session.frame()},
                      {"seconds", spent.count()}});
    return world().levelOpen > levelCount;
}

} // namespace playtest
