#pragma once

#include "source/framework/Pools.h"
#include "source/unitAll/bullet/BossBullets.h"
#include "source/unitAll/enemy/Boss.h"

/// King Corrosion, who ends the game. He walks a fixed round of the field, and at each stop charges up and fires plasma
/// balls or a beam that heals him.
class Boss_4 final : public Boss {
public:
    Boss_4();

    void init() override;
    /// He leaves no corpse: the end-of-game screen covers the field by now.
    void playDead() override { destroy(); }
    /// Heals him by that much, up to his full health.
    void setHP(int gain);

private:
    void fight() override;

    /// "Thinks": takes the next step of the cycle.
    void bossTink();
    void charge();
    void fireBeam(Boss_4_bullet_laser::Direction direction);
    void fireVolley();
    void fireBalls(double angle, std::initializer_list<double> degreesOff);

    MyCache<Boss_4_bullet_plazma> _bullet_attack{100};
    MyCache<Boss_4_bullet_laser> _bullet_laser{30};

    size_t _stepsBegun = 0;
    Point _pointRun;
    int _laserCountRepeat = 0; ///< Passes of the charging clip left.
    bool _laserStart = false;  ///< This charge has fired its beam.
};
