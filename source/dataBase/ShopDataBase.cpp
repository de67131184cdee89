/*
 * Keeps a slot's shop purchases, stars and shown-once marks in one JSON record. The constructor
 * fills an empty record with defaults, and check describes the same layout for stored ones, so a
 * change to either must be matched in the other. Nearly all accessors go through getData to the
 * live value, which means nothing is cached and nothing has to be written back. Prices are part of
 * the record too: new defaults reach only slots whose record is still empty.
 */
#include "source/dataBase/ShopDataBase.h"

#include <nlohmann/json.hpp>

#include "source/atlasDescription/Catalogues.h"
#include "source/dataBase/RecordCheck.h"

using engine::Json;

namespace {

constexpr size_t helpSets = 2;
constexpr size_t unitCards = 12;
constexpr int mostStars = 3;
// These flags lie at the top level of the record, where flag and setParamsFirst reach them by key.
constexpr std::array oneTimeFlags{"komiksIsPlay", "help_shop", "help_skill"};

// The keys stand in the order of the enum, whose value is the index. They are also the names in
// stored slots, so a renamed key would not be found there.
std::string keyOf(WeaponPart part) {
    constexpr std::array keys{"weapon_panel_fireRate", "weapon_panel_crit", "weapon_panel_damage",
                              "weapon_panel_lanche"};
    return keys.at(static_cast<size_t>(part));
}

std::string keyOf(PassiveLine line) {
    constexpr std::array keys{"a_passSkill", "b_passSkill", "c_passSkill"};
    return keys.at(static_cast<size_t>(line));
}

Json allFalse(size_t length) {
    // A vector of bool becomes a JSON list of true and false, which is what RecordCheck::flags
    // expects.
    return std::vector<bool>(length, false);
}

Json defaultRecord() {
    Json record;
    // Eight prices for eight levels: the entry at index 0 buys level 1, and the one at index 7
    // buys level 8.
    for (const WeaponPart part : allWeaponParts)
        record[keyOf(part)] = {{"cost_array", {100, 200, 500, 1000, 2000, 3000, 5000, 7000}}, {"lvl", 0}};
    record["currHeroSkill"]["skill"] = 0;
    record["allSkillCost"]["cost_array"] = {300, 600, 900, 1600, 2400, 3200, 6400, 9600, 12000, 15000, 18000, 20000};
    // "skillClass" tells which skill is sold at each position, while prices and ownership go by
    // position. At first the two numbers agree.
    record["allSkillClass"] = {{"skillClass", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                               {"buyOrNot", allFalse(ShopDataBase::skillsOnSale)}};
    for (const PassiveLine line : allPassiveLines) {
        record[keyOf(line)] = {{"cost_array", {100, 200, 500, 1000, 2500, 4000}},
                               {"buyOrNot", allFalse(ShopDataBase::passivesInLine)}};
    }
    // One entry more than there are levels, so that a level's number is its index.
    record["level_star"]["star"] = std::vector<int>(levelCount + 1, 0);
    record["level_star"]["star"][0] = false; // There is no level 0.
    for (const char* key : oneTimeFlags)
        record[key] = false;
    record["help_stage"] = allFalse(helpSets);
    record["newUnitShow"] = allFalse(unitCards);
    return record;
}

} // namespace

// Keeps a reference to the slot, which must outlive this object. A missing or null record is
// replaced here, before any accessor looks into it.
ShopDataBase::ShopDataBase(Json& slot) : _slot(slot) {
    if (Json& record = _slot["shopDB"]; !record.is_object() || record.empty())
        record = defaultRecord();
}

void ShopDataBase::check(const RecordCheck& record) {
    for (const WeaponPart part : allWeaponParts) {
        record[keyOf(part)]["cost_array"].integers(highestWeaponLevel);
        record[keyOf(part)]["lvl"].integer(0, highestWeaponLevel);
    }
    // 0 is the fresh slot's value and matches no skill on sale, as those run from 1 to 12.
    record["currHeroSkill"]["skill"].integer(0, skillsOnSale);
    record["allSkillCost"]["cost_array"].integers(skillsOnSale);
    record["allSkillClass"]["skillClass"].integers(skillsOnSale, 1, skillsOnSale);
    record["allSkillClass"]["buyOrNot"].flags(skillsOnSale);
    for (const PassiveLine line : allPassiveLines) {
        record[keyOf(line)]["cost_array"].integers(passivesInLine);
        record[keyOf(line)]["buyOrNot"].flags(passivesInLine);
    }
    const RecordCheck starList = record["level_star"]["star"];
    // Only the length is tested for the whole list, since entry 0 holds false and would fail as a
    // number. The loop starts at level 1 for the same reason.
    starList.list(levelCount + 1);
    for (size_t level = 1; level <= levelCount; ++level)
        starList.entry(level).integer(0, mostStars);
    for (const char* key : oneTimeFlags)
        record[key].flag();
    record["help_stage"].flags(helpSets);
    record["newUnitShow"].flags(unitCards);
}

int ShopDataBase::weaponLevel(WeaponPart part) const {
    return getData(keyOf(part)).at("lvl");
}

int ShopDataBase::weaponPrice(WeaponPart part) const {
    // The current level is the index of the next price: at level 3 this reads the fourth entry,
    // 1000 by default. At level 8 the index is past the end and at() throws.
    return getData(keyOf(part)).at("cost_array").at(weaponLevel(part));
}

void ShopDataBase::setWeaponLevel(WeaponPart part, int level) {
    setParams(keyOf(part), "lvl", level);
}

int ShopDataBase::equippedSkill() const {
    return getData("currHeroSkill").at("skill");
}

void ShopDataBase::equipSkill(int skill) {
    setParams("currHeroSkill", "skill", skill);
}

int ShopDataBase::skillSoldAt(int position) const {
    // Positions count from 1 and the list from 0, here and in the other accessors that take a
    // position.
    return getData("allSkillClass").at("skillClass").at(position - 1);
}

int ShopDataBase::skillPrice(int position) const {
    return getData("allSkillCost").at("cost_array").at(position - 1);
}

bool ShopDataBase::ownsSkill(int position) const {
    return getData("allSkillClass").at("buyOrNot").at(position - 1);
}

void ShopDataBase::markSkillOwned(int position) {
    getData("allSkillClass").at("buyOrNot").at(position - 1) = true;
}

int ShopDataBase::passivePrice(PassiveLine line, int position) const {
    return getData(keyOf(line)).at("cost_array").at(position - 1);
}

bool ShopDataBase::ownsPassive(PassiveLine line, int position) const {
    return getData(keyOf(line)).at("buyOrNot").at(position - 1);
}

void ShopDataBase::markPassiveOwned(PassiveLine line, int position) {
    getData(keyOf(line)).at("buyOrNot").at(position - 1) = true;
}

int ShopDataBase::stars(int level) const {
    return getData("level_star").at("star").at(level);
}

void ShopDataBase::recordStars(int level, int count) {
    // A worse replay changes nothing: with 2 stored, a count of 1 leaves 2, and a count of 3 makes
    // it 3.
    getData("level_star").at("star").at(level) = std::max(stars(level), count);
}

bool ShopDataBase::flag(const std::string& key) const {
    return getData(key);
}

void ShopDataBase::setParamsFirst(const std::string& key, bool value) {
    getData(key) = value;
}

bool ShopDataBase::helpStageShown(int set) const {
    // Unlike shop positions, sets and unit cards count from 0 and are used as the index unchanged.
    return getData("help_stage").at(set);
}

void ShopDataBase::markHelpStageShown(int set) {
    getData("help_stage").at(set) = true;
}

bool ShopDataBase::unitCardShown(int card) const {
    return getData("newUnitShow").at(card);
}

void ShopDataBase::markUnitCardShown(int card) {
    getData("newUnitShow").at(card) = true;
}

// Uses at(), so an unknown key throws where a subscript would quietly add it to the save. Although
// the method is const, the result can be written to, because the slot is held by reference; the
// setters depend on that.
Json& ShopDataBase::getData(const std::string& key) const {
    return _slot.at("shopDB").at(key);
}

// The field must exist already. The value's range is not tested here, but check will hold it to
// the limits when the slot is next checked.
void ShopDataBase::setParams(const std::string& key, const std::string& field, int value) {
    getData(key).at(field) = value;
}
