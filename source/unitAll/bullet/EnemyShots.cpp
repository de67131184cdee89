/*
 * Gives enemy shots their shared flight and ending: a straight shot hurts the hero on touch, while
 * a lobbed shell leaves its damage to the puddle.
 */
#include "source/unitAll/bullet/EnemyShots.h"

#include "source/World.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

void StraightShot::fire(Point start, Point step, int damage, const char* sound) {
    _damage = damage;
    launch(start, step);
    if (sound)
        playSound(sound);
}

bool StraightShot::touchesHero() const {
    return currentLevel().hero().getHitTest(*this);
}

// The edge is tested first, so a shot that has left the field can no longer hurt the hero.
void StraightShot::checkDist() {
    if (hasLeftField()) {
        destroy();
    } else if (touchesHero()) {
        currentLevel().hero().setDamage(_damage);
        destroy();
    }
}

ToxicShell::ToxicShell(std::string_view picture, double scale) {
    showPicture(picture, Anchor::centre);
    setScale(scale);
}

void ToxicShell::init(Point start, Point target, int damage) {
    _damage = damage;
    lob(start, target, 350);
    playSound("toxic_bulet_start");
}

// The explosion gets just a place; the damage goes to the puddle.
void ToxicShell::burst() {
    _explore->init(position() + Point{-18, -25});
    _luja->init(position() + Point{-20, 0}, _damage);
}
