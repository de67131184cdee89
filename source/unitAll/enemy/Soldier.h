#pragma once

#include <optional>
#include <vector>

#include "source/unitAll/enemy/BaseEnemy.h"

/// A soldier type's numbers.
struct SoldierStats {
    /// A number, and how far either side of it each soldier's own may lie.
    template <class Number>
    struct Spread {
        Number middle;
        Number either;
    };

    /// Both ends included.
    struct Range {
        int low;
        int high;

        bool contains(int value) const { return value >= low && value <= high; }
    };

    /// What the new-enemy card shows.
    struct Card {
        int flag; ///< Its place in the save record's list.
        double damage;
        std::optional<double> speed; ///< When there is none, the soldier's own speed.
        const char* animation = "attack";
    };

    /// Where each clip's corner, and the health bar, lie from the soldier's feet.
    struct Offsets {
        Point healthBar;
        Point run;
        Point attack;
        std::optional<Point> idle; ///< None for a type that never stands.
        Point dead;
    };

    /// How the type changes over a range of levels.
    struct Band {
        Range levels;
        double healthPerLevel = 0;
        double speed = 0;
        Range damage{};
        int healthFactor = 1;
        double coinFactor = 1;
        std::optional<int> attackWait;
    };

    int type;
    const char* atlas;
    const char* clips; ///< The middle of its clips' names.
    Spread<int> stopLine;
    Spread<double> speed;
    int health;
    int coins;
    Range damage;
    int attackWait;
    Range shots{1, 1};               ///< In one attack.
    std::vector<Range> actingFrames; ///< The frames of the attack clip on which it fires or strikes.
    bool heavy = false;              ///< A heavy type's taunt goes on while it stands.
    Card card;
    Offsets offsets;
    std::vector<Band> bands;
};

/// The life of all twelve soldier types: walk to a line, wait, attack, suffer debuffs, and die.
class Soldier : public BaseEnemy {
public:
    void init() override;
    void update() override;
    bool getHitTest(const DisplayObject& shot, double speed) const override;

protected:
    /// The stats must outlive the soldier.
    explicit Soldier(const SoldierStats& stats);

    /// Changes that do not fit a band.
    virtual void adjustForLevel(int /*level*/) {}
    /// The frame's counters, which run on while he is frozen.
    virtual void countFrames();
    /// One frame of whatever his animation says that he is doing.
    virtual void act();
    virtual void walk() = 0;
    /// The shot or the strike.
    virtual void fire() = 0;
    /// Switches to the animation that follows an attack.
    virtual void leaveAttack() = 0;

    Point getSmeshenie() const override;
    /// Starts an attack when the wait has run out.
    void checkReload();
    /// If he is past his line, stops him there.
    bool haltAtLine();
    /// The first level's soldiers are slower than any that follow.
    void slowForFirstLevel();

    int _waitToAttack = 0;
    int _waitToAttackInner = 0; ///< Frames to the next attack.

private:
    Point correctCoordsHealBar() const override { return _stats.offsets.healthBar; }
    void showCardOnce();
    void applyBand(const SoldierStats::Band& band, int level);
    void setAttackCount();
    void attack();

    const SoldierStats& _stats;
    int _attackCount = 0; ///< Shots left in this attack.
};
