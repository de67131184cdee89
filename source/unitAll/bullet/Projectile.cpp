/*
 * The shared flight of projectiles: launch sets the step and enters the battle, then update moves
 * the shot and calls checkDist when its counter runs out.
 */
#include "source/unitAll/bullet/Projectile.h"

#include "source/World.h"
#include "source/framework/Counters.h"
#include "source/unitAll/enemy/BaseEnemy.h"

std::shared_ptr<Image> Projectile::showPicture(std::string_view picture, Anchor anchor) {
    auto image = add<Image>(World::assets().getTexture(picture));
    // The anchors left, centre and right become pivots of 0, 0.5 and 1.
    image->alignPivot(static_cast<int>(anchor) / 2.0);
    return image;
}

void Projectile::startClip(Anchor anchor) {
    switchAnim("go");
    getCurMov()->alignPivot(static_cast<int>(anchor) / 2.0);
}

void Projectile::launch(Point start, Point step) {
    _step = step;
    enterBattle(start);
    // The first count comes from the world, so shots need not test on the same frame.
    _checkDistTread = world().getBulletThread();
}

void Projectile::update() {
    setPosition(position() + _step);
    if (runsOut(_checkDistTread, _framesBetweenTests))
        checkDist();
}

// The first match in list order wins, which need not be the nearest enemy.
std::shared_ptr<BaseEnemy> Projectile::enemyInTheWay(double speed, const BaseEnemy* except) const {
    for (const auto& enemy : world().allEnemy.objects()) {
        if (enemy.get() != except && enemy->getHitTest(*this, speed))
            return enemy;
    }
    return nullptr;
}
