/*
 * Launches bullets from the hero's shoulder at fixed speeds and angles, one per call except for
 * the fan's five.
 */
#include "source/unitAll/my/skill/DirectFireSkills.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/unitAll/my/Hero.h"

namespace {

constexpr double bulletSpeed = 25;
constexpr double pelletSpeed = 12;

} // namespace

void FirstSkill::launch() {
    playSound("firstSkill");
    cacheBullet.get()->init(hero().shoulder(), bulletSpeed, _damage);
}

void Queue3::launch() {
    playSound("queue3Skill");
    cacheBullet.get()->init(hero().shoulder(), bulletSpeed, _damage);
}

void QueueRandomAngel::launch() {
    playSound("queue7Skill");
    // Turns the shots left into an index that counts up: the first of seven sees 6 and takes place
    // 0, 1 degree; the last sees 0 and takes place 6, -4 degrees.
    const int degrees = angles.at(angles.size() - 1 - _queueBullet);
    cacheBullet.get()->init(hero().shoulder(), bulletSpeed, _damage, Amath::toRadians(degrees));
}

void QueueRandomAngel::endBurst() {
    BurstSkill::endBurst();
    world().achivManager().checkAchive("RNDx7", 1);
}

void Drobovik::launch() {
    for (const int degrees : {-8, 8, -5, 5, 1})
        cacheBullet.get()->init(hero().shoulder(), pelletSpeed, _damage, Amath::toRadians(degrees));
    playSound("drobovikSkill");
}
