/*
 * Launches charges that are handed their target, and one splitter that is handed its own pool.
 * Both bursts choose a target at each shot, so they have to cope with an enemy list that changes
 * under them.
 */
#include "source/unitAll/my/skill/SeekingSkills.h"

#include "source/World.h"
#include "source/unitAll/my/Hero.h"

namespace {

constexpr Point homingMuzzle{20, -20};

} // namespace

void Homing3::launch() {
    const auto target = getRandoMtarget();
    if (!target) {
        // With nobody to aim at, an empty queue makes stepWhileReady end the burst and start the
        // cool-down.
        _queueBullet = 0;
        return;
    }
    playSound("homing3Skill");
    cacheBullet.get()->init(hero().position() + homingMuzzle, 12, _damage, target);
}

std::shared_ptr<BaseEnemy> Homing3::getRandoMtarget() {
    for (const auto& enemy : world().allEnemy.objects()) {
        const auto isHim = [&enemy](const auto& aimedAt) { return aimedAt.lock() == enemy; };
        if (!enemy->dead() && std::none_of(_enemyArray.begin(), _enemyArray.end(), isHim)) {
            _enemyArray.push_back(enemy);
            return enemy;
        }
    }
    return randomOf(world().allEnemy.objects());
}

void Homing3::endBurst() {
    BurstSkill::endBurst();
    _enemyArray.clear();
    _reloadQueue = 10; // Every burst after the first is slower to begin.
}

void Separation::launch() {
    playSound("drobovikSkill");
    cacheBullet->get()->init(cacheBullet, hero().position() + Point{20, -30}, 15, _damage,
                             SeparationBullet::mostSplits);
}

int HomingAll::burstLength() const {
    return static_cast<int>(world().allEnemy.objects().size());
}

void HomingAll::launch() {
    const Enemies& enemies = world().allEnemy.objects();
    // The list may have shrunk since the burst was counted: if five have become three, the shot
    // for place 3 is skipped.
    if (_queueBullet < 0 || _queueBullet >= std::ssize(enemies))
        return;
    cacheBullet.get()->init(hero().position() + homingMuzzle, 8, _damage, enemies[_queueBullet]);
    playSound("homingAllSkill");
}
