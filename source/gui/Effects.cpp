/*
 * Battle effects that look after their own lifetime: init places one, and it destroys itself when
 * its clip completes or its own countdown or fade ends. The one-shot clips share burst, and their
 * init methods add sound, map shake or a random look. The critical label and the puddle run on
 * update instead.
 */
#include "source/gui/Effects.h"

#include <numbers>

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

OneShotEffect::OneShotEffect(std::string_view prefix, int frameRate) : AntActor("effect") {
    addAnimation(prefix, "go", false, frameRate);
}

void OneShotEffect::burst(Point at) {
    switchAnim("go");
    setRepeat(false);
    alignPivot();
    // Without repeat the clip can complete, and that is what removes the effect.
    complete.listen(*this, [this] { destroy(); });
    enterLevel(at);
}

Hit_1::Hit_1() : OneShotEffect("his_1", Amath::procentBool(50) ? 30 : 45) {}

void Hit_1::init(Point at) {
    rotation = Amath::random(0, 2 * std::numbers::pi);
    playOneOf("hit", 3);
    burst(at);
}

Crit::Crit() {
    add<Image>(World::assets().getTexture("crit_mc"))->setScale(1.2);
}

void Crit::init(Point enemyFeet) {
    enterBattle({enemyFeet.x + Amath::randomInt(-30, 20), enemyFeet.y - 75});
}

void Crit::update() {
    // Tested before the decrement, so 40 updates count down to 0 and the 41st destroys the label.
    if (_inner < 1)
        destroy();
    --y;
    --_inner;
}

void ExplorerRocket::init(Point at, bool sounds) {
    burst(at);
    currentLevel().bummMapInner(6);
    if (sounds)
        playSound("explosuv");
}

void ExplosivRocketEnemy::init(Point at) {
    playSound("explosuv", 0.6);
    burst(at);
    currentLevel().bummMapInner(6);
}

void ExplorerToxic::init(Point at) {
    burst(at);
    currentLevel().bummMapInner(3);
    playSound("toxic_explosiv");
}

ToxicLuja::ToxicLuja() : AntActor("effect") {
    addAnimation("lusha", "go");
    setScale(0.4);
}

void ToxicLuja::init(Point at, int damage) {
    // Integer division drops the remainder: 7 gives 3.
    _damage = damage / 2;
    switchAnim("go");
    alignPivot();
    enterBattle(at);
}

void ToxicLuja::update() {
    constexpr double reach = 20;
    if (scaleX < 1)
        setScale(scaleX + 0.05);
    getCurMov()->alpha -= 0.01;
    // Losing 0.01 an update from full opacity, the puddle lasts about 90 updates; the return keeps
    // it from hurting the hero in its last one.
    if (getCurMov()->alpha < 0.1) {
        destroy();
        return;
    }
    Hero& hero = currentLevel().hero();
    // The distance is tested first, so the counter does not move while the hero is 20 or more
    // away.
    if (Amath::distance(position(), hero.position()) < reach && runsOut(_innerDamage, 5))
        hero.setDamage(_damage);
}
