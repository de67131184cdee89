/*
 * Launches the soldiers' shots and, for those with a check of their own, decides when they hurt
 * the hero and when they go. `init` sets the start, course and sound; after that `checkDist`, or
 * `update` for the beam, tests the hero and destroys the shot. Damage is either handed over at the
 * launch, or asked of the shooter at the hit.
 */
#include "source/unitAll/bullet/SoldierBullets.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/enemy/BaseEnemy.h"
#include "source/unitAll/my/Hero.h"

namespace {

constexpr double shotSpeed = 5;
constexpr double shotScale = 0.7;

} // namespace

LevelShot::LevelShot(std::string_view picture, const char* sound) : _sound(sound) {
    showPicture(picture, Anchor::left);
    setScale(shotScale);
}

void LevelShot::init(Point start, std::shared_ptr<const BaseEnemy> shooter) {
    _thisEnemy = std::move(shooter);
    launch(start + Point{0, 10}, {-shotSpeed, 0});
    playSound(_sound);
}

void LevelShot::checkDist() {
    if (x < 0) {
        destroy();
    } else if (Hero& hero = currentLevel().hero(); hero.getHitTest(*this)) {
        // The damage is rolled now and not at the launch, so a weakness that the shooter has
        // caught in between still halves it.
        hero.setDamage(_thisEnemy->getDamage());
        destroy();
    }
}

AngledShot::AngledShot(std::string_view picture, Anchor anchor, const char* sound)
    : _sound(sound), _turns(anchor == Anchor::right) {
    showPicture(picture, anchor);
    setScale(shotScale);
}

void AngledShot::init(Point start, int damage, double angel) {
    if (_turns)
        rotation = angel;
    // The length is negative, so angle 0 gives a step of (-5, 0), to the left.
    fire(start, Amath::polar(angel, -shotSpeed), damage, _sound);
}

Bullet_Solder_5::Bullet_Solder_5() : Projectile("solder_4_6") {
    addAnimation("rocket/solder_5_rocket", "go");
    setScale(shotScale);
}

void Bullet_Solder_5::init(Point start, int damage) {
    startClip(Anchor::left);
    _damage = damage;
    launch(start, {-shotSpeed, 0});
    playSound("rocket_start", 0.6);
}

void Bullet_Solder_5::checkDist() {
    constexpr double burstLine = 60 + World::XcorrectForMobile;
    constexpr double blastRadius = 40 + World::XcorrectForMobile;
    // Nothing is tested before this line is passed, so the blast measures its distance to the hero
    // just once.
    if (x >= burstLine)
        return;
    if (Hero& hero = currentLevel().hero(); Amath::distance(position(), hero.position()) < blastRadius)
        hero.setDamage(_damage);
    _explore->init(position());
    currentLevel().bummMapInner(3); // Half the shake that the blast has asked for.
    destroy();
}

Bullet_Solder_7::Bullet_Solder_7() : Projectile("effect") {
    addAnimation("laser_solder_7", "go");
}

void Bullet_Solder_7::init(Point start, std::shared_ptr<const BaseEnemy> shooter) {
    _enemy = std::move(shooter);
    startClip(Anchor::right);
    setRepeat(false);
    setWidth(780);
    enterBattle(start);
    playSound("laser_enemy");
}

void Bullet_Solder_7::update() {
    // The beam reaches from its position to x = -50 on the same row. Each frame of contact rolls
    // its damage anew, the last frame included, because the end is tested afterwards.
    if (Hero& hero = currentLevel().hero(); hero.isCrossedBy(position(), {-50, y}))
        hero.setDamage(_enemy->getDamage());
    if (onLastFrame())
        destroy();
}

Bullet_Solder_12::Bullet_Solder_12() : ToxicShell("solder_bullet_12", shotScale) {}
