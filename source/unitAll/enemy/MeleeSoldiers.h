#pragma once

#include "source/unitAll/enemy/Soldier.h"

/// A soldier who walks up to the barricade, stays there, and strikes the hero whenever he is in the same row.
class MeleeSoldier : public Soldier {
public:
    void init() final;

protected:
    using Soldier::Soldier;

    void leaveAttack() override { switchAnim("idle"); }
    virtual void playStrikeSound();

private:
    void walk() final;
    void fire() final;
};

/// The saber.
class Solder_8_middle final : public MeleeSoldier {
public:
    Solder_8_middle();

private:
    void adjustForLevel(int level) override;
};

/// The axe.
class Solder_9_middle final : public MeleeSoldier {
public:
    Solder_9_middle();
};

/// The chain saw: four strikes to a swing, and one roar.
class Solder_10_middle final : public MeleeSoldier {
public:
    Solder_10_middle();

private:
    void playStrikeSound() override;
    void leaveAttack() override;

    bool _soundPlay = false;
};

/// The lightsaber: a hit makes him jump to another row, and nothing touches him on the way.
class Solder_11_middle final : public MeleeSoldier {
public:
    Solder_11_middle();

    void setDamage(int damage, bool bonus) override;
    bool getHitTest(const DisplayObject& shot, double speed) const override;

private:
    void countFrames() override;
    void act() override;
    Point getSmeshenie() const override;
    /// Ends one half of a teleport.
    void teleport();

    bool _teleporting = false;
    int _waitNextTeleport = 0;
    std::string _lastAnim; ///< What the teleport interrupted.
};
