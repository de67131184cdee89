#pragma once

#include "source/framework/Pools.h"
#include "source/unitAll/bullet/SoldierBullets.h"
#include "source/unitAll/enemy/Soldier.h"

/// The flyer: sways up and down, sweeps back and forth beyond his line, and fires two aimed shots an attack.
class Solder_fly_4 final : public Soldier {
public:
    Solder_fly_4();
    void init() override;

private:
    void walk() override;
    void fire() override;
    void leaveAttack() override { switchAnim("run"); }
    void zigzag();
    /// Turns him round at either end of his sweep.
    void chechFinalX();

    MyCache<Bullet_Solder_4> cacheBullet{60};
    bool _napravlenieX = true;  ///< His direction across: true is left.
    bool _napravlenieY = false; ///< The direction in which his sway began: true is down.
    double _speedY = 0;         ///< How far the sway has gone.
};
