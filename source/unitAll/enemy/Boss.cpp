/*
 * Runs a boss through its entrance, fight and death. `update` picks the stage: a dead boss runs
 * `deadUpdate`, one whose fight has not begun runs `dropBoss`, and otherwise it gloats, waits or
 * takes a step of `fight`. The name of the current animation is shared state, for it selects the
 * clip's offset and tells the dying boss when its fall has begun.
 */
#include "source/unitAll/enemy/Boss.h"

#include "engine/runtime/Search.h"
#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/gui/BigHealBar.h"
#include "source/gui/Pickup.h"
#include "source/gui/TalkPanel.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/enemy/BossDead.h"

Boss::Boss(const BossStats& stats) : BaseEnemy(stats.atlas), _stats(stats) {
    for (const BossClip& clip : stats.clips)
        addAnimation(clip.prefix, clip.name);
}

void Boss::init() {
    switchAnim("idle");
    typeUnit = _stats.type;
    speedX = _stats.speed;
    _maxHP = _stats.health;
    _costDead = 50;
    _minDamage = _stats.minDamage;
    _maxDamage = _stats.maxDamage;
    // The type and numbers must be set by now, because this call reads them. It also places the
    // enemy at the soldiers' entrance, so the boss's own position has to follow it.
    BaseEnemy::init();
    setPosition({landingX, -100});
    currentLevel().pauseForBossStart();
}

void Boss::tearDown() {
    currentLevel().boss.reset();
    // The show stands on World, and would otherwise outlive a level that is left while it runs.
    if (_deadAnim)
        _deadAnim->destroy();
    BaseEnemy::tearDown();
}

void Boss::update() {
    if (dead()) {
        deadUpdate();
        return;
    }
    if (!_startBoss) {
        dropBoss();
        return;
    }
    if (!_bigHealBar) {
        _bigHealBar = currentLevel().add<BigHealBar>(*_atlas);
        _bigHealBar->setFullHP(_maxHP);
    }
    if (_heroLose) {
        fuuuProebal();
        return;
    }

    // These come before the wait, and so keep counting through it.
    _flash.fade();
    countFrame();
    countDown(_lastAttackCount);
    if (_waitInner > 0)
        --_waitInner;
    else
        fight();
}

void Boss::dropBoss() {
    constexpr double fallSpeed = 35;
    // By the frames of shake that are left. It is twice as hard as the level's own.
    constexpr std::array shake{0, 0, -10, 10, -10, 10, -10};
    if (!_isDrop) {
        if (_droping)
            y += fallSpeed;
        // From -100 at 35 a step, the twelfth step reaches 320, which is set back to 295.
        if (y > landingY) {
            y = landingY;
            switchAnim("idle");
            playSound("crash");
            _isDrop = true;
        }
    } else if (_bummMapInner > 0) {
        // The count runs from 6 down to 1, so the offsets are -10, 10, -10, 10, -10 and 0. The
        // last one puts the level back in its place.
        currentLevel().y = shake.at(_bummMapInner--);
    } else if (!_boss_roja) {
        _boss_roja = std::make_shared<Boss_roja>();
        _boss_roja->init(*this);
    } else {
        _boss_roja->update();
    }
}

void Boss::setDamage(int damage, bool bonus) {
    if (!_startBoss || dead())
        return;
    takeHit(damage, bonus);
    // Comes after the hit, so that the bar shows the health that is left, whichever way `takeHit`
    // dealt the damage.
    showHealth();
}

void Boss::takeHit(int damage, bool bonus) {
    playOneOf("hit", 3);
    BaseEnemy::setDamage(damage, bonus);
}

void Boss::showHealth() {
    if (_bigHealBar)
        _bigHealBar->setHP(_HP);
}

bool Boss::getHitTest(const DisplayObject& shot, double speed) const {
    return isWithinReach(shot, speed, 60);
}

void Boss::deadUpdate() {
    if (!_deadAnim) {
        if (_bigHealBar)
            std::exchange(_bigHealBar, nullptr)->destroy();
        dropExtras();
        visible = false;
        _deadAnim = std::make_shared<BossDead>();
        _deadAnim->init(*_atlas, getPoindDead(), *this);
    }
    _flash.fade();

    if (_waitMoneyMagnit > 0) {
        --_waitMoneyMagnit;
    } else {
        for (const auto& pickup : world().allMoney.objects())
            pickup->setBeginToHero();
    }

    // The name becomes "dead" only in `playDead`, so the corpse can't appear while the show is
    // running.
    if (animName() == "dead" && onLastFrame())
        becomeCorpse();
}

Point Boss::getPoindDead() const {
    // `die` leaves a boss's animation alone, so this still finds the clip in which the boss was
    // killed.
    return position() + currentClip().offset + currentClip().deathAdjustment;
}

void Boss::playDead() {
    visible = true;
    prepareCorpse();
    playOnce("dead");
}

const BossClip& Boss::currentClip() const {
    // Each animation that a boss plays must have its entry in the table under the same name.
    return *engine::findBy(_stats.clips, animName(), &BossClip::name);
}

void Boss::playOnce(std::string_view animation) {
    switchAnim(animation);
    setRepeat(false);
}

void Boss::playLooping(std::string_view animation) {
    switchAnim(animation);
    setRepeat(true);
}

// With cue 12, a clip that jumps from 11 to 13 still acts. If it acts on 12, the count of 3 holds
// it back on 13.
bool Boss::takeCue(int frame) {
    if (_lastAttackCount > 0 || (currFrame() != frame && currFrame() != frame + 1))
        return false;
    _lastAttackCount = 3;
    return true;
}

bool Boss::runTo(Point target) {
    constexpr double nearEnough = 10;
    // The boss stops within 10 of the target and not on it. A step shorter than 20 can't jump
    // clean over that zone.
    if (Amath::distance(position(), target) < nearEnough) {
        switchAnim("idle");
        x = std::trunc(x);
        return true;
    }
    setPosition(position() + Amath::polar(Amath::getAngle(position(), target), speedX));
    return false;
}
