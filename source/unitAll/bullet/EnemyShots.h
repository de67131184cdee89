#pragma once

#include "source/gui/Effects.h"
#include "source/unitAll/bullet/LobbedShot.h"

// The kinds of shot that soldiers and bosses have in common.

/// Flies straight with its damage already rolled, until it hits the hero or leaves the field.
class StraightShot : public Projectile {
protected:
    using Projectile::Projectile;

    /// `sound` may be null.
    void fire(Point start, Point step, int damage, const char* sound = nullptr);

    virtual bool hasLeftField() const { return x < 0 || y < 0 || y > 500; }
    virtual bool touchesHero() const;

private:
    void checkDist() override;

    int _damage = 0;
};

/// Bursts into a toxic puddle.
class ToxicShell : public LobbedShot {
public:
    void init(Point start, Point target, int damage);

protected:
    ToxicShell(std::string_view picture, double scale);

private:
    void burst() override;

    int _damage = 0;
    std::shared_ptr<ExplorerToxic> _explore = std::make_shared<ExplorerToxic>();
    std::shared_ptr<ToxicLuja> _luja = std::make_shared<ToxicLuja>();
};
