#pragma once

#include <vector>

#include "source/framework/Pools.h"
#include "source/gui/Money.h"

/// What a level's dead leave behind, and the money made of it.
class Loot {
public:
    /// Scatters a kill's coins, and a crystal while the double-money bonus runs.
    void createMoney(Point at, int count);

    /// Rolls for a bonus box, and perhaps a second, where a soldier fell.
    void bonusItem(Point at);

    /// Adds to the level's money and to the slot's, and shows it.
    void setMoney(int amount);
    int levelMoney() const { return _levelMoney; }

    // These three add to what is there.
    void setBonusProcentDrop(int percent) { _bonusProcentDrop += percent; }
    void setBonusProcentDropTwoBonus(int percent) { _bonusProcentDropTwoBonus += percent; }
    void setBonusPower(double power) { _bonusPower += power; }
    /// The factor on the effect and the length of every bonus box.
    double bonusPower() const { return _bonusPower; }

    /// One battle frame.
    void update();
    void destroy();

    SimpleCache<Money> cacheMoney{100};
    SimpleCache<CristalMoney> cacheCristal{20};

    /// Boxes on the field and panels on show.
    int bonusInLevel = 0;
    /// The free places for bonus panels; the last is taken first.
    std::vector<Point> bonusPointArr{{220, 60}, {25, 60}, {220, 10}, {25, 10}};

private:
    bool hasRoomForBox() const;

    int _levelMoney = 0;
    int _bonusProcentDrop = 10;
    int _bonusProcentDropTwoBonus = 0;
    double _bonusPower = 1;
    int _bonusWaitForNextDrop = 0;
};
