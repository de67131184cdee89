// A level's frame, from the hero's run-in to the win or the defeat.
#include "source/World.h"
#include "source/atlasDescription/Catalogues.h"
#include "source/framework/Counters.h"
#include "source/gui/BackSetka.h"
#include "source/gui/Helps.h"
#include "source/gui/TalkPanel.h"
#include "source/level/BaseLevel.h"
#include "source/level/LoseMenu.h"
#include "source/level/WinMenu.h"
#include "source/unitAll/enemy/BaseEnemy.h"
#include "source/unitAll/my/Hero.h"

// Runs just the step of the current phase. A step moves the level on by setting `_phase`, and the
// new phase gets its first step on the next frame.
void BaseLevel::update() {
    switch (_phase) {
        case Phase::loading:
            break;
        case Phase::runIn:
            heroGoStartX();
            break;
        case Phase::talk:
            rojaSay();
            break;
        case Phase::start:
            startLevel();
            break;
        case Phase::battle:
            battleStep();
            break;
        case Phase::won:
            _hero->switchAnim("idle");
            [[fallthrough]];
        case Phase::lost:
            _hero->filter.reset();
            break;
    }
}

void BaseLevel::shadowInStartLevel() {
    closeCurtain(*this, 390);
}

void BaseLevel::heroGoStartX() {
    constexpr int heroPlace = 45 + World::XcorrectForMobile;
    // Steps of 3 can overshoot, so he is set to the exact place at the end: with a place of 45, x
    // goes 43, 46 and then 45.
    if (_hero->x > heroPlace - 1) {
        _hero->x = heroPlace;
        _hero->switchAnim("idle");
        _phase = Phase::talk;
    } else {
        _hero->x += 3;
        _hero->switchAnim("run");
    }
}

void BaseLevel::rojaSay() {
    if (_roja) {
        _roja->update();
    } else {
        _roja = std::make_shared<Hero_roja>();
        _roja->init(_plan.number);
    }
}

void BaseLevel::setHeroRojaEnd() {
    _roja.reset();
    _phase = Phase::start;
}

void BaseLevel::startLevel() {
    mousemanager.addToucheEvent();
    _phase = Phase::battle;
    openCurtain(*this);
}

// `checkForEnd` may turn the phase to `won`; the rest of this step still runs once for that frame.
void BaseLevel::battleStep() {
    chechSkillOpen();
    // The schedule goes before the end check, so that a soldier released now keeps the field from counting as empty.
    _waveManeger.update();
    checkForEnd();
    if (runsOut(_sortInnet, 10))
        sortUnit();
    bummMap();
    _hero->update();
    loot().update();
    if (_plan.number == 1)
        checkHelps();
}

void BaseLevel::chechSkillOpen() {
    // On the first level the player gets to know the rifle first.
    constexpr int enemiesLeftForFirstSkill = 18;
    if (_shtorkiOpen || (_plan.number == 1 && _forGui->enemiesLeft() >= enemiesLeftForFirstSkill))
        return;
    // Set before the timer starts, so that the frames of the next two seconds don't start it
    // again. Level 1 has no timer: its shutters open at once when 17 enemies or fewer are left.
    _shtorkiOpen = true;
    const auto open = [this] {
        _forGui->openShtorki();
        _hero->unBlockedskill();
    };
    if (_plan.number != 1) {
        waitAndExect(2000ms, open);
        return;
    }
    open();
    if (!world().shopDataBase().flag("help_skill")) {
        std::make_shared<HelpSkill>()->init();
        world().shopDataBase().setParamsFirst("help_skill", true);
    }
}

// Shows at most one set per call, the first before the second, which also needs 22 enemies or
// fewer. The battle then stays stopped until `helpEnd`.
void BaseLevel::checkHelps() {
    constexpr int enemiesLeftForSecondHelp = 23;
    const ShopDataBase& record = world().shopDataBase();
    std::shared_ptr<HelpPages> pages;
    if (!record.helpStageShown(Helps_1::set))
        pages = std::make_shared<Helps_1>();
    else if (_forGui->enemiesLeft() < enemiesLeftForSecondHelp && !record.helpStageShown(Helps_2::set))
        pages = std::make_shared<Helps_2>();
    else
        return;
    pauseAll(Motion::stop);
    world().pause = true;
    pages->init();
}

void BaseLevel::helpEnd() {
    pauseAll(Motion::start);
    world().pause = false;
}

// With the field empty, this takes one step per frame: the next wave while some are left, then the
// boss, and the win when neither remains. `_bossStart` keeps the boss from being started twice.
void BaseLevel::checkForEnd() {
    if (!world().allEnemy.objects().empty())
        return;
    if (!_waveManeger.waveAllEnd()) {
        if (_waveManeger.waveEnd())
            _waveManeger.nextWay();
    } else if (boss && !_bossStart) {
        boss->init();
        _bossStart = true;
    } else {
        winStart();
    }
}

void BaseLevel::bummMap() {
    // By the frames of shake that are left.
    constexpr std::array offsets{0, 0, -5, 5, -5, 5, -5};
    // The count serves as the index before it drops: 6 gives -5, then come 5, -5, 5, -5, and 1
    // gives 0, which puts the level back in place. `at` throws for a count above 6.
    if (_bummMapInner > 0)
        y = offsets.at(_bummMapInner--);
}

void BaseLevel::winStart() {
    // From the next frame on `battleStep` no longer runs, so the win is started once, and
    // `loseStart` turns away a later defeat.
    _phase = Phase::won;
    _forGui->closeShtorki();
    _hero->filter.reset();
    // Coins that are on their way still reach the counter.
    waitAndExect(2500ms, [this] { showVictory(); });
    world().services().showEndOfLevelBanner();
}

void BaseLevel::showVictory() {
    _victoryShown = true;
    pauseAll(Motion::stop);
    world().services().trackPage("Win_level_" + std::to_string(_plan.number));
    // Replaying an earlier level doesn't touch the progress: with `levelOpen` at 7, a win on level
    // 3 saves nothing, while a win on level 7 raises it to 8.
    if (world().levelOpen <= _plan.number) {
        world().levelOpen = _plan.number + 1;
        world().saveSharedObject("levelOpen", world().levelOpen);
    }
    // The last level ends in the end-of-game screen, which its boss has opened by now.
    if (_plan.number != levelCount)
        std::make_shared<WinMenu>()->init(getStar(), loot().levelMoney(), _plan.number);
    if (_plan.number == 2)
        world().services().reportRewardMission();
}

// With a maximum health of 100, 80 gives three stars, 50 gives two and 30 gives one.
int BaseLevel::getStar() const {
    const auto isBelow = [this](double share) { return _hero->HP() < _hero->maxHP() * share ? 1 : 0; };
    return 3 - isBelow(0.7) - isBelow(0.4);
}

void BaseLevel::loseStart() {
    // A shot still in flight can fell the hero after the win; that costs him stars, not the level.
    if (win())
        return;
    world().achivManager().checkAchive("first_lose");
    _phase = Phase::lost;
    mousemanager.removeToucheEvent();
    _hero->switchAnim("idle");
    std::make_shared<LoseMenu>()->init(loot().levelMoney());
    world().services().trackPage("Lose_level_" + std::to_string(_plan.number));
    if (boss && boss->isBoss())
        world().services().trackPage("Boss_" + std::to_string(boss->bossNumber()) + "_KILL_HERO");
}

// The phase stays `battle`, so frames go on while the hero is stopped and the field is covered.
void BaseLevel::pauseForBossStart() {
    stopOrStartHero(true);
    shadowInStartLevel();
    waitAndExect(2000ms, [this] {
        // The boss may have gone during the two seconds, and `boss` is null then.
        if (boss)
            boss->droping(true);
    });
}

void BaseLevel::pauseForBossEnd() {
    stopOrStartHero(false);
    openCurtain(*this);
}

void BaseLevel::stopOrStartHero(bool stop) {
    _hero->doNotFire(stop);
    if (stop)
        mousemanager.removeToucheEvent();
    else
        mousemanager.addToucheEvent();
}
