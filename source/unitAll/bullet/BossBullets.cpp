/*
 * Fires the bosses' shots at the hero or along a given angle. Most of them work out an angle and a
 * step, then hand over to StraightShot, which moves them and tests for the hero. The rocket
 * replaces that test with a burst near the left edge, and the beam replaces the whole update and
 * stays where it started. The hero's position is read when a shot is aimed, so no shot here
 * follows him.
 */
#include "source/unitAll/bullet/BossBullets.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/enemy/Boss_4.h"
#include "source/unitAll/my/Hero.h"

// Y grows downwards, so the height is subtracted.
Point aboveHeroFeet(double height) {
    return currentLevel().hero().position() - Point{0, height};
}

BossShot::BossShot(std::string_view picture, double speed, const char* sound) : _speed(speed), _sound(sound) {
    showPicture(picture, Anchor::left);
}

// The minus sign turns angle 0 into a flight to the left: speed 5 gives a step of (-5, 0). A
// RayGunShot passes its speed in already negated, so the signs cancel and it flies the way its
// angle points.
void BossShot::init(Point start, int damage, double angel) {
    rotation = angel;
    fire(start, Amath::polar(angel, -_speed), damage, _sound);
}

// The angle runs from the hero to the start, and the negative speed in BossShot::init then leads
// back along it to him. Swapping the two points would send the pike away from him.
void Boss_1_PikeBullet::init(Point start, int damage) {
    BossShot::init(start, damage, Amath::getAngle(aboveHeroFeet(40), start));
}

void Boss_2_bullet_ochered::init(Point start, int damage, Point target) {
    BossShot::init(start, damage, Amath::getAngle(target, start));
}

Boss_2_bullet_rocket::Boss_2_bullet_rocket() : Projectile("solder_4_6") {
    addAnimation("rocket/solder_5_rocket", "go");
}

void Boss_2_bullet_rocket::init(Point start, int damage) {
    constexpr double speed = 10;
    startClip(Anchor::left);
    _damage = damage;
    rotation = Amath::getAngle(aboveHeroFeet(40), start);
    launch(start, Amath::polar(rotation, -speed));
    playSound("rocket_start", 0.6);
}

// At 10 pixels a frame and a test on every third frame, a level rocket bursts at an x between 30
// and 60. The explosion shows whether or not the hero is close enough to be hurt.
void Boss_2_bullet_rocket::checkDist() {
    constexpr double burstLine = 60;
    constexpr double blastRadius = 60;
    if (x >= burstLine)
        return;
    if (Amath::distance(position(), aboveHeroFeet(30)) < blastRadius)
        currentLevel().hero().setDamage(_damage);
    _explore->init(position());
    destroy();
}

void Boss_3_Bullet_granate::init(Point start, Point target, int damage) {
    ToxicShell::init(start, target, damage + Amath::randomInt(-5, 5));
}

Boss_4_bullet_plazma::Boss_4_bullet_plazma() : StraightShot("boss_4") {
    addAnimation("bullet_Boss_4", "go");
}

void Boss_4_bullet_plazma::init(Point start, double angel, int damage) {
    constexpr double speed = 5;
    startClip(Anchor::centre);
    // A random first frame keeps balls fired together from animating in step.
    play(Amath::randomInt(0, totalFrames() - 1));
    rotation = angel;
    fire(start, Amath::polar(angel, -speed), damage);
}

bool Boss_4_bullet_plazma::touchesHero() const {
    return Amath::distance(position(), aboveHeroFeet(30)) < 40;
}

Boss_4_bullet_laser::Boss_4_bullet_laser() : Projectile("boss_4") {
    addAnimation("laser_Boss_4", "go");
}

// The picture and the line that hurts are set up separately and must sweep together. An upward
// sweep starts 12 degrees low with its far end 100 below the start, and finishes nearly level.
void Boss_4_bullet_laser::init(Point start, Direction direction, Boss_4& boss) {
    _boss = hold(boss);
    _direction = direction;
    startClip(Anchor::right);
    setWidth(650);
    _pointEnd = {0, start.y};
    if (direction == Direction::top) {
        rotation = Amath::toRadians(-12);
        _pointEnd.y += 100;
    }
    enterBattle(start);
    playSound("laserBoss");
}

void Boss_4_bullet_laser::update() {
    const auto boss = _boss.lock();
    // If the boss is gone or dead the beam just vanishes, without touching his wait or animation.
    if (!boss || boss->dead()) {
        destroy();
        return;
    }
    if (Hero& hero = currentLevel().hero(); hero.isCrossedBy(position(), _pointEnd)) {
        // The hero's loss is rolled on each frame, while the boss is passed a fixed 2.
        hero.setDamage(Amath::randomInt(1, 2));
        boss->setHP(2);
    }

    const double turn = Amath::toRadians(0.2);
    if (_direction == Direction::bottom) {
        rotation -= turn;
        _pointEnd.y += 2;
    } else if (_direction == Direction::top) {
        rotation += turn;
        _pointEnd.y -= 1.5;
    }

    // The count is tested before it drops, so the beam lasts 61 updates. An upward sweep thus
    // turns 12.2 degrees and raises its far end by 91.5. The boss is released here, when the beam
    // runs its full time.
    if (_inner-- < 1) {
        boss->setWait(60);
        boss->switchAnim("idle");
        destroy();
    }
}
