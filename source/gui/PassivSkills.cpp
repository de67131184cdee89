/*
 * Looks up the name and description of a passive skill by line and position. The tables hold
 * display text alone: the percentages in them are words, and nothing here computes with them.
 */
#include "source/gui/PassivSkills.h"

namespace {

struct Texts {
    const char* name;
    const char* description;
};

using Line = std::array<Texts, ShopDataBase::passivesInLine>;

// Entries stand in order of position, and repeated names are separate steps with their own
// descriptions. A missing entry would still compile but leave null pointers, from which no string
// can be made.
constexpr Line lineA{{
    {"Life UP", "Increases health by 20%"},
    {"We need more money", "Increases enemies gold drop by 10%"},
    {"Life UP", "Increases health by 30%"},
    {"We need more money", "Increases enemies gold drop by 20%"},
    {"Life UP", "Increases health by 50%"},
    {"Regeneration", "Restores health"},
}};

constexpr Line lineB{{
    {"Magnit", "+50% by money magnet range"},
    {"Speed Up", "+25% by movement speed"},
    {"Auto Magnet", "20% money will be picked automatically"},
    {"Magnit", "+50% by money magnet range"},
    {"Speed Up", "+25% by movement speed"},
    {"Auto Magnet", "70% money will be picked automatically"},
}};

constexpr Line lineC{{
    {"Lucky", "+3% to the chance of bonus drop"},
    {"Bonus power", "+10% to the effect of bonus"},
    {"Lucky", "+7% to the chance of bonus drop"},
    {"Bonus power", "+20% to the effect of bonus"},
    {"Bros bonuses", "+10% to the chance to get 2 bonuses at once"},
    {"Bros bonuses", "+20% to the chance to get 2 bonuses at once"},
}};

// The order must follow the numeric values of PassiveLine, which serve as the index.
constexpr std::array lines{lineA, lineB, lineC};

const Texts& textsOf(PassiveLine line, int position) {
    // Positions count from 1: position 5 of the first line is the 50% "Life UP". Position 0 turns
    // into a huge index, and at throws.
    return lines.at(static_cast<size_t>(line)).at(position - 1);
}

} // namespace

std::string PassivSkills::getPassSkillName(PassiveLine line, int position) {
    return textsOf(line, position).name;
}

std::string PassivSkills::getPassSkillDesk(PassiveLine line, int position) {
    return textsOf(line, position).description;
}
