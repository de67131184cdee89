#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "device/headless/HeadlessDevice.h"
#include "device/headless/MemoryStorage.h"
#include "engine/runtime/Log.h"
#include "source/StartEngine.h"
#include "tests/support/ScriptedServices.h"
#include "tools/playtest/Stager.h"

/// The real game on the headless device, with its saves in memory. A test begins on the main menu.
class GameTest : public testing::Test, public playtest::Stager {
protected:
    GameTest();
    ~GameTest() override;

    /// Ends the game, which writes its stores, and starts it again. `whileClosed` runs in between.
    void restartProgram(const std::function<void()>& whileClosed = {});

    /// Also forgets the sounds played so far.
    void startArena(int level);

    int timesPlayed(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
    int timesViewed(std::string_view page) const { return static_cast<int>(std::ranges::count(services->pages, page)); }

    device::MemoryStorage storage;
    device::HeadlessDevice device{storage};
    std::shared_ptr<ScriptedServices> services = std::make_shared<ScriptedServices>();
    /// What the next start of the program uses.
    StartOptions options{{services, services, services, services}};
    std::vector<std::string> sounds;
    std::vector<std::string> warnings;

private:
    engine::LogSink _formerSink;
    std::optional<StartEngine> _game;
};
