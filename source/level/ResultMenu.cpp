/*
 * Adds to the level menus what an ended battle shows: a jingle, plates with captioned amounts, and
 * a cash line that can be rewritten. addCashLine must come before showCash, because it creates the
 * field that showCash fills.
 */
#include "source/level/ResultMenu.h"

#include "source/World.h"

namespace {

constexpr double plateLeft = 52;
constexpr double plateWidth = 273;
constexpr double textInset = 10;

} // namespace

void ResultMenu::playJingle(const std::string& playlist) {
    world().soundManager().stopPlaylist();
    world().soundManager().nextSoundNotLoop(playlist);
}

void ResultMenu::addPlate(const std::string& texture, double top, double plateHeight) {
    const auto plate = addPicture(texture, {plateLeft, top});
    plate->setWidth(plateWidth);
    plate->setHeight(plateHeight);
}

std::shared_ptr<TextField> ResultMenu::addLine(double top, double lineHeight, const std::string& caption,
                                               const std::string& valueName, TextStyle style) {
    // Caption and value share one box, 62 from the left and 253 wide, and differ only in their
    // alignment.
    const Rect box{plateLeft + textInset, top, plateWidth - 2 * textInset, lineHeight};
    style.color = 0xCC9900;
    style.hAlign = HAlign::left;
    panel().add<TextField>(box, caption, style);
    style.hAlign = HAlign::right;
    auto value = panel().add<TextField>(box, " ", style);
    value->name = valueName;
    return value;
}

void ResultMenu::addCashLine(int money) {
    constexpr double top = 207;
    constexpr double plateHeight = 38;
    addPlate("forTotalMoneyBack", top, plateHeight);
    _cash = addLine(top, plateHeight, "CASH:", "totalCost", {.font = World::getFont(), .size = 30});
    // Set afterwards, since addLine overrides the colour of the style it is given.
    _cash->style.color = 0xFFFFFF;
    showCash(money);
}

void ResultMenu::showCash(int money) {
    _cash->text = dollars(money);
}

void ResultMenu::destroy() {
    // The banner is hidden here so that it goes with the menu whichever choice closes it.
    world().services().showMobHide();
    LevelMenu::destroy();
}
