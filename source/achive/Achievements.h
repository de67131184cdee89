#pragma once

#include <array>
#include <string_view>

/// How an achievement measures what is reported to it.
enum class Measure {
    count, ///< Adds up the amounts, and opens when they pass the threshold.
    once,  ///< Opens at the first report.
    stars, ///< Opens when the slot's stars are above the threshold.
};

struct Achievement {
    std::string_view key;
    /// Achievements that share an event form a chain: only the first that is still closed hears it.
    std::string_view event;
    Measure measure;
    int threshold;
    int reward;
    std::string_view name;
    std::string_view description; ///< Not always in line with the threshold.
};

/// In the order of the shop's tiles.
// clang-format off
inline constexpr std::array<Achievement, 24> allAchievements{{
    {"kill_10", "kill", Measure::count, 9, 150, "Warrior", "Kill 10 enemies"},
    {"kill_70", "kill", Measure::count, 99, 200, "Killer", "Kill 100 enemies"},
    {"kill_150", "kill", Measure::count, 249, 750, "Mercenary", "Kill 250 enemies"},
    {"kill_300", "kill", Measure::count, 499, 1000, "Slayer", "Kill 500 enemies"},
    {"riffle_upgrade", "riffle_upgrade", Measure::count, 7, 1200, "Full upgrade",
     "Learn one of the parts of weapons to 8 levels"},
    {"RNDx7", "RNDx7", Measure::count, 49, 300, "RNDx7", "Use RND x7 75 times"},
    {"pick_bonus", "pick_bonus", Measure::count, 24, 200, "Small pockets", "Pick up 25 boxes (bonus)"},
    {"first_lose", "first_lose", Measure::once, 0, 200, "First lose", "Lose for the first time"},
    {"pick_money500", "pick_money500", Measure::count, 499, 150, "Large pockets", "Pick up 500 coins"},
    {"spender", "spender", Measure::count, 4999, 400, "Spender", "Spend $5000"},
    {"chainLight", "chainLight", Measure::count, 49, 300, "Lord of lightning", "Use chain lightning 50 times"},
    {"defender", "defender", Measure::count, 499, 400, "Defender", "Get 500 points of damage"},
    {"maxDamage", "maxDamage", Measure::count, 9999, 300, "Maximum damage", "Inflict 10000 damage"},
    {"regHP", "regHP", Measure::count, 999, 2000, "Redeemer", "Restore 1000 HP"},
    {"bonus_killer", "bonus_killer", Measure::count, 799, 1500, "Bomb squad", "Apply 800 damage bonuses"},
    {"PFG-9K", "PFG-9K", Measure::once, 0, 10000, "PFG-9K", "Buy PFG-9K"},
    {"pass_10", "pass_10", Measure::count, 9, 300, "Passive skills", "Studying 10 passive skills"},
    {"full_riffle_upgrade", "riffle_upgrade", Measure::count, 31, 1500, "Full set",
     "Explore all four parts to 8 levels"},
    {"boss_1", "boss_1", Measure::once, 0, 500, "The First Boss", "Kill The First Boss"},
    {"boss_2", "boss_2", Measure::once, 0, 1200, "The Second Boss", "Kill The Second Boss"},
    {"boss_3", "boss_3", Measure::once, 0, 15000, "The Third Boss", "Kill The Third Boss"},
    {"boss_4", "boss_4", Measure::once, 0, 40000, "The Last Boss", "Kill The Last Boss"},
    {"starry", "star", Measure::stars, 14, 600, "Starry", "Earn 15 stars"},
    {"superStar", "star", Measure::stars, 54, 8000, "Superstar", "Earn 55 stars"},
}};
// clang-format on
