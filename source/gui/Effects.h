#pragma once

#include "source/framework/AntActor.h"

/// A clip of the effect atlas that plays once, centred on a point, and is gone. It is on no list.
class OneShotEffect : public AntActor {
protected:
    explicit OneShotEffect(std::string_view prefix, int frameRate = engine::framesPerSecond);
    void burst(Point at);
};

/// The spark of a rifle hit.
class Hit_1 final : public OneShotEffect {
public:
    Hit_1();
    void init(Point at);
};

/// The label that rises from a critical hit.
class Crit final : public GameObject {
public:
    Crit();
    void init(Point enemyFeet);
    void update() override;

private:
    int _inner = 40; ///< Frames left.
};

/// The big explosion, drawn above the HUD.
class ExplorerRocket final : public OneShotEffect {
public:
    ExplorerRocket() : OneShotEffect("explorer_big_") {}
    void init(Point at, bool sounds = true);
};

/// The explosion of a soldier's rocket.
class ExplosivRocketEnemy final : public OneShotEffect, public IBack {
public:
    ExplosivRocketEnemy() : OneShotEffect("explorer_big_") {}
    void init(Point at);
};

/// The explosion of a toxic shell.
class ExplorerToxic final : public OneShotEffect, public IBack {
public:
    ExplorerToxic() : OneShotEffect("exploreLuja_") {}
    void init(Point at);
};

/// The toxic puddle. It spreads, fades, and hurts a hero who stands in it by half the shell's damage a tick.
class ToxicLuja final : public AntActor, public IBack {
public:
    ToxicLuja();
    void init(Point at, int damage);
    void update() override;

private:
    int _damage = 0;
    int _innerDamage = 3; ///< Frames in the puddle until the next tick.
};
