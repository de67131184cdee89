/*
 * Stacks a backing strip, the bar that shrinks with health and a border, in that order, then
 * slides the whole panel down from above the field.
 */
#include "source/gui/BigHealBar.h"

#include "source/framework/Slide.h"

namespace {

constexpr double hiddenY = -250;
constexpr double restingY = 20;

} // namespace

BigHealBar::BigHealBar(const TextureAtlas& atlas) {
    constexpr Point window{27, 8};
    constexpr double windowWidth = 350;
    add<Image>(atlas.getTexture("niz_big_HB"), window)->setWidth(windowWidth);
    _bar = add<Image>(atlas.getTexture("vverh_big_HB"), window);
    _bar->setWidth(windowWidth);
    add<Image>(atlas.getTexture("borde_big_HB"));
    touchable = false;
    x = 170;
    slide(*this, Axis::y, hiddenY, restingY, 0.5, Ease::easeOutBack, AfterSlide::stay);
}

void BigHealBar::destroy() {
    // Starts from the present y, so a panel still on its way in turns back without a jump.
    slide(*this, Axis::y, y, hiddenY, 1, Ease::easeIn, AfterSlide::dispose);
}
