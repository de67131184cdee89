/*
 * Leads the player through the shop by taking over the world's touches. A lifted finger on the
 * control that the step asks for goes to Shop::helpClick, which carries out the tap and calls show
 * with the next step. _numShow decides both the picture and the control that is accepted. The
 * round ends when show is given the finished step.
 */
#include "source/shop/HelpShop.h"

#include "source/World.h"
#include "source/shop/Shop.h"
#include "source/shop/ShopWeapon.h"

namespace {

bool isFirstPassive(const std::string& name) {
    return name == "pass_a_1" || name == "pass_b_1" || name == "pass_c_1";
}

} // namespace

void HelpShop::init(Shop& shop) {
    // Held weakly, because the shop itself holds the tutorial by a shared pointer and the two
    // would otherwise keep each other alive.
    _shop = hold(shop);
    // The picture covers the shop, so touches have to pass through it to reach the controls below.
    touchable = false;
    show(HelpStep::openRifle);
    world().addChild(hold(*this));
    // Must come before listen, or the tutorial's own listener would go too.
    world().removeEventListeners();
    world().touched.listen(*this, [this](const TouchEvent& event) { toucheHelp(event); });
}

void HelpShop::show(HelpStep step) {
    if (step == HelpStep::finished) {
        destroy();
        return;
    }
    // Each picture is as large as the field, so only the one on show is kept.
    _numShow = step;
    removeChildren();
    const std::string picture = "shop_help_" + std::to_string(static_cast<int>(step));
    add<Image>(World::assets().getPicture(picture + "_png"))->name = picture;
}

bool HelpShop::isAskedFor(const TouchEvent& event) const {
    const std::string& control = event.targetName();
    switch (_numShow) {
        case HelpStep::openRifle:
            return control == Shop::weaponTab;
        case HelpStep::choosePart:
            return ShopWeapon::isPart(control);
        case HelpStep::buyPart:
            return control == "buyWeapon";
        case HelpStep::openSkills:
            return control == Shop::skillTab;
        case HelpStep::chooseSkill:
            // A tap lands on a piece of the skill's tile, so the parent's name is the one to
            // compare.
            return event.parentName() == "skill_cont_1";
        case HelpStep::buySkill:
            return control == "buySkill";
        case HelpStep::openPassives:
            return control == Shop::passiveTab;
        case HelpStep::choosePassive:
            return isFirstPassive(control);
        case HelpStep::buyPassive:
            return control == "buy_pass";
        default:
            return false;
    }
}

void HelpShop::toucheHelp(const TouchEvent& event) {
    if (!event.ended())
        return;
    const std::shared_ptr<Shop> shop(_shop);
    // Copied because helpClick moves _numShow on: after buySkill it would already read
    // openPassives, and the test below would fail.
    const HelpStep step = _numShow;
    if (isAskedFor(event)) {
        shop->helpClick(step, *event.target);
        // From here on the tutorial could not be followed a second time: the first skill may be sold.
        if (step == HelpStep::buySkill)
            world().shopDataBase().setParamsFirst("help_shop", true);
    } else if (step == HelpStep::buyPart && ShopWeapon::isPart(event.targetName())) {
        shop->helpClick(HelpStep::otherPart, *event.target);
    } else if (step == HelpStep::buyPassive && isFirstPassive(event.targetName())) {
        shop->helpClick(HelpStep::otherPassive, *event.target);
    }
}
