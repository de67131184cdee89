#pragma once

#include <optional>

#include "source/framework/AntActor.h"
#include "source/framework/Pools.h"
#include "source/gui/BuffOverlays.h"
#include "source/gui/HitFlash.h"
#include "source/gui/TextBuffTwin.h"
#include "source/unitAll/bullet/Bullet_hero_1.h"
#include "source/unitAll/my/HeroStats.h"

class BaseSkill;

/// The player's unit. The level steps him during the battle; he is on no list.
class Hero final : public AntActor, public IUnit {
public:
    Hero();

    /// The level must hold its hero before this is called.
    void init();
    void update() override;
    /// Takes every touch on the field: picking up, the double tap and steering.
    void touche(const TouchEvent& event);

    void setDamage(int damage);
    /// Whether an enemy's projectile is at his body.
    bool getHitTest(const DisplayObject& projectile) const;
    /// Whether a beam between two points crosses him.
    bool isCrossedBy(Point from, Point to) const;
    /// One roll of the rifle's damage.
    int getDamage() const;

    int HP() const { return _HP; }
    int maxHP() const { return _stats.maxHP; }
    const HeroStats& stats() const { return _stats; }
    const BaseSkill& skill() const { return *_skill; }
    /// The point from which the rifle and the skills reckon their shots.
    Point shoulder() const { return position() + Point{20, -37}; }
    /// Where the tap that last fired the skill was.
    Point globalClick() const { return _globalClick; }

    /// While set he neither fires nor takes damage.
    void doNotFire(bool stopped) { _doNotFire = stopped; }
    void unBlockedskill();
    /// Set by the skill while its shots go out; the rifle waits.
    bool useSkill = false;

    // What the bonus boxes give. A second box restarts the count; it does not add to it.
    void setSpeedBaf(int frames);
    void setDefence(int frames);
    void setDamageBaff(int frames);
    /// Heals a share of his full health.
    void setHPBonus(double share);
    /// The coin magnet.
    void setMoneyAutoPickBonusInner(int frames) { _moneyAutoPickBonusInner = frames; }
    /// Two more coins for each kill.
    void setBonusThoMoney(int frames) { _bonusThoMoney = frames; }
    /// A crystal for each kill.
    void setDobleMoneyBonus(int frames) { _dobleBonusMoney = frames; }
    /// The caption that every bonus pops up.
    TextBuffTwin& buffTextAnim() const { return *_buffTextAnim; }

    int moneyAutoPickBonusInner() const { return _moneyAutoPickBonusInner; }
    int bonusThoMoney() const { return _bonusThoMoney; }
    int dobleBonusMoney() const { return _dobleBonusMoney; }

private:
    Point getSmeshenie() const override { return {-21, -63}; }
    void tearDown() override;

    void chechMoneyMagnit(Point finger) const;
    void tap(Point finger);
    void gotoMoveY(double target);
    void chechAndAttack();
    /// Regenerates.
    void regetHeroHP();
    int shareOfHealth(double share) const;
    void showBuffs();
    void setHealth(int health);

    const HeroStats _stats;
    int _HP;
    bool _dead = false;
    bool _doNotFire = false;
    HitFlash _flash{*this};
    std::shared_ptr<MovieClip> _weapon;
    std::shared_ptr<BaseSkill> _skill;
    MyCache<Bullet_hero_1> cacheBullet{150};

    std::shared_ptr<SpeedBuffAnim> _speedAnim = std::make_shared<SpeedBuffAnim>();
    std::shared_ptr<DefenceBuffAnim> _defenceAnim;
    std::shared_ptr<HealingBuffAnim> _healingAnim;
    std::shared_ptr<PowerBuffAnim> _powerAnim;
    std::shared_ptr<TextBuffTwin> _buffTextAnim = std::make_shared<TextBuffTwin>();

    std::optional<double> _currMouseY; ///< The height he is steered to. Until there is one he neither moves nor fires.
    Point _globalClick;

    // Frames left.
    int _heroReloadInner;
    int _regenHPInner = 150;
    int _tabTime = 0; ///< In which a second tap fires the skill.
    int _speedBaffInner = 0;
    int _defenceBaffInner = 0;
    int _damageBaffInner = 0;
    int _moneyAutoPickBonusInner = 0;
    int _bonusThoMoney = 0;
    int _dobleBonusMoney = 0;
};
