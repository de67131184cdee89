/*
 * Fires one pooled bullet for each launch, with the damage that init stored, so init has to come
 * before the first shot. The bullet starts at a fixed offset from the hero's position or at his
 * shoulder.
 */
#include "source/unitAll/my/skill/AreaSkills.h"

#include "source/World.h"
#include "source/unitAll/my/Hero.h"

void ChaingLight::launch() {
    playSound("chainLightSkill");
    cacheBullet.get()->init(hero().position() + Point{24, -22}, 5, _damage);
    world().achivManager().checkAchive("chainLight", 1);
}

void Laser::launch() {
    playSound("laserSkill");
    cacheBullet.get()->init(hero().shoulder(), _damage);
}

void Rocket::launch() {
    playSound("rocket_start");
    cacheBullet.get()->init(hero().position() + Point{20, -20}, 15, _damage);
}

void GranateStun::launch() {
    playSound("granateSkill");
    cacheBullet.get()->init(hero().position() + Point{50, -40}, hero().globalClick(), _damage);
}

void MegaShar::launch() {
    playSound("megasharSkill");
    cacheBullet.get()->init(hero().position() + Point{34, -22}, 3, _damage);
}
