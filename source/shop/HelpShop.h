#pragma once

#include "source/framework/Engine.h"

class Shop;

/// What a tap in the tutorial has the shop do. The first nine are the tutorial's steps, and have a picture each.
enum class HelpStep {
    openRifle = 1,
    choosePart,
    buyPart,
    openSkills,
    chooseSkill,
    buySkill,
    openPassives,
    choosePassive,
    buyPassive,
    finished,
    // A change of mind before buying, which leaves the tutorial where it is.
    otherPart = 15,
    otherPassive,
};

/// The shop's tutorial. It lays a picture over the shop, and lets only the control that the picture points at answer.
class HelpShop final : public Sprite {
public:
    /// Takes over from all of the world's listeners, the frame loop included.
    void init(Shop& shop);
    /// `HelpStep::finished` ends the tutorial.
    void show(HelpStep step);
    void destroy() { removeAndDispose(); }

private:
    void toucheHelp(const TouchEvent& event);
    /// Whether a tap is on a control that the step shown asks for.
    bool isAskedFor(const TouchEvent& event) const;

    std::weak_ptr<Shop> _shop;
    HelpStep _numShow = HelpStep::openRifle;
};
