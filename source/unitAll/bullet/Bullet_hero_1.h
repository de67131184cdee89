#pragma once

#include "source/gui/Effects.h"
#include "source/unitAll/bullet/Projectile.h"

/// The rifle's bullet. It carries no layer marker, so it flies above the HUD.
class Bullet_hero_1 final : public Projectile {
public:
    Bullet_hero_1();

    /// With `bonus` the shot is critical whatever the roll.
    void init(Point start, double speed, int critChance, double critPower, int damage, bool bonus);

private:
    void checkDist() override;

    std::shared_ptr<Image> _normalPicture;
    std::shared_ptr<Image> _critPicture;
    std::shared_ptr<Hit_1> _hit = std::make_shared<Hit_1>();
    std::shared_ptr<Crit> _critEffect; ///< Only for a critical shot.
    int _damage = 0;
};
