#pragma once

#include "source/framework/Pools.h"
#include "source/unitAll/bullet/SoldierBullets.h"
#include "source/unitAll/enemy/Soldier.h"

/// A soldier who shoots whenever his wait runs out, on his way to his line as well as at it.
class RangedSoldier : public Soldier {
protected:
    /// With `waitAtLine`, that becomes his attack wait once he has got there.
    explicit RangedSoldier(const SoldierStats& stats, std::optional<int> waitAtLine = {})
        : Soldier(stats), _waitAtLine(waitAtLine) {}

private:
    void walk() final;
    void leaveAttack() final { chechFinishX(); }
    void chechFinishX();

    std::optional<int> _waitAtLine;
};

/// The revolver: single shots from mid-field.
class Solder_1 final : public RangedSoldier {
public:
    Solder_1();

private:
    void adjustForLevel(int level) override;
    void fire() override;

    MyCache<Bullet_Solder_1> cacheBullet{30};
};

/// The assault rifle: two or three shots an attack.
class Solder_2 final : public RangedSoldier {
public:
    Solder_2();

private:
    void fire() override;

    MyCache<Bullet_Solder_2> cacheBullet{30};
};

/// The shotgun: three pellets in a fan.
class Solder_3 final : public RangedSoldier {
public:
    Solder_3();

private:
    void fire() override;

    MyCache<Bullet_Solder_3> cacheBullet{60};
};

/// The rocket launcher.
class Solder_5 final : public RangedSoldier {
public:
    Solder_5();

private:
    void fire() override;

    MyCache<Bullet_Solder_5> cacheBullet{30};
};

/// The machine gun: a scattered burst.
class Solder_6 final : public RangedSoldier {
public:
    Solder_6();

private:
    void fire() override;

    MyCache<Bullet_Solder_6> cacheBullet{50};
};

/// The laser.
class Solder_7 final : public RangedSoldier {
public:
    Solder_7();

private:
    void fire() override;

    MyCache<Bullet_Solder_7> cacheBullet{50};
};

/// The toxic launcher: lobs a shell at the hero's feet.
class Solder_12 final : public RangedSoldier {
public:
    Solder_12();

private:
    void fire() override;

    MyCache<Bullet_Solder_12> cacheBullet{20};
};
