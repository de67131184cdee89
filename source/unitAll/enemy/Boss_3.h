#pragma once

#include "source/framework/Pools.h"
#include "source/gui/BossEffects.h"
#include "source/unitAll/bullet/BossBullets.h"
#include "source/unitAll/enemy/Boss.h"

/// Doctor Octane, who ends level 15. He hovers in a zigzag, and stops for one attack after another: a burst, a laser
/// that an aiming line announces, another burst, and two toxic grenades.
class Boss_3 final : public Boss {
public:
    Boss_3();

private:
    static constexpr int waitToAttack = 60;

    void fight() override;
    void dropExtras() override { _navodkaLaser->laserEnd(); }

    /// "Thinks": starts the next attack when it is due.
    void bossTink();
    void zigzag();
    void attackNormal();
    void aim();
    void attackLaser();
    void throwGrenade();
    void endAttackWithClip();

    MyCache<Boss_3_Bullet_normal> _bullet_Normal{50};
    MyCache<Boss_3_Bullet_laser> _bullet_Laser{30};
    MyCache<Boss_3_Bullet_granate> _bullet_Granate{30};
    std::shared_ptr<Navodka_Laser> _navodkaLaser = std::make_shared<Navodka_Laser>();
    Point _navodkaPoint; ///< Where the hero stood when the aiming began.

    size_t _attack = 0;                    ///< The place in the cycle of the attack that runs or comes next.
    int _waitToAttackInner = waitToAttack; ///< Frames of hovering left.
    bool _napravleniePravo = false;        ///< The zigzag is heading right.
    double _speedY = 0;                    ///< The phase of the sway.
};
