/*
 * Works the shop through its controls, with pressWhenLive() doing the waiting before each tap.
 * enter() goes through the tutorial the first time, spend() works down the wish list, and
 * startLevel() leaves by way of the map. Prices and money are read from text fields on the screen.
 * The list is gone through once across all visits, as _nextWish only moves forward.
 */
#include "tools/playtest/bot/Shopper.h"

#include <utility>

#include "engine/display/TextField.h"
#include "tools/playtest/Modes.h"
#include "tools/playtest/bot/Tactics.h"

namespace playtest {
namespace {

struct Tab {
    const char* button;
    const char* buy;
};

constexpr Tab weapons{"weapon_bnt_zakladka", "buyWeapon"};
constexpr Tab skills{"skill_bnt_zakladka", "buySkill"};
constexpr Tab passives{"passiv_bnt_zakladka", "buy_pass"};

struct Wish {
    const Tab& tab;
    const char* item;
    int upToPrice = 100'000; ///< A weapon part is raised for as long as its next level costs no more.
};

/// What a sensible player might buy who has not studied the numbers.
// clang-format off
constexpr Wish wishes[] = {
    {weapons, "damage", 200}, {weapons, "fireRate", 200}, {passives, "pass_a_1"}, {passives, "pass_a_2"},
    {weapons, "damage", 500}, {passives, "pass_b_1"}, {passives, "pass_b_2"}, {passives, "pass_a_3"},
    {weapons, "fireRate", 500}, {weapons, "lanche", 200}, {weapons, "damage", 1000}, {skills, "skill_cont_3"},
    {passives, "pass_c_1"},
    {weapons, "fireRate", 1000}, {passives, "pass_a_4"}, {weapons, "crit", 200}, {weapons, "damage", 2000},
    {skills, "skill_cont_5"}, {weapons, "lanche", 500}, {passives, "pass_a_5"}, {weapons, "fireRate", 2000},
    {weapons, "damage", 3000}, {weapons, "lanche", 1000}, {passives, "pass_c_2"}, {passives, "pass_c_3"},
    {weapons, "fireRate", 3000}, {passives, "pass_a_6"}, {weapons, "damage"}, {weapons, "fireRate"},
    {weapons, "lanche", 3000}, {passives, "pass_b_3"}, {passives, "pass_b_4"}, {passives, "pass_b_5"},
    {skills, "skill_cont_12"}, {weapons, "lanche"}, {weapons, "crit"}, {passives, "pass_c_4"},
    {passives, "pass_c_5"}, {passives, "pass_c_6"}, {passives, "pass_b_6"},
};
// clang-format on

/// The amount in a text such as "$ 200".
std::optional<int> amountIn(const engine::DisplayObject* object) {
    // A null object fails the cast too, so a control that is not on the screen gives no amount.
    const auto* field = dynamic_cast<const engine::TextField*>(object);
    if (!field || !field->text.starts_with("$ "))
        return std::nullopt;
    return parseNumber<int>(field->text.substr(2));
}

} // namespace

void pressWhenLive(Session& session, std::string_view name) {
    constexpr int patience = 30 * engine::framesPerSecond;
    for (int frame = 0; !session.isLive(name); ++frame) {
        if (frame == patience)
            throw std::runtime_error("Stuck waiting for the control " + std::string(name));
        session.wait(1);
    }
    // The delay begins once the control is live, so it does not count towards the patience.
    session.wait(reactionFrames);
    session.press(name);
}

void Shopper::enter() {
    // Later visits return at once; the next press then does the waiting.
    if (!std::exchange(_hasBeenHere, true))
        followTutorial();
}

void Shopper::followTutorial() {
    for (const Wish& step : {Wish{weapons, "damage"}, Wish{skills, "skill_cont_1"}, Wish{passives, "pass_a_1"}}) {
        press(step.tab.button);
        press(step.item);
        press(step.tab.buy);
        // Too little money brings up the offer of free coins.
        _session.wait(engine::framesPerSecond);
        // Looked for only after a second's wait, as the offer may still be on its way before that.
        if (_session.find("no"))
            press("no");
    }
}

void Shopper::spend() {
    // Breaking off for lack of money leaves _nextWish alone, so the next visit starts with the
    // same wish.
    while (_nextWish < std::size(wishes)) {
        const Wish& wish = wishes[_nextWish];
        press(wish.tab.button);
        press(wish.item);
        const std::optional<int> price = priceShown();
        // A wish is passed over for good when no price shows, the price is above its limit or
        // there is no buy button. With a limit of 200, a part priced 200 is bought and looked at
        // again; once it costs 500, the next wish has its turn.
        if (!price || *price > wish.upToPrice || !_session.find(wish.tab.buy))
            ++_nextWish;
        else if (*price <= money())
            press(wish.tab.buy);
        else
            break;
    }
}

void Shopper::startLevel(int level) {
    press("mapbtn");
    press("level_" + std::to_string(level));
    press("play_level");
}

int Shopper::money() {
    // The first child whose text reads as an amount is taken for the money. The shop has to be on
    // the screen.
    for (const auto& child : _session.find("shopText")->children()) {
        if (const auto amount = amountIn(child.get()))
            return *amount;
    }
    throw std::runtime_error("The shop shows no money");
}

std::optional<int> Shopper::priceShown() {
    return amountIn(_session.find("text_cost"));
}

} // namespace playtest
