/*
 * Three electric attacks that differ in when they deal damage. The ball lightning flies until its
 * first touch and then strikes a whole chain, the laser settles its hits inside init, and the
 * plasma ball keeps zapping as it flies and ends at the right edge. The lines and links drawn
 * between enemies are separate effects.
 */
#include "source/unitAll/bullet/EnergyBullets.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/gui/StaticParam.h"
#include "source/unitAll/my/Targets.h"

ChainLightBullet::ChainLightBullet() : Projectile("effect") {
    addAnimation("bullet_chainLingt_light", "go");
    setScale(0.9);
}

void ChainLightBullet::init(Point start, double speed, int damage) {
    startClip(Anchor::centre);
    _damage = damage + Amath::randomInt(-2, 2);
    launch(start, {speed, 0});
}

void ChainLightBullet::checkDist() {
    if (x > fieldWidth) {
        destroy();
    } else if (const auto enemy = enemyInTheWay(_step.x)) {
        attackLight(*enemy);
        destroy();
    }
}

// The chain is a constant description, with a limit of six links and the kind of link to make. The
// struck enemy is where it starts.
void ChainLightBullet::attackLight(BaseEnemy& enemy) const {
    constexpr LightningChain chain{
        .mostLinks = 6, .bonus = false, .makeLink = makerOf<LightningLink, ChainLight_light>};
    chain.strike(enemy, _damage);
    playSound("chainLight");
}

LaserBullet::LaserBullet() {
    for (auto& line : _lines)
        line = std::make_shared<LightsLine>();
}

void LaserBullet::init(Point start, int damage) {
    constexpr double beyondTheField = 850;
    constexpr double fan = 80;
    constexpr double bodyHeight = 55;
    damage += Amath::randomInt(-2, 2);
    const Point from{start.x - 40, start.y};
    const std::array<Point, 3> ends{
        {{beyondTheField, start.y}, {beyondTheField, start.y - fan}, {beyondTheField, start.y + fan}}};

    for (const auto& enemy : enemiesLastToFirst()) {
        for (const Point end : ends) {
            if (Amath::IsLinesCross(from, end, enemy->position(), {enemy->x, enemy->y - bodyHeight}))
                enemy->setDamage(damage);
        }
    }
    for (size_t beam = 0; beam < ends.size(); ++beam)
        _lines.at(beam)->init(from, ends.at(beam));
}

MegaSharBullet::MegaSharBullet() : Projectile("effect") {
    addAnimation("bullet_plazma_light_", "go");
    setScale(0.9);
    _framesBetweenTests = 3;
}

void MegaSharBullet::init(Point start, double speed, int damage) {
    startClip(Anchor::centre);
    _damage = damage + Amath::randomInt(-1, 1);
    launch(start, {speed, 0});
}

void MegaSharBullet::checkDist() {
    constexpr double radiusAttack = 100;
    if (x > fieldWidth) {
        destroy();
        return;
    }
    // The list is reversed before the zaps, which sets the order in which enemies are hurt and
    // sounds are counted.
    Enemies near = enemiesWithin(radiusAttack, position());
    std::reverse(near.begin(), near.end());
    for (const auto& enemy : near) {
        _lineCache.get()->init({x + 20, y}, bodyOf(*enemy));
        // Each enemy gets a fresh roll on top of the one made at launch.
        enemy->setDamage(_damage + Amath::randomInt(-3, 3));
        // This counts zaps and not frames, so three enemies in reach use up three counts in one
        // test.
        if (runsOut(_zabbInner, 3))
            playSound("zabb");
    }
}
