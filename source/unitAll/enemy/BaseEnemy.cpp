/*
 * Carries an enemy from its entrance to its corpse. `init` fills the health and joins the enemy to
 * the world's list, `update` walks it or lets it gloat, and `setDamage` leads to `die` once the
 * health is below 1. Soldiers and bosses share this path and part at `isBoss`, which reads the
 * type code, so the type must be set before `init`.
 */
#include "source/unitAll/enemy/BaseEnemy.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/gui/DeadSprite.h"
#include "source/gui/DebuffOverlays.h"
#include "source/gui/EnemySay.h"
#include "source/gui/HealthBar.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

namespace {

constexpr double entranceX = 760;
/// From here to the right an enemy is still off the field, and loses no health.
constexpr double safeFromX = 738;
constexpr int flashFrames = 3;

} // namespace

void BaseEnemy::init() {
    _HP = _maxHP;
    enterLevel({entranceX, static_cast<double>(DY)});
    join(world().allEnemy, *this);
    if (!isBoss()) {
        _healbar = add<HealthBar>(*_atlas);
        _healbar->setPosition(correctCoordsHealBar());
        _healbar->reset(_maxHP);
    }

    const HeroStats& hero = currentLevel().hero().stats();
    // The bonus is rounded before it is added: a cost of 50 with a bust of 0.1 becomes 55.
    _costDead += Amath::round(hero.costDeadBust * _costDead);
    // Cuts the speed to two decimals: 1.25 with a bust of 0.5 gives 0.625, and so 0.62.
    speedX = std::trunc(speedX * hero.speedEnemyBust * 100) / 100;

    _slowSpeedAnim = std::make_shared<SlowSpeedAnim>();
    _freezeAnim = std::make_shared<FreezeAnim>();
    if (Amath::procentBool(30) && !isBoss())
        _enemySayStart = std::make_shared<EnemySayStart>();
}

void BaseEnemy::tearDown() {
    // The only one of its parts that lies on the level, and so does not go with its children.
    if (_slowSpeedAnim)
        _slowSpeedAnim->destroy();
}

void BaseEnemy::update() {
    if (_dead)
        return;
    if (_heroLose) {
        fuuuProebal();
        return;
    }
    if (_healbar)
        _healbar->update();
    if (animName() == "run")
        run();
    _flash.fade();
    advanceStartTaunt();
}

void BaseEnemy::run() {
    x -= _slowSpeedInner > 0 ? speedX * 0.5 : speedX;
}

void BaseEnemy::advanceStartTaunt() {
    if (_enemySayStart && !_enemySayStart->advance(*this))
        _enemySayStart.reset();
}

void BaseEnemy::fuuuProebal() {
    // The animation is set on every gloating frame, but the speech is made on the first one and
    // only advanced on later ones.
    switchAnim(typeUnit == StaticParam::ENEMY_FLY_4 ? "run" : "idle");
    _flash.end();
    if (_enemySay) {
        _enemySay->advance(*this);
        return;
    }
    _enemySay = std::make_shared<EnemySay>();
    if (isBoss())
        _enemySay->y -= 50;
    else
        _healbar->hide();
}

void BaseEnemy::setDamage(int damage, bool bonus) {
    if (_dead)
        return;
    // A hit beyond the line costs no health, yet it still flashes and counts for the achievements
    // below.
    if (x < safeFromX)
        _HP -= damage;
    if (_HP < 1) {
        die();
        return;
    }
    if (bonus)
        world().achivManager().checkAchive("bonus_killer", damage);
    world().achivManager().checkAchive("maxDamage", damage);
    if (_stunInner < 1)
        _flash.start(0.4F, flashFrames);
    if (_healbar)
        _healbar->setHP(_HP);
}

// Runs once, since `setDamage` turns away a dead enemy. It needs `init` to have run, because the
// debuff animations are made there. A boss keeps the clip in which it was killed, while a soldier
// goes straight to "dead".
void BaseEnemy::die() {
    BaseLevel& level = currentLevel();
    playOneOf("dead_", 4);
    _HP = 0;
    _dead = true;
    world().achivManager().checkAchive("kill", 1);
    if (isBoss())
        world().achivManager().checkAchive("boss_" + std::to_string(bossNumber()));

    if (_healbar)
        _healbar->hide();
    _slowSpeedAnim->destroy();
    _freezeAnim->destroy();
    level.loot().createMoney(position(), _costDead);
    level.hud().updateTextEnemy();
    if (isBoss()) {
        level.stopOrStartHero(true);
    } else {
        switchAnim("dead");
        level.loot().bonusItem(position());
    }
    setRepeat(false);
    _flash.start(0.9F, flashFrames);
    if (_enemySayStart)
        std::exchange(_enemySayStart, nullptr)->destroy();
}

// The second test looks one step ahead. With a radius of 60, a shot 75 to the left at the same
// height and a speed of 20 misses the first test, but passes the second at 55.
bool BaseEnemy::isWithinReach(const DisplayObject& shot, double speed, double radius) const {
    const Point body{x, y + getSmeshenie().y / 2};
    return Amath::distance(shot.position(), body) <= radius ||
           Amath::distance({shot.x + speed, shot.y}, body) <= radius;
}

int BaseEnemy::getDamage() const {
    const int roll = Amath::randomInt(_minDamage, _maxDamage);
    // A weakened roll of 15 gives 7. A roll of 1 would halve to 0, and is lifted back to 1.
    return std::max(_debufDamage > 0 ? roll / 2 : roll, 1);
}

void BaseEnemy::slowSpeed(double frames) {
    if (!isBoss())
        _slowSpeedInner = static_cast<int>(frames);
}

void BaseEnemy::debuffDamage(double frames) {
    // The sum is cut to whole frames: 10 left and 2.5 more make 12. The other two debuffs replace
    // what is left.
    if (!isBoss())
        _debufDamage = static_cast<int>(_debufDamage + frames);
}

void BaseEnemy::stunInner(int frames) {
    if (!isBoss())
        _stunInner = frames;
}

void BaseEnemy::prepareCorpse() {
    _deadSpirte = std::make_shared<DeadSprite>(_animations.at("dead")->frames()->back());
}

void BaseEnemy::becomeCorpse() {
    // `prepareCorpse` must have run before this. The corpse is placed first, while the enemy still
    // has its position and clip offset.
    std::exchange(_deadSpirte, nullptr)->init(position() + getSmeshenie());
    destroy();
}
