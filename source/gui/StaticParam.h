#pragma once

#include <memory>
#include <string>
#include <string_view>

class BaseBonus;
class BaseEnemy;
class BaseSkill;

/// Makes an instance of some class derived from Base.
template <class Base>
using Maker = std::shared_ptr<Base> (*)();

template <class Base, class Derived>
constexpr Maker<Base> makerOf = []() -> std::shared_ptr<Base> { return std::make_shared<Derived>(); };

/// One of the thirteen skills, with what the shop says of it.
struct SkillClass {
    Maker<BaseSkill> make;
    std::string_view name;
    std::string_view description;

    std::string getNameSkill() const { return std::string(name); }
    std::string getDeskSkill() const { return std::string(description); }
};

/// The lookups that tie codes and names to classes and texts.
class StaticParam {
public:
    // Unit type codes: soldiers below 600, bosses above.
    static constexpr int ENEMY_1 = 501;
    static constexpr int ENEMY_2 = 502;
    static constexpr int ENEMY_3 = 503;
    static constexpr int ENEMY_FLY_4 = 504;
    static constexpr int ENEMY_5 = 505;
    static constexpr int ENEMY_6 = 506;
    static constexpr int ENEMY_7 = 507;
    static constexpr int ENEMY_8_MIDDLE = 508;
    static constexpr int ENEMY_9_MIDDLE = 509;
    static constexpr int ENEMY_10_MIDDLE = 510;
    static constexpr int ENEMY_11_MIDDLE = 511;
    static constexpr int ENEMY_12 = 512;
    static constexpr int BOSS_1 = 601;
    static constexpr int BOSS_2 = 602;
    static constexpr int BOSS_3 = 603;
    static constexpr int BOSS_4 = 604;

    /// The soldier for a wave entry's name, by its first six characters; null for an unknown kind.
    static Maker<BaseEnemy> getClassSolder(std::string_view name);

    /// Null outside 0 to 12.
    static const SkillClass* getSkillClass(int number);

    /// Heal, damage, debuff, buff and money, from 1.
    static constexpr int bonusGroups = 5;
    /// Draws a group other than `last`.
    static int getBonus(int last = 0);
    /// A box of a group, null for an unknown one. The tier, 1 to 3, is drawn unless it is given.
    static Maker<BaseBonus> getClassBonus(int group);
    static Maker<BaseBonus> getClassBonus(int group, int tier);

    /// How many passive upgrades the open slot has bought.
    static int getCountPassUp();
    /// The hero's look, 1 to 3, which improves with every sixth passive upgrade.
    static int heroLook();
    static int getStarCount();

    // An unknown key gives no text and no reward.
    static std::string getAchiveName(std::string_view key);
    static std::string getAchiveDesc(std::string_view key);
    static int getAchiveCost(std::string_view key);

    /// Registers the atlas "myHero": the hero in his present look, and his rifle made of the parts he has bought.
    static void createTextureAtlasMyHero();
};
