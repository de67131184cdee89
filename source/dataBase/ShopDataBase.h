#pragma once

#include <array>
#include <string>

#include "engine/runtime/Stores.h"

class RecordCheck;

/// "lanche" is the launcher, whose level strengthens the active skill.
enum class WeaponPart { fireRate, crit, damage, lanche };
enum class PassiveLine { a, b, c };

inline constexpr std::array allWeaponParts{WeaponPart::fireRate, WeaponPart::crit, WeaponPart::damage,
                                           WeaponPart::lanche};
inline constexpr std::array allPassiveLines{PassiveLine::a, PassiveLine::b, PassiveLine::c};

/// A save slot's progress: purchases with their prices, stars, and what the player has been shown. It works on the
/// slot's own "shopDB" value, so every change is part of the slot at once. Shop positions count from 1.
class ShopDataBase {
public:
    static constexpr int highestWeaponLevel = 8;
    static constexpr int skillsOnSale = 12;
    static constexpr int passivesInLine = 6;

    /// Gives a slot whose record is empty the default one.
    explicit ShopDataBase(engine::Json& slot);

    static void check(const RecordCheck& record);

    int weaponLevel(WeaponPart part) const;
    /// The price of the next level, of which there must be one.
    int weaponPrice(WeaponPart part) const;
    void setWeaponLevel(WeaponPart part, int level);

    int equippedSkill() const;
    void equipSkill(int skill);
    int skillSoldAt(int position) const;
    int skillPrice(int position) const;
    bool ownsSkill(int position) const;
    void markSkillOwned(int position);

    int passivePrice(PassiveLine line, int position) const;
    bool ownsPassive(PassiveLine line, int position) const;
    void markPassiveOwned(PassiveLine line, int position);

    int stars(int level) const;
    /// Keeps the best count.
    void recordStars(int level, int count);

    /// For the one-time flags "komiksIsPlay", "help_shop" and "help_skill".
    bool flag(const std::string& key) const;
    void setParamsFirst(const std::string& key, bool value);

    /// `set` is 0 or 1.
    bool helpStageShown(int set) const;
    void markHelpStageShown(int set);

    bool unitCardShown(int card) const;
    void markUnitCardShown(int card);

private:
    /// The live value under a key of the record.
    engine::Json& getData(const std::string& key) const;
    void setParams(const std::string& key, const std::string& field, int value);

    engine::Json& _slot;
};
