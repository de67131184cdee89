/*
 * Blast attacks that roll their damage once in init and then deal that same number to each enemy
 * they reach. The rocket and the splash bullet move through Projectile::update, which calls
 * checkDist; the grenade follows its curve and ends in burst; the quake runs on a step counter of
 * its own. Reach comes from enemiesWithin, measured around the point of the explosion.
 */
#include "source/unitAll/bullet/BlastBullets.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/unitAll/my/Targets.h"

namespace {

int withBlastSpread(int damage) {
    return damage + Amath::randomInt(-5, 5);
}

} // namespace

RocketBullet::RocketBullet() : Projectile("effect") {
    addAnimation("rocket_skill", "go");
    setScale(0.7);
}

void RocketBullet::init(Point start, double speed, int damage) {
    startClip(Anchor::left);
    _damage = withBlastSpread(damage);
    launch(start, {speed, 0});
}

// The struck enemy is hurt directly, whatever its distance from the rocket's position. The loop
// then skips it, so one rocket never hurts it twice.
void RocketBullet::checkDist() {
    constexpr double radiusExplore = 180;
    if (x > fieldWidth) {
        destroy();
    } else if (const auto struck = enemyInTheWay(_step.x)) {
        _explore->init(position());
        struck->setDamage(_damage);
        for (const auto& enemy : enemiesWithin(radiusExplore, position())) {
            if (enemy != struck)
                enemy->setDamage(_damage);
        }
        destroy();
    }
}

GranateStunBullet::GranateStunBullet() {
    showPicture("granate_spr", Anchor::centre);
}

void GranateStunBullet::init(Point start, Point target, int damage) {
    _damage = withBlastSpread(damage);
    lob(start, target, 150);
}

// The spin adds to the heading that lob set: 30 degrees a frame, a full turn in twelve frames.
void GranateStunBullet::update() {
    LobbedShot::update();
    rotation += Amath::toRadians(30);
}

void GranateStunBullet::burst() {
    constexpr double radiusExplore = 150;
    constexpr int frozenFrames = 90;
    std::make_shared<ExplorerRocket>()->init(position());
    for (const auto& enemy : enemiesWithin(radiusExplore, position())) {
        enemy->setDamage(_damage);
        enemy->stunInner(frozenFrames);
    }
    playSound("freez");
}

void HolyStolbBullet::init(int damage) {
    _damage = withBlastSpread(damage);
    join(world().allOther, *this);
}

// A step comes on every third frame. Steps 0, 2 and so on to 14 fire columns 0 to 7, so columns
// are six frames apart, and step 15 ends the quake.
void HolyStolbBullet::update() {
    if (!runsOut(_innerExplore, 2))
        return;
    // Every other step only moves on to the next column.
    if (_steps % 2 == 0)
        fireOne(_steps / 2);
    if (++_steps == 2 * columns)
        destroy();
}

// Blast centres run from x 190 to 680 and from y 340 up to 210. They lie 70 or 65 apart, less than
// twice the radius, so an enemy between two of them can be hurt by both.
void HolyStolbBullet::fireOne(int column) {
    constexpr double radiusExplore = 50;
    for (int row = rows - 1; row >= 0; --row) {
        const Point at{190.0 + 70 * column, 210.0 + 65 * row};
        _explosions.get()->init(at, false);
        for (const auto& enemy : enemiesWithin(radiusExplore, at))
            enemy->setDamage(_damage);
    }
    playSound("explosuv");
}

BulletBonusDamage3::BulletBonusDamage3() {
    showPicture("splashBullet", Anchor::centre);
}

// The fraction is dropped after the roll, so 12.5 with a roll of 1 deals 13.
void BulletBonusDamage3::init(Point start, double speed, double damage, double angel) {
    _speed = speed;
    _damage = static_cast<int>(damage + Amath::randomInt(-2, 2));
    launch(start + Point{0, 10}, Amath::polar(angel, speed));
}

void BulletBonusDamage3::checkDist() {
    if (isOffField()) {
        destroy();
    } else if (const auto enemy = enemyInTheWay(_speed)) {
        enemy->setDamage(_damage, true);
        destroy();
    }
}
