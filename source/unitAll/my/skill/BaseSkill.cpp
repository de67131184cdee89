/*
 * Drives a skill from the double tap to the end of its cool-down. startSkill marks the hero as
 * using a skill; a plain skill clears that mark on a later cool-down step, while a burst holds it
 * until endBurst.
 */
#include "source/unitAll/my/skill/BaseSkill.h"

#include "source/World.h"
#include "source/framework/Counters.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/my/Hero.h"

Hero& BaseSkill::hero() {
    return currentLevel().hero();
}

void BaseSkill::startSkill() {
    if (blocked)
        return;
    currentLevel().hud().showSkillCoolDown(_reloadTimeInner, _reloadTime);
    trigger();
    hero().useSkill = true;
}

void BaseSkill::trigger() {
    startCoolDown();
    launch();
}

void BaseSkill::update() {
    if (blocked)
        return;
    if (_ready) {
        stepWhileReady();
    } else if (runsOut(_reloadTimeInner, _reloadTime)) {
        _ready = true;
        currentLevel().hud().hideSkillCoolDown();
        playSound("skillReload");
    } else {
        hero().useSkill = false;
        currentLevel().hud().showSkillCoolDown(_reloadTimeInner, _reloadTime);
    }
}

void BurstSkill::trigger() {
    if (!std::exchange(_startSkill, true))
        _queueBullet = burstLength();
}

void BurstSkill::stepWhileReady() {
    if (!_startSkill || !runsOut(_reloadQueue, _gap))
        return;
    // Counted before the launch, so three shots see 2, 1 and 0. The test below is for less than 1
    // because a burst of no shots gets to -1.
    --_queueBullet;
    launch();
    if (_queueBullet < 1)
        endBurst();
}

void BurstSkill::endBurst() {
    _startSkill = false;
    startCoolDown();
    hero().useSkill = false;
}
