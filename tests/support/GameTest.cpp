/*
 * Builds a repeatable game for each test: the log and sound hooks and the fixed seed are set
 * before the first start, so they cover the start-up as well.
 */
#include "tests/support/GameTest.h"

#include "engine/runtime/Random.h"

// Stager is a base and is built before device and _game, so this step may run only once those
// members exist.
GameTest::GameTest()
    : Stager([this] {
          device.advanceClock();
          runtime().frame();
      }) {
    _formerSink = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::warning)
            warnings.push_back(line);
        // The game ignores a sound that it does not know, so a misspelt name would otherwise go unnoticed.
        EXPECT_FALSE(line.starts_with("No sound called")) << line;
    });
    device.audio().onPlay = [this](const engine::SoundRequest& sound) { sounds.push_back(sound.name); };
    engine::seedRandom(1);
    restartProgram();
}

GameTest::~GameTest() {
    // The game goes first, so that what it logs while closing still reaches this sink and the
    // census counts only what outlives it.
    _game.reset();
    engine::setLogSink(_formerSink);
    EXPECT_EQ(engine::census.displayObjects, 0) << "display objects outlive the game";
}

void GameTest::restartProgram(const std::function<void()>& whileClosed) {
    _game.reset();
    if (whileClosed)
        whileClosed();
    _game.emplace(device, options);
    wait();
}

void GameTest::startArena(int level) {
    Stager::startArena(level);
    sounds.clear();
}
