/*
 * Drives a soldier from a table of numbers, with the clip name as his state. init draws his line
 * and speed, shows the card, then applies level bands. Each update handles death, defeat and stun
 * in that order before act picks walking, waiting or attacking by the clip. A switch of clip made
 * in one step is therefore acted on in the next, and subclasses supply only the walk, the shot and
 * the way out of an attack.
 */
#include "source/unitAll/enemy/Soldier.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/gui/DebuffOverlays.h"
#include "source/gui/ShowNewUnit.h"
#include "source/level/BaseLevel.h"

namespace {

constexpr double bodyRadius = 40;
constexpr int framesBetweenShots = 3;

double draw(SoldierStats::Spread<double> spread) {
    return spread.middle + Amath::random(-spread.either, spread.either);
}

} // namespace

Soldier::Soldier(const SoldierStats& stats) : BaseEnemy(stats.atlas), _stats(stats) {
    for (const std::string animation : {"idle", "attack", "run", "dead"}) {
        if (animation != "idle" || stats.offsets.idle)
            addAnimation(animation + "/" + stats.clips + "_" + animation, animation);
    }
    prepareCorpse();
}

void Soldier::init() {
    switchAnim("run");
    typeUnit = _stats.type;
    // With a stop line of 350 and 50 either side, the line falls from 300 to 400 before the mobile
    // correction.
    _finalX = _stats.stopLine.middle + Amath::randomInt(-_stats.stopLine.either, _stats.stopLine.either) +
              World::XcorrectForMobile;
    speedX = draw(_stats.speed);
    _maxHP = _stats.health;
    _costDead = _stats.coins;
    _minDamage = _stats.damage.low;
    _maxDamage = _stats.damage.high;
    // A band's attackWait replaces only _waitToAttack, so the first wait still starts from the
    // type's own number.
    _waitToAttack = _waitToAttackInner = _stats.attackWait;
    setAttackCount();

    // The card shows the type as it is before any level changes it.
    showCardOnce();
    const int level = currentLevel().getCurrLevelId();
    // Every band that holds the level is applied, in list order, so overlapping bands add up.
    for (const SoldierStats::Band& band : _stats.bands) {
        if (band.levels.contains(level))
            applyBand(band, level);
    }
    adjustForLevel(level);
    // The base init comes last, once the level's changes to health, speed and damage are in place.
    BaseEnemy::init();
}

void Soldier::showCardOnce() {
    const SoldierStats::Card& card = _stats.card;
    if (world().shopDataBase().unitCardShown(card.flag))
        return;
    std::make_shared<ShowNewUnit>()->init(typeUnit, _animations.at(card.animation)->frames(), card.damage, _maxHP,
                                          card.speed.value_or(speedX));
    world().shopDataBase().markUnitCardShown(card.flag);
}

// Health is cut to a whole number: 65 at level 7 with 1.5 per level gives 75.5, stored as 75.
void Soldier::applyBand(const SoldierStats::Band& band, int level) {
    _maxHP = static_cast<int>(_maxHP * band.healthFactor + level * band.healthPerLevel);
    _costDead = static_cast<int>(_costDead * band.coinFactor);
    speedX += band.speed;
    _minDamage += band.damage.low;
    _maxDamage += band.damage.high;
    _waitToAttack = band.attackWait.value_or(_waitToAttack);
}

void Soldier::slowForFirstLevel() {
    speedX = draw({2, 0.2});
}

void Soldier::update() {
    if (dead()) {
        _flash.fade();
        if (onLastFrame())
            becomeCorpse();
        return;
    }
    if (_heroLose) {
        fuuuProebal();
        return;
    }
    countFrames();
    // The ice is told the count before it falls, so it leaves on the frame on which he moves again.
    _freezeAnim->follow(*this, _stunInner);
    if (_stunInner > 0) {
        stop();
        --_stunInner;
        return;
    }
    // A stun stops the clip, so the first step after it must start it again.
    if (!isPlaying())
        play();
    if (_stats.heavy)
        advanceStartTaunt();
    act();
}

void Soldier::countFrames() {
    countDown(_slowSpeedInner);
    _slowSpeedAnim->follow(*this, _slowSpeedInner);
    countDown(_debufDamage);
    _flash.fade();
    countDown(_lastAttackCount);
}

void Soldier::act() {
    if (animName() == "run")
        walk();
    else if (animName() == "idle")
        checkReload();
    else
        attack();
}

bool Soldier::haltAtLine() {
    if (x >= _finalX)
        return false;
    switchAnim("idle");
    x = std::trunc(x);
    return true;
}

// A wait of 110 takes 110 calls to reach zero, and the next call starts the attack.
void Soldier::checkReload() {
    if (_waitToAttackInner < 1) {
        switchAnim("attack");
        setRepeat(true);
    } else {
        --_waitToAttackInner;
    }
}

// The clip repeats until the count of shots is spent, then plays out to its last frame before he
// leaves. With two shots and acting frames 11-12 and 30-31, the first shot lowers the count to 1
// and the second to 0, which ends the repeat.
void Soldier::attack() {
    const auto isNow = [this](SoldierStats::Range frames) { return frames.contains(currFrame()); };
    if (_lastAttackCount < 1 && std::any_of(_stats.actingFrames.begin(), _stats.actingFrames.end(), isNow)) {
        fire();
        // An acting range may span several frames; this gap keeps a shot on frame 11 from being
        // followed by another on frame 12.
        _lastAttackCount = framesBetweenShots;
        if (--_attackCount < 1)
            setRepeat(false);
    } else if (!repeat() && onLastFrame()) {
        leaveAttack();
        setRepeat(true);
        _waitToAttackInner = _waitToAttack;
        setAttackCount();
    }
}

void Soldier::setAttackCount() {
    _attackCount = Amath::randomInt(_stats.shots.low, _stats.shots.high);
}

bool Soldier::getHitTest(const DisplayObject& shot, double speed) const {
    return !dead() && isWithinReach(shot, speed, bodyRadius);
}

Point Soldier::getSmeshenie() const {
    const SoldierStats::Offsets& offsets = _stats.offsets;
    if (animName() == "run")
        return offsets.run;
    if (animName() == "attack")
        return offsets.attack;
    return animName() == "dead" ? offsets.dead : offsets.idle.value_or(Point{});
}
