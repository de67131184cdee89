#pragma once

#include "source/framework/Pools.h"
#include "source/unitAll/bullet/BossBullets.h"
#include "source/unitAll/enemy/Boss.h"

/// The Tollman, who ends level 5. He walks in behind a shield that throws shots back, and then for ever: teleports and
/// throws a pike three times, patrols up and down behind the shield, and teleports up to the hero to strike three
/// times.
class Boss_1 final : public Boss {
public:
    Boss_1();

    void startBoss(bool starts) override;
    void switchAnim(std::string_view name) override;

private:
    void fight() override;
    void countFrame() override;
    void takeHit(int damage, bool bonus) override;

    void walkIn();
    /// Rests for that many frames, and then begins a series of throws.
    void rest(int frames);
    /// The patrol: "run up and down".
    void goRunWerhNuz();
    void teleport();
    void reappear();
    void throwPike();
    void strike();
    void reflect(int damage, bool bonus);

    MyCache<Boss_1_ShildBullet> _shieldsBullet{30};
    MyCache<Boss_1_PikeBullet> _pikeBullet{20};
    std::shared_ptr<Image> _shields; ///< The flare of a reflected hit; a child only while it shows.
    int _shieldsInner = 0;           ///< Frames until the flare goes.

    int _teleportCount = 0;              ///< Throws left in this series.
    bool _runWerhNiz = false;            ///< "run" is the patrol, not the walk-in.
    bool _runWerhNizNapravlenir = false; ///< The patrol is heading down. Kept from one patrol to the next.
    int _runWerhNizInner = 0;            ///< Frames of patrol left.
    bool _mileAttack = false;            ///< This teleport ends in the melee.
};
