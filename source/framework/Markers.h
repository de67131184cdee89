#pragma once

// The level chooses an object's layer by these. One that carries none is drawn above the HUD.

/// Stands on the field, and is drawn in order of height.
struct IUnit {};

/// A unit that is drawn above the bullets.
struct IFly {};

/// A projectile or line effect, drawn above the units.
struct IBullet {};

/// Lies on the ground, under the units.
struct IBack {};

/// Lies on the ground as well, and goes back to a pool.
struct IRenderTexure {
    virtual ~IRenderTexure() = default;
    virtual void setCache() = 0;
};

/// Something that the player can pick up.
struct IMoneyOrBonus {
    virtual ~IMoneyOrBonus() = default;
    /// Marks it as taken.
    virtual void setBeginToHero() = 0;
};
