/*
 * Shots that pick out enemies for themselves. A homing shot aims afresh before each move, so its
 * path bends with its target. A separation bullet flies straight, and on a hit takes children from
 * its pool, aims them at other enemies and hands them one split fewer. Both aim at a point given
 * by bodyOf and not at the enemy's own position.
 */
#include "source/unitAll/bullet/SeekingBullets.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/unitAll/my/Targets.h"

HomingShot::HomingShot(std::string_view picture, double scale) {
    showPicture(picture, Anchor::left);
    setScale(scale);
}

void HomingShot::init(Point start, double speed, int damage, const std::shared_ptr<BaseEnemy>& enemy) {
    _enemy = enemy;
    _speed = speed;
    _damage = damage + Amath::randomInt(-2, 2);
    // The step is left at zero because update sets it before the first move.
    launch(start, {});
}

// A lost or dead target is replaced by a random enemy from the list, and with none to take the
// shot destroys itself. The new step must be set before Projectile::update, which moves by it.
void HomingShot::update() {
    auto target = _enemy.lock();
    if (!target || target->dead())
        target = randomOf(world().allEnemy.objects());
    if (!target) {
        destroy();
        return;
    }
    _enemy = target;
    rotation = Amath::getAngle(position(), bodyOf(*target));
    _step = Amath::polar(rotation, _speed);
    Projectile::update();
}

// This relies on update having just stored a target and still holding it, so the weak pointer can
// be locked here without a null test.
void HomingShot::checkDist() {
    if (x > fieldWidth) {
        destroy();
    } else if (const auto target = _enemy.lock(); target->getHitTest(*this, _speed)) {
        playOneOf("hit", 3);
        target->setDamage(_damage);
        destroy();
    }
}

SeparationBullet::SeparationBullet() {
    showPicture("hero_bullet_separate", Anchor::left);
}

void SeparationBullet::init(const std::shared_ptr<Pool>& pool, Point start, double speed, int damage, int separate,
                            double angel, const std::shared_ptr<BaseEnemy>& oldEnemy) {
    _pool = pool;
    _oldEnemy = oldEnemy;
    _separate = separate;
    _speed = speed;
    rotation = angel;
    _damage = damage + Amath::randomInt(-4, 4);
    // Fewer splits left than the full number marks a child, which is smaller and weaker. The loss
    // builds up: leaving out the rolls, 100 becomes 70 and then 49.
    if (separate < mostSplits) {
        _damage = static_cast<int>(_damage * 0.7);
        setScale(0.6);
    }
    launch(start + Point{0, 10}, Amath::polar(angel, speed));
}

void SeparationBullet::checkDist() {
    if (isOffField()) {
        destroy();
    } else if (const auto enemy = enemyInTheWay(_speed, _oldEnemy.lock().get())) {
        playOneOf("hit", 3);
        enemy->setDamage(_damage);
        split(enemy);
        destroy();
    }
}

// With two splits left at the start, one charge can lead to two children and four grandchildren,
// which split no further. A lone remaining enemy draws one child, and none draws none.
void SeparationBullet::split(const std::shared_ptr<BaseEnemy>& struck) {
    constexpr int mostRedraws = 15;
    // This is a copy, so erasing from it leaves the world's list alone.
    Enemies targets = world().allEnemy.objects();
    std::erase_if(targets, [&struck](const auto& enemy) { return enemy->dead() || enemy == struck; });
    if (_separate < 1)
        return;
    if (targets.size() > 1) {
        const auto first = randomOf(targets);
        auto second = randomOf(targets);
        // The redraws are capped, so in rare cases both children fly at the same enemy.
        for (int redraw = 0; redraw < mostRedraws && second == first; ++redraw)
            second = randomOf(targets);
        targets = {first, second};
    }
    const auto pool = _pool.lock();
    // The struck enemy goes along as the one to pass through; otherwise the children, which start
    // beside it, could hit it again at once.
    for (const auto& target : targets)
        pool->get()->init(pool, position(), _speed, _damage, _separate - 1,
                          Amath::getAngle(position(), bodyOf(*target)), struck);
}
