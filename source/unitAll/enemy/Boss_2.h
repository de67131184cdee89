#pragma once

#include "source/framework/Pools.h"
#include "source/gui/BossEffects.h"
#include "source/unitAll/bullet/BossBullets.h"
#include "source/unitAll/enemy/Boss.h"

/// Granny Spincycle, who ends level 10. She fires each of five weapons in turn and runs to a new spot after each,
/// resting in between. As she is hurt she flies into two rages, each faster and tougher than the last.
class Boss_2 final : public Boss {
public:
    Boss_2();

    void startBoss(bool starts) override;
    /// Every switch to "idle" starts a rest.
    void switchAnim(std::string_view name) override;

private:
    void fight() override;
    void takeHit(int damage, bool bonus) override;
    void dropExtras() override;

    /// "Thinks": takes the next step of the cycle.
    void bossTink();
    void createBullet();
    /// The next aim point of the two bursts.
    Point getPoint();
    void enrage();
    void setAllDuration(int frameRate);

    MyCache<Boss_2_bullet_pulemet> _bullet_Pulemet{50};
    MyCache<Boss_2_bullet_rocket> _bullet_Rocket{20};
    MyCache<Boss_2_bullet_drob> _bullet_Drob{80};
    MyCache<Boss_2_bullet_ochered> _bullet_Ochered{80};
    std::vector<std::shared_ptr<Fury>> _zloy; ///< "Angry": the overlay of each rage.

    size_t _round = 0;      ///< The row of the cycle.
    bool _hasFired = false; ///< The row's attack has begun, and its run comes next.
    Point _pointRun;
    size_t _getPointInner = 0;

    size_t _rages = 0;        ///< How many rages have begun.
    int _durationWait = 50;   ///< The length of a rest.
    double _damageReject = 1; ///< The share of a hit that she takes.
};
