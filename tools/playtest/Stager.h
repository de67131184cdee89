#pragma once

#include <functional>

#include "source/World.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/enemy/BaseEnemy.h"
#include "source/unitAll/my/Hero.h"

namespace playtest {

/// Sets scenes up directly, for the gallery, the bench and the tests, in whatever game is running.
class Stager {
public:
    explicit Stager(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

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
        visit(runtime().stage(), false, [&found](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object))
                found.push_back(hold(*match));
        });
        return found;
    }
    /// Parents come before their children.
    static void visit(DisplayObject& object, bool visibleOnly, const std::function<void(DisplayObject&)>& action);

    /// Opens slot 1 as that of a player who has seen the comic, every help and every card.
    static ShopDataBase& openVeteranSlot();
    /// Plays a level through its intro; the next frame is the first of the battle. It opens a veteran's slot unless one
    /// has been made. With no waves at all, the level goes straight to its boss or its win.
    void startBattle(int level, std::optional<std::vector<WaveEntry>> waves = {});
    /// A battle with the skill unblocked and an empty field, on which no soldier comes and which is never won.
    void startArena(int level);
    /// Brings a soldier on and, if `x` is given, moves him there.
    static std::shared_ptr<BaseEnemy> spawn(std::string_view kind, int row, std::optional<double> x = {});
    /// The soldiers and bosses on the field who have not been killed.
    static size_t enemiesStanding();

    static Hero& hero() { return currentLevel().hero(); }
    static engine::Runtime& runtime() { return engine::Runtime::current(); }

private:
    std::function<void()> _runFrame;
};

} // namespace playtest
