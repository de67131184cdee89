/*
 * Flies the rifle's bullet level to the right until it meets an enemy or passes the edge. Whether
 * it is critical is settled in init, which fixes the picture, the damage and the extra effect that
 * checkDist later plays.
 */
#include "source/unitAll/bullet/Bullet_hero_1.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/gui/StaticParam.h"
#include "source/unitAll/enemy/BaseEnemy.h"

Bullet_hero_1::Bullet_hero_1()
    : _normalPicture(showPicture("hero_bullet_normal", Anchor::left)),
      _critPicture(showPicture("hero_bullet_crit", Anchor::left)) {
    setScale(0.9);
}

// The constructor adds both pictures and this removes the one not needed, for good, so a bullet
// can be launched once. Critical damage loses its fraction: 15 at power 1.5 deals 22.
void Bullet_hero_1::init(Point start, double speed, int critChance, double critPower, int damage, bool bonus) {
    playSound("heroShot");
    if (Amath::procentBool(critChance) || bonus) {
        _normalPicture->removeFromParent();
        _damage = static_cast<int>(damage * critPower);
        _critEffect = std::make_shared<Crit>();
    } else {
        _critPicture->removeFromParent();
        _damage = damage;
    }
    launch(start + Point{0, 10}, {speed, 0});
}

void Bullet_hero_1::checkDist() {
    if (x > fieldWidth) {
        destroy();
        return;
    }
    const auto enemy = enemyInTheWay(_step.x);
    if (!enemy)
        return;
    enemy->setDamage(_damage);
    // While the first boss plays "run" the hit effect is left out, but the damage is still passed
    // on and a critical shot still shows its own effect.
    const bool behindShield = enemy->typeUnit == StaticParam::BOSS_1 && enemy->animName() == "run";
    if (!behindShield)
        _hit->init({enemy->x, enemy->y - Amath::randomInt(20, 50)});
    if (_critEffect)
        _critEffect->init(enemy->position());
    destroy();
}
