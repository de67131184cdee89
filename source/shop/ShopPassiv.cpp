/*
 * Draws the upgrades from the record and sells the next one of a line. refresh creates a container
 * for each upgrade and clearAll disposes them, so a purchase runs both to show the new state.
 * Names carry the identity: the button "pass_b_3" sits in the container "cont_all_b_3", and
 * clickPassiv reads the line and position back from the button. It also fills _upgradeToBuy, which
 * buyPassiv needs.
 */
#include "source/shop/ShopPassiv.h"

#include "source/World.h"
#include "source/gui/PassivSkills.h"
#include "source/shop/Shop.h"

namespace {

constexpr Point firstLine{9, 6};
constexpr int linePitch = 108;
constexpr Point firstUpgrade{12, 29};
constexpr Point upgradePitch{80, 0};
/// The selection and the marker of the next upgrade reach beyond the button.
constexpr Point surroundCorner{-6, -6};

constexpr std::string_view buttonPrefix = "pass_";
const std::string containerPrefix = "cont_all_";

// clickPassiv reverses this by using the letter as an index into allPassiveLines, so that array
// has to keep the order of the enum's values.
std::string letterOf(PassiveLine line) {
    return {static_cast<char>('a' + static_cast<int>(line))};
}

Point offsetOf(PassiveLine line) {
    return firstLine + Point{0, static_cast<double>(linePitch * static_cast<int>(line))};
}

// Asks only about ownership and money, not about the order of buying. load_Line adds that
// condition before it puts a mark on a button.
bool isAffordable(PassiveLine line, int position) {
    const ShopDataBase& record = world().shopDataBase();
    return !record.ownsPassive(line, position) && record.passivePrice(line, position) <= world().myMoney;
}

/// The first position that has not been bought; one past the end when the line is full.
int nextPosition(PassiveLine line) {
    // With positions 1 and 2 owned this gives 3. A full line gives 7, which matches no button, so
    // such a line has neither a marker nor a buy key.
    int position = 1;
    while (position <= ShopDataBase::passivesInLine && world().shopDataBase().ownsPassive(line, position))
        ++position;
    return position;
}

} // namespace

std::string ShopPassiv::Upgrade::id() const {
    return letterOf(line) + "_" + std::to_string(position);
}

bool ShopPassiv::chechPassAtt() {
    for (const PassiveLine line : allPassiveLines) {
        for (int position = 1; position <= ShopDataBase::passivesInLine; ++position) {
            if (isAffordable(line, position))
                return true;
        }
    }
    return false;
}

void ShopPassiv::build() {
    for (const PassiveLine line : allPassiveLines) {
        const Point corner = boardCorner + offsetOf(line);
        addChild(picture("setka_back", "setka_back", corner));
        addChild(picture("heading_" + letterOf(line), "heading", corner + Point{1, 1}));
    }
    _hoverSkill = picture("shadowPass", "shadow");
    _clickSkill = picture("passCliked", "obvodka", surroundCorner);
    _buyBtn = addActionKey("buy_pass", "buyWeapon", "buyWeaponOver");
}

void ShopPassiv::refresh() {
    for (const PassiveLine line : allPassiveLines)
        load_Line(line);
}

void ShopPassiv::load_Line(PassiveLine line) {
    // The grid has as many columns as the line has upgrades, so everything stays in one row:
    // position 3 stands 160 to the right of the first.
    const Point first = boardCorner + offsetOf(line) + firstUpgrade;
    for (int position = 1; position <= ShopDataBase::passivesInLine; ++position) {
        const std::string id = Upgrade{line, position}.id();
        const auto container = add<Sprite>();
        container->name = containerPrefix + id;
        container->setPosition(gridPlace(position, ShopDataBase::passivesInLine, first, upgradePitch));

        const std::string buttonName = std::string(buttonPrefix) + id;
        const auto button = World::createButton(atlas().getTexture(buttonName), {}, buttonName);
        container->addChild(button);
        if (!world().shopDataBase().ownsPassive(line, position))
            button->filter = greyFilter();
        if (position == nextPosition(line)) {
            container->addChild(picture("videlen", "videlen", surroundCorner));
            if (isAffordable(line, position))
                container->addChild(makeAttentionMark(atlas(), {5, 5}));
        }
    }
}

void ShopPassiv::clearAll() {
    // The key is hidden together with the reset, because buyPassiv cannot run without a stored
    // upgrade.
    _buyBtn->visible = false;
    _upgradeToBuy.reset();
    // These two are used again, so they leave before their containers are disposed.
    _hoverSkill->removeFromParent();
    _clickSkill->removeFromParent();
    for (const PassiveLine line : allPassiveLines) {
        for (int position = 1; position <= ShopDataBase::passivesInLine; ++position)
            discardChild(*this, containerPrefix + Upgrade{line, position}.id());
    }
}

void ShopPassiv::hover(DisplayObject& button) {
    // While the shadow is already on this button's container there is nothing to move.
    if (_hoverSkill->parent() != button.parent())
        button.parent()->addChild(_hoverSkill);
}

void ShopPassiv::clickPassiv(DisplayObject& button) {
    Sprite& container = *button.parent();
    container.addChild(_clickSkill);
    // Adding a child again brings it to the top. The selection's frame has just been put over
    // these two, so they are lifted back above it, the attention mark last.
    for (const char* piece : {"videlen", "attent"}) {
        if (const auto drawnOver = container.getChildByName(piece))
            container.addChild(drawnOver);
    }

    // In "pass_b_3" the prefix takes five characters, so the next is 'b', which gives index 1;
    // tileNumber then reads the 3. A letter beyond the last line makes at() throw.
    const PassiveLine line = allPassiveLines.at(button.name.at(buttonPrefix.size()) - 'a');
    const int position = tileNumber(button);
    setNameText(PassivSkills::getPassSkillName(line, position));
    setDescriptionText(PassivSkills::getPassSkillDesk(line, position));
    if (world().shopDataBase().ownsPassive(line, position))
        setCostText("BOUGHT");
    else
        showPrice(world().shopDataBase().passivePrice(line, position));

    // Owned upgrades lie before the next position and locked ones after it, so neither shows the
    // key. _upgradeToBuy changes only along with a visible key.
    _buyBtn->visible = position == nextPosition(line);
    if (_buyBtn->visible)
        _upgradeToBuy = {line, position};
}

void ShopPassiv::buyPassiv() {
    ShopDataBase& record = world().shopDataBase();
    // A copy, because clearAll empties _upgradeToBuy while the upgrade is still needed below.
    // value() throws if nothing was stored.
    const Upgrade upgrade = _upgradeToBuy.value();
    const int price = record.passivePrice(upgrade.line, upgrade.position);
    if (!checkPurse(price))
        return;

    pay(price);
    record.markPassiveOwned(upgrade.line, upgrade.position);
    setCostText("BOUGHT");
    world().achivManager().checkAchive("pass_10", 1);
    world().services().trackPage("Buy_Pass_" + upgrade.id());

    // The rebuild takes away the grey filter and moves the marker along the line. clearAll also
    // took the selection's frame off, so it goes onto the new container of the upgrade just
    // bought. The buy key stays hidden until another upgrade is tapped.
    clearAll();
    refresh();
    getChildByName<Sprite>(containerPrefix + upgrade.id())->addChild(_clickSkill);
    shop().updateTextMoney();
}
