/*
 * Flies a skill's bullet at a set angle until it hits its first enemy or passes the right edge.
 */
#include "source/unitAll/bullet/SkillBullets.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/unitAll/enemy/BaseEnemy.h"

SkillBullet::SkillBullet(std::string_view picture, Anchor anchor, double ahead, bool turns)
    : _ahead(ahead), _turns(turns) {
    showPicture(picture, anchor);
}

// The angle steers the flight in any case; the turns flag decides only whether the picture is
// rotated to match. The start is moved ahead by the kind's own distance and 17 down.
void SkillBullet::init(Point start, double speed, int damage, double angel) {
    if (_turns)
        rotation = angel;
    _speed = speed;
    _damage = damage + Amath::randomInt(-2, 2);
    launch(start + Point{_ahead, 17}, Amath::polar(angel, speed));
}

void SkillBullet::checkDist() {
    if (x > fieldWidth) {
        destroy();
    } else if (const auto enemy = enemyInTheWay(_speed)) {
        playOneOf("hit", 3);
        enemy->setDamage(_damage);
        destroy();
    }
}
