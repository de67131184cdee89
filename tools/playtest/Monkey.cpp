#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "device/headless/MemoryStorage.h"
#include "engine/runtime/Log.h"
#include "source/atlasDescription/Catalogues.h"
#include "tools/playtest/Modes.h"
#include "tools/playtest/Stager.h"
#include "tools/playtest/Tree.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Shopper.h"
#include "tools/playtest/bot/Tactics.h"

namespace playtest {
namespace {

/// The monkey's own generator, so that its whims do not move the game's.
class Dice {
public:
    explicit Dice(uint64_t seed) : _generator(seed) {}

    /// Both ends included.
    int roll(int lowest, int highest) { return lowest + static_cast<int>(_generator() % (highest - lowest + 1)); }
    bool oneIn(int cases) { return roll(1, cases) == 1; }
    const auto& oneOf(const auto& choices) { return choices.at(roll(0, static_cast<int>(choices.size()) - 1)); }
    Point spot() { return {1.0 * roll(-5, fieldWidth + 5), 1.0 * roll(-5, fieldHeight + 5)}; }

private:
    std::mt19937_64 _generator;
};

/// Fills the open slot as a player might have left it.
void inventProgress(Dice& dice) {
    // Boss levels are worth more visits than their share.
    const int levelOpen = dice.oneIn(2) ? 5 * dice.roll(1, 4) : dice.roll(1, levelCount + 1);
    world().saveSharedObject("levelOpen", levelOpen);
    world().addMoney(dice.oneIn(2) ? dice.roll(0, 600) : dice.roll(0, 60'000));
    ShopDataBase& record = world().shopDataBase();
    for (int level = 1; level < levelOpen; ++level)
        record.recordStars(level, dice.roll(1, 3));
    for (const char* flag : {"komiksIsPlay", "help_shop", "help_skill"})
        record.setParamsFirst(flag, !dice.oneIn(5));
    // Nobody has anything before the shop's tutorial has sold it to him.
    if (!record.flag("help_shop"))
        return;

    const int leastLevel = dice.oneIn(2) ? ShopDataBase::highestWeaponLevel : 0;
    for (const WeaponPart part : allWeaponParts)
        record.setWeaponLevel(part, dice.roll(leastLevel, ShopDataBase::highestWeaponLevel));
    for (const PassiveLine line : allPassiveLines) {
        for (int position = dice.roll(leastLevel / 2, ShopDataBase::passivesInLine); position > 0; --position)
            record.markPassiveOwned(line, position);
    }
    record.equipSkill(dice.roll(0, ShopDataBase::skillsOnSale));
    if (record.equippedSkill() > 0)
        record.markSkillOwned(record.equippedSkill());
}

void inventSaves(engine::Storage& saves, Dice& dice) {
    Session session(saves, 0);
    session.wait(1);
    for (int number = 1; number <= SaveSlot::count; ++number) {
        SaveSlot(number).clear();
        if (!dice.oneIn(6)) {
            world().openSlot(number);
            inventProgress(dice);
        }
    }
}

/// One run of the program, from a start with random saves back to the main menu.
class Monkey {
public:
    Monkey(engine::Storage& saves, Dice& dice, std::set<std::string>& screens)
        : _session(saves, dice.roll(0, 1'000'000)), _dice(dice), _screens(screens), _aims(!dice.oneIn(3)) {}

    void play(int64_t frames) {
        _session.wait(settlingFrames);
        const engine::Census atStart = engine::census;
        for (int64_t frame = 0; frame < frames; ++frame) {
            act();
            _session.wait(1);
            if (frame % glanceFrames == 0)
                noteScreens();
        }

        findWayBackToMenu();
        _session.wait(settlingFrames);
        world().removeEnterFrame(); // After a defeat the loop rightly runs on.
        if (engine::census != atStart)
            throw std::runtime_error("Back on the main menu, not everything has been let go");
    }

private:
    static constexpr int settlingFrames = 10 * engine::framesPerSecond;
    static constexpr int firstFinger = 3; ///< Those before it are the bot's.

    void act() {
        engine::Runtime& runtime = _session.runtime();
        if (_dice.oneIn(runtime.isActive() ? 900 : 10)) {
            runtime.sendToBackground();
        } else if (_dice.oneIn(runtime.isActive() ? 2000 : 10)) {
            runtime.bringToForeground();
            _fighter.emplace(_session); // The background has lifted its thumb.
        } else if (_dice.oneIn(200)) {
            runtime.queueKeyPress();
        } else if (_dice.oneIn(6)) {
            // One that aims leaves the pause alone for long enough to get through a level.
            if (_dice.oneIn(_aims && isFighting() ? 1000 : 3))
                pressSomeControl();
            else
                moveFinger();
        }
        if (_aims && isFighting() && _session.frame() % glanceFrames == 0)
            _fighter->glance();
    }

    static bool isFighting() { return world().currLevel && currentLevel().inBattle() && !world().pause; }

    void moveFinger() {
        // Phases come in any order, as they may from a device that has lost track.
        constexpr std::array phases{TouchPhase::began, TouchPhase::moved, TouchPhase::ended, TouchPhase::hover};
        const int finger = firstFinger + _dice.roll(0, 2);
        Point at = _dice.spot();
        if (_aims && isFighting())
            at = {std::max(at.x, 230.0), std::min(at.y, 400.0)};
        if (_dice.oneIn(2))
            _session.touch(_dice.oneOf(phases), at, finger);
        else
            queueTap(at, finger);
    }

    void queueTap(Point at, int finger) {
        _session.touch(TouchPhase::began, at, finger);
        _session.touch(TouchPhase::ended, at, finger);
    }

    void pressSomeControl() {
        if (_aims && !_dice.oneIn(4) && headForBattle())
            return;
        const std::vector<Sight::Control> buttons = Sight::of(_session.world()).buttons;
        // A finger that rests on one control while another is pressed comes up on a screen that has changed.
        if (!buttons.empty() && _dice.oneIn(5))
            _session.touch(TouchPhase::began, _dice.oneOf(buttons).middle, firstFinger + 2);
        // Now and then two fingers press at once.
        for (int finger = _dice.oneIn(5) ? 0 : 1; finger < 2 && !buttons.empty(); ++finger)
            queueTap(_dice.oneOf(buttons).middle, firstFinger + finger);
    }

    bool headForBattle() { return pressFirstLive({"return", "play_level", "mapbtn"}); }

    bool pressFirstLive(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (_session.isLive(name)) {
                queueTap(_session.find(name)->stageBounds().centre(), firstFinger);
                return true;
            }
        }
        return false;
    }

    void noteScreens() {
        // clang-format off
        static const std::set<std::string> screenClasses{
            "MainMenu", "SlotBox", "Komiks", "Shop", "ShopWeapon", "ShopSkill", "ShopPassiv", "Maps", "ShopAchive",
            "ShopFreeMoneyMenu", "Reel", "HelpShop", "Hero_roja", "Boss_roja", "Helps_1", "Helps_2", "GameMenu",
            "WinMenu", "LoseMenu", "Boss_1", "Boss_2", "Boss_3", "Boss_4", "BossDead", "FinalGame"};
        // clang-format on
        Stager::visit(_session.runtime().stage(), true, [this](const DisplayObject& object) {
            if (!object.children().empty() && _classesMet.insert(&typeid(object)).second) {
                if (const std::string name = className(object); screenClasses.contains(name))
                    _screens.insert(name);
            }
        });
    }

    /// Leaves screen after screen as a player would.
    void findWayBackToMenu() {
        _session.runtime().sendToBackground(); // Lifts every finger.
        _session.runtime().bringToForeground();
        for (int move = 0; move < 400; ++move) {
            _session.wait(engine::framesPerSecond);
            if (_session.isLive("credits"))
                return;
            takeOneStepBack();
        }
        std::string shown;
        for (const auto& child : _session.world().children())
            shown += " " + className(*child);
        throw std::runtime_error("A screen can no longer be left:" + shown);
    }

    void takeOneStepBack() {
        if (pressFirstLive({"reel_close", "no", "back_cred", "btn_next", "next", "quit", "return"}))
            return;
        if (isFighting() && world().levelOpen == 1) {
            Fighter(_session).playLevel(); // The pause menu offers no way out yet.
        } else if (_session.isLive("pause") && isFighting() && !Sight::of(_session.world()).dimmed) {
            _session.press("pause");
        } else if (_session.find("shopText")) {
            leaveShop();
        } else if (!world().currLevel && _session.isLive("back")) {
            _session.press("back");
        } else {
            _session.tap({150, 130});
        }
    }

    /// The tutorial answers only the control that it is waiting for, so all of them are tried in turn.
    void leaveShop() {
        for (const char* control : {"home_btn", "weapon_bnt_zakladka", "damage", "buyWeapon", "skill_bnt_zakladka",
                                    "skill_cont_1", "buySkill", "passiv_bnt_zakladka", "pass_a_1", "buy_pass"}) {
            if (_session.isLive(control))
                _session.press(control);
        }
    }

    Session _session;
    Dice& _dice;
    std::set<std::string>& _screens;
    std::set<const std::type_info*> _classesMet;
    bool _aims; ///< The bot fights between its random touches, or it would never live to see the later bosses.
    std::optional<Fighter> _fighter{std::in_place, _session};
};

} // namespace

bool monkey(const Invocation& invocation) {
    constexpr int64_t longestRun = 20'000;
    const auto frames = parseNumber<int64_t>(invocation.argument);
    Dice dice(invocation.seed);
    std::set<std::string> screens;

    // A store that does not load says so in the log.
    std::string complaint;
    const engine::LogSink formerSink =
        engine::setLogSink([&complaint](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::warning)
                complaint = line;
        });
    const std::shared_ptr<void> restoreSink(nullptr, [&formerSink](void*) { engine::setLogSink(formerSink); });

    for (int64_t played = 0; played < frames;) {
        const int64_t length = std::min<int64_t>(frames - played, dice.roll(300, longestRun));
        // The monkey clears and invents slots, which it must not do to saves that someone wants to keep.
        device::MemoryStorage saves;
        inventSaves(saves, dice);
        Monkey(saves, dice, screens).play(length);
        Session(saves, 0).wait(1);
        if (!complaint.empty())
            throw std::runtime_error(complaint);
        if (engine::census != engine::Census{})
            throw std::runtime_error("Something has outlived the game");
        played += length;
    }
    invocation.print({{"frames", frames}, {"screens", screens.size()}, {"seen", screens}});
    return true;
}

} // namespace playtest
