/*
 * Steers the hero, fires his rifle and skill, and keeps his health and timed bonuses. Touches only
 * record a target height or start the skill; update then moves him, tries the rifle and steps the
 * skill, in that order. Bonus setters fill frame counters which update lowers after the shooting,
 * and damage, speed and defence are worked out from whether those counters are above zero. Health
 * changes go through setHealth, which keeps the number in range and the display in step.
 */
#include "source/unitAll/my/Hero.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/skill/BaseSkill.h"

namespace {

constexpr double minY = 200;
constexpr double maxY = 390;
constexpr double steeringStripWidth = 150 + World::XcorrectForMobile;
/// The finger points at his chest, not at his feet.
constexpr double fingerToFeet = 35;
constexpr int doubleTapFrames = 10;
constexpr double bodyRadius = 35;
constexpr double bodyHeight = 55;

} // namespace

// _stats is read from the record once and is const. It must stay declared before _HP and
// _heroReloadInner, which are initialised from it.
Hero::Hero()
    : AntActor("myHero"),
      _stats(loadParamsHero(world().shopDataBase())),
      _HP(_stats.maxHP),
      _heroReloadInner(_stats.heroReload) {}

void Hero::init() {
    const ShopDataBase& record = world().shopDataBase();
    addAnimation("idle_Hero", "idle", true);
    addAnimation("run_Hero", "run");

    _skill = StaticParam::getSkillClass(record.equippedSkill())->make();
    // The skill gets a single damage roll made here, before any damage bonus is running.
    _skill->init(record.weaponLevel(WeaponPart::lanche), getDamage());
    applyBonusPassives(record, currentLevel().loot());

    _weapon = add<MovieClip>(_atlas->getTextures("weapon"), 15 + 2 * record.weaponLevel(WeaponPart::fireRate));
    _weapon->setPosition(getSmeshenie() + Point{5, 20});
    _weapon->loop = false;

    currentLevel().hud().addSkillIkon(_skill->getSkillName());
    setHealth(_stats.maxHP);
    enterLevel({-80, 280});

    // The speed overlay goes into the parent at the hero's own index, so it is drawn beneath him.
    // As it is not his child, showBuffs must make it follow and tearDown must destroy it.
    parent()->addChildAt(_speedAnim, parent()->getChildIndex(*this));
    _defenceAnim = add<DefenceBuffAnim>();
    _healingAnim = add<HealingBuffAnim>();
    _powerAnim = add<PowerBuffAnim>();
    _buffTextAnim->init(*this);
}

void Hero::tearDown() {
    _speedAnim->destroy();
    _buffTextAnim->destroy();
    cacheBullet.clear();
    _skill.reset();
}

void Hero::update() {
    if (_dead) {
        _flash.end();
        return;
    }
    // The rifle goes before the skill, so a skill fired between frames holds it for exactly one step.
    if (_currMouseY) {
        gotoMoveY(*_currMouseY);
        chechAndAttack();
        _skill->update();
    }
    countDown(_tabTime);
    regetHeroHP();
    for (int* frames : {&_speedBaffInner, &_defenceBaffInner, &_damageBaffInner, &_moneyAutoPickBonusInner,
                        &_bonusThoMoney, &_dobleBonusMoney})
        countDown(*frames);
    _flash.fade();
    showBuffs();
}

void Hero::showBuffs() {
    _speedAnim->follow(*this);
    _speedAnim->showFor(_speedBaffInner);
    _defenceAnim->showFor(_defenceBaffInner);
    _powerAnim->showFor(_damageBaffInner);
    _healingAnim->update();
}

// The target height outlives the touch, so he keeps moving and firing after the finger lifts. Taps
// count only while the skill is ready, so the first tap of a pair cannot be made early.
void Hero::touche(const TouchEvent& event) {
    for (const engine::Touch& touch : event.touches) {
        chechMoneyMagnit(touch.position);
        if (touch.phase == TouchPhase::ended && _skill->ready())
            tap(touch.position);
        if (touch.position.x < steeringStripWidth)
            _currMouseY = touch.position.y + fingerToFeet;
    }
}

void Hero::chechMoneyMagnit(Point finger) const {
    for (const auto& pickup : world().allMoney.objects()) {
        if (Amath::distance(pickup->position(), finger) < _stats.magnitRadius)
            pickup->setBeginToHero();
    }
}

void Hero::tap(Point finger) {
    if (_tabTime <= 0) {
        _tabTime = doubleTapFrames;
        return;
    }
    _globalClick = finger;
    _skill->startSkill();
}

// He stands while the target is between speedY - 2 and speedY + 2 below him, which keeps him from
// jittering around it. At speedY 2.5 with target 300, he steps from 295 to 297.5, then stops and
// is cut to 297. The limits are tested before a step, so the last one may carry him slightly past.
void Hero::gotoMoveY(double target) {
    const double step = _speedBaffInner > 0 ? 1.5 * _stats.speedY : _stats.speedY;
    if ((y < minY + 1 && target < minY + 1) || (y > maxY - 1 && target > maxY - 1)) {
        if (animName() != "idle") {
            switchAnim("idle");
            y = std::trunc(y);
        }
    } else if (target > y + _stats.speedY + 2) {
        y += step;
        switchAnim("run");
    } else if (target < y + _stats.speedY - 2) {
        y -= step;
        switchAnim("run");
    } else {
        y = std::trunc(y);
        switchAnim("idle");
    }
}

void Hero::chechAndAttack() {
    // The order matters: while a skill or a stop holds the rifle, runsOut is not reached and the
    // reload count stays where it was.
    if (useSkill || _doNotFire || !runsOut(_heroReloadInner, _stats.heroReload))
        return;
    cacheBullet.get()->init(shoulder(), _stats.speedBullet, _stats.critChance, _stats.critPower, getDamage(),
                            _damageBaffInner > 0);
    _weapon->setCurrentFrame(1);
    _weapon->play();
}

void Hero::regetHeroHP() {
    // At full health the regeneration count is left untouched, for the same reason.
    if (!_stats.regenHP || _HP >= _stats.maxHP || !runsOut(_regenHPInner, 300))
        return;
    const int healed = shareOfHealth(0.04);
    world().achivManager().checkAchive("regHP", healed);
    setHealth(_HP + healed);
}

// The share is of full health, not of what is left: 0.04 of 240 is 9.6, rounded to 10.
int Hero::shareOfHealth(double share) const {
    return Amath::round(_stats.maxHP * share);
}

void Hero::setHealth(int health) {
    _HP = std::clamp(health, 0, _stats.maxHP);
    currentLevel().hud().updateTextLife(_HP, _stats.maxHP);
}

void Hero::setDamage(int damage) {
    if (_dead || _doNotFire)
        return;
    // The cut drops fractions, so 6 becomes 4 and 1 becomes 0, which the minimum below lifts back
    // to 1.
    if (_defenceBaffInner > 0)
        damage = static_cast<int>(damage * 0.7);
    damage = std::max(damage, 1);
    playOneOf("hit", 3);
    setHealth(_HP - damage);
    if (_HP < 1) {
        _dead = true;
        currentLevel().loseStart();
    } else {
        world().achivManager().checkAchive("defender", damage);
        _flash.start(0.5F, 2);
    }
}

// The circle is centred 20 pixels left of his position and 31.5 above it, half the height of his
// offset.
bool Hero::getHitTest(const DisplayObject& projectile) const {
    return Amath::distance({x - 20, y + getSmeshenie().y / 2}, projectile.position()) <= bodyRadius;
}

bool Hero::isCrossedBy(Point from, Point to) const {
    return Amath::IsLinesCross(from, to, position(), {x, y - bodyHeight}).has_value();
}

// Each call rolls afresh. Under the damage bonus a roll of 6 gives 8.4, cut to 8.
int Hero::getDamage() const {
    const int roll = Amath::randomInt(_stats.minDamage, _stats.maxDamage);
    return _damageBaffInner > 0 ? static_cast<int>(roll * 1.4) : roll;
}

void Hero::unBlockedskill() {
    _skill->blocked = false;
}

void Hero::setSpeedBaf(int frames) {
    _speedBaffInner = frames;
    _buffTextAnim->show("speed");
}

void Hero::setDefence(int frames) {
    _defenceBaffInner = frames;
    _buffTextAnim->show("shield");
}

void Hero::setDamageBaff(int frames) {
    _damageBaffInner = frames;
    _buffTextAnim->show("powerShot", 1);
}

void Hero::setHPBonus(double share) {
    setHealth(_HP + shareOfHealth(share));
    _healingAnim->show();
    _buffTextAnim->show("healing");
}
