#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "device/headless/HeadlessDevice.h"
#include "device/headless/MemoryStorage.h"
#include "engine/runtime/Log.h"
#include "source/StartEngine.h"
#include "source/World.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/enemy/BaseEnemy.h"
#include "source/unitAll/my/Hero.h"
#include "tests/support/ScriptedServices.h"

/// The real game on the headless device, with its saves in memory. A test begins on the main menu.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Ends the game, which writes its stores, and starts it again. `whileClosed` runs in between.
    void restartProgram(const std::function<void()>& whileClosed = {});

    void wait(int frames = 1);
    /// Runs frames until `done`, and returns how many. Throws when the limit is not enough.
    int waitUntil(const std::function<bool()>& done, int limit = 3000);

    /// These queue their touches and run one frame.
    void touch(TouchPhase phase, Point at, int finger = 0);
    void tap(Point at, int finger = 0);
    /// Taps the middle of the topmost visible object of that name. Throws when there is none.
    void press(std::string_view name);
    /// Steers the hero until he stands near that row.
    void steerTo(double row);

    /// The topmost visible object of that name, or null.
    static DisplayObject* find(std::string_view name);
    /// Whether a visible text field says exactly this.
    static bool showsText(std::string_view text);
    /// Every object of a class on the display, visible or not, from the bottom up.
    template <class T>
    static std::vector<std::shared_ptr<T>> all() {
        std::vector<std::shared_ptr<T>> found;
        visit(engine::Runtime::current().stage(), false, [&found](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object))
                found.push_back(hold(*match));
        });
        return found;
    }

    int timesPlayed(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
    int timesViewed(std::string_view page) const { return static_cast<int>(std::ranges::count(services->pages, page)); }

    /// Opens slot 1 as that of a player who has seen the comic, every help and every card.
    static ShopDataBase& openVeteranSlot();
    /// Plays a level through its intro; the next frame is the first of the battle. It opens a veteran's slot unless the
    /// test has opened one. With no waves at all, the level goes straight to its boss or its win.
    void startBattle(int level, std::optional<std::vector<WaveEntry>> waves = {});
    /// A battle with the skill unblocked and an empty field, on which no soldier comes and which is never won.
    void startArena(int level);
    /// Brings a soldier on and, if `x` is given, moves him there.
    static std::shared_ptr<BaseEnemy> spawn(std::string_view kind, int row, std::optional<double> x = {});

    static Hero& hero() { return currentLevel().hero(); }
    static engine::Runtime& runtime() { return engine::Runtime::current(); }

    device::MemoryStorage storage;
    device::HeadlessDevice device{storage};
    std::shared_ptr<ScriptedServices> services = std::make_shared<ScriptedServices>();
    /// What the next start of the program uses.
    StartOptions options{{services, services, services, services}};
    std::vector<std::string> sounds;
    std::vector<std::string> warnings;

private:
    static void visit(DisplayObject& object, bool visibleOnly, const std::function<void(DisplayObject&)>& action);

    engine::LogSink _formerSink;
    std::optional<StartEngine> _game;
};
