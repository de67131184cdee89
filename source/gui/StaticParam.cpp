/*
 * Answers lookups from constant tables and counts what the player has earned. Soldiers and skills
 * are given out as maker functions, so nothing is created until the caller calls one. Unknown
 * names and numbers give null, and unknown achievement keys an empty entry. The counts are read
 * afresh from the shop database at each call, so they follow a purchase at once.
 */
#include "source/gui/StaticParam.h"

#include "source/World.h"
#include "source/achive/Achievements.h"
#include "source/atlasDescription/Catalogues.h"
#include "source/unitAll/enemy/MeleeSoldiers.h"
#include "source/unitAll/enemy/RangedSoldiers.h"
#include "source/unitAll/enemy/Solder_fly_4.h"
#include "source/unitAll/my/skill/AreaSkills.h"
#include "source/unitAll/my/skill/DirectFireSkills.h"
#include "source/unitAll/my/skill/SeekingSkills.h"

namespace {

// The value is a plain function pointer, which lets the tables below be constants.
template <class Soldier>
constexpr auto soldier = makerOf<BaseEnemy, Soldier>;

template <class Skill>
constexpr auto skill = makerOf<BaseSkill, Skill>;

// No prefix here begins another, so the order of the rows does not matter. A new one that began
// with an existing prefix, such as "mile_12", would be caught by "mile_1" if it stood later.
constexpr std::pair<std::string_view, Maker<BaseEnemy>> soldierClasses[] = {
    {"mile_1", soldier<Solder_8_middle>},  {"mile_2", soldier<Solder_9_middle>}, {"mile_3", soldier<Solder_10_middle>},
    {"mile_4", soldier<Solder_11_middle>}, {"dist_1", soldier<Solder_1>},        {"dist_2", soldier<Solder_2>},
    {"dist_3", soldier<Solder_3>},         {"dist_4", soldier<Solder_fly_4>},    {"havi_1", soldier<Solder_5>},
    {"havi_2", soldier<Solder_6>},         {"havi_3", soldier<Solder_7>},        {"havi_4", soldier<Solder_12>},
};

/// By skill number.
constexpr SkillClass skillClasses[] = {
    {skill<FirstSkill>, "Hot round", "Shoots 1 fast, heavy bullet"},
    {skill<Queue3>, "Burst of automatic fire", "Shoots 3 accurate bullets"},
    {skill<QueueRandomAngel>, "Burst of machine-gun fire", "Shoots 7 inaccurate bullets"},
    {skill<Drobovik>, "Shotgun shot", "Shoots 5 bullets in wide sector"},
    {skill<Homing3>, "Smart shot", "3 target-seeking charges"},
    {skill<ChaingLight>, "Ball lightning", "Charge creates a chain of lightnings between 5 targets"},
    {skill<Separation>, "Splitter", "Charge splits 3 times in two when hitting"},
    {skill<Laser>, "Laser", "3 laser beams covers wide sector"},
    {skill<HomingAll>, "Generous shot", "Sends one bullet in each enemy on screen"},
    {skill<Rocket>, "Rocket launcher", "Powerful rocket damages everybody in a radius of explosion"},
    {skill<GranateStun>, "Freezing grenade", "Liquid nitrogen damages and freezes everybody in a radius of explosion"},
    {skill<HolyStolb>, "Quake", "Chain of explosions covers all area"},
    {skill<MegaShar>, "Plasma PFG-9K", "Charge damages the nearest enemies with lightnings while flying"},
};

// Returns a copy, so that a missing key can yield a default entry and the getters need no null
// check.
Achievement achievementOf(std::string_view key) {
    for (const Achievement& achievement : allAchievements) {
        if (achievement.key == key)
            return achievement;
    }
    return {};
}

} // namespace

Maker<BaseEnemy> StaticParam::getClassSolder(std::string_view name) {
    for (const auto& [kind, make] : soldierClasses) {
        if (name.starts_with(kind))
            return make;
    }
    return nullptr;
}

const SkillClass* StaticParam::getSkillClass(int number) {
    // std::ssize is signed, so the comparison with an int is too. The pointer leads into a
    // constant table: it stays valid, and the caller must not delete it.
    return number >= 0 && number < std::ssize(skillClasses) ? &skillClasses[number] : nullptr;
}

int StaticParam::getCountPassUp() {
    int count = 0;
    for (const PassiveLine line : allPassiveLines) {
        // Positions start at 1, so the limit is included.
        for (int position = 1; position <= ShopDataBase::passivesInLine; ++position)
            count += world().shopDataBase().ownsPassive(line, position) ? 1 : 0;
    }
    return count;
}

int StaticParam::heroLook() {
    // Up to 5 upgrades give look 1, 6 to 11 give 2, and 12 or more give 3. Without the cap, 18
    // would ask for look 4.
    return std::min(1 + getCountPassUp() / 6, 3);
}

int StaticParam::getStarCount() {
    int count = 0;
    for (int level = 1; level <= levelCount; ++level)
        count += world().shopDataBase().stars(level);
    return count;
}

std::string StaticParam::getAchiveName(std::string_view key) {
    return std::string(achievementOf(key).name);
}

std::string StaticParam::getAchiveDesc(std::string_view key) {
    return std::string(achievementOf(key).description);
}

int StaticParam::getAchiveCost(std::string_view key) {
    return achievementOf(key).reward;
}
