/*
 * Sells skills and equips one of them, redrawing a fixed set of tiles from the record. clickSkill
 * stores the tile's number in _numberSkill, and showSelectedState, buySkill and equipSkill all
 * work on that number, so a tile has to be selected before they run. A purchase ends in
 * equipSkill, which updates the panel and all the tiles.
 */
#include "source/shop/ShopSkill.h"

#include "source/World.h"
#include "source/gui/StaticParam.h"
#include "source/shop/Shop.h"

namespace {

constexpr int tilesInRow = 4;
constexpr Point firstTile{10, 7};
constexpr Point tilePitch{124, 108};

// Tiles are counted by position while the record keeps the equipped skill itself, so skillSoldAt
// translates before the two are compared.
bool isEquipped(int position) {
    const ShopDataBase& record = world().shopDataBase();
    return record.ownsSkill(position) && record.skillSoldAt(position) == record.equippedSkill();
}

bool isAffordable(int position) {
    const ShopDataBase& record = world().shopDataBase();
    return !record.ownsSkill(position) && record.skillPrice(position) <= world().myMoney;
}

} // namespace

bool ShopSkill::chechSkillAtt() {
    for (int position = 1; position <= ShopDataBase::skillsOnSale; ++position) {
        if (isAffordable(position))
            return true;
    }
    return false;
}

void ShopSkill::build() {
    _videlenie = picture("ramkaSkillVidelen", "videlenie", {-4, -4});
    _shadow = picture("shadowSkill", "shadow");
    _buyBtn = addActionKey("buySkill", "buyWeapon", "buyWeaponOver");
    _loadBtn = addActionKey("load", "load", "loadOver");
    for (int position = 1; position <= ShopDataBase::skillsOnSale; ++position) {
        // With four columns, position 6 stands in column 1 of row 1: 124 to the right of the first
        // tile and 108 below it.
        const Point place = gridPlace(position, tilesInRow, boardCorner + firstTile, tilePitch);
        _tiles.push_back(addTile("skill_cont_" + std::to_string(position), place, "ramkaSkill"));
    }
}

void ShopSkill::clearSelection() {
    _videlenie->removeFromParent();
    _shadow->removeFromParent();
    // Positions start at 1, so 0 can stand for no selection.
    _numberSkill = 0;
    _buyBtn->visible = _loadBtn->visible = false;
}

void ShopSkill::addedSkillImage() {
    for (const auto& tile : _tiles)
        refreshTile(*tile);
}

// Discards the old pieces first, so it can run repeatedly on one tile without piling them up. The
// frame that addTile made stays at index 0, with the icon at 1 and the status at 2.
void ShopSkill::refreshTile(Sprite& tile) {
    for (const char* piece : {"ikon", "status", "attent"})
        discardChild(tile, piece);

    const int position = tileNumber(tile);
    const bool owned = world().shopDataBase().ownsSkill(position);
    const auto icon = picture("skill_" + std::to_string(position), "ikon", {11, 7});
    if (!owned)
        icon->filter = greyFilter();
    // isEquipped already includes ownership, so the order of the tests gives three distinct
    // states.
    const char* status = isEquipped(position) ? "loaded" : owned ? "bought" : "notBuy";
    // Just above the frame, and so below the selection and the hover shadow.
    tile.addChildAt(icon, 1);
    tile.addChildAt(picture(status, "status", {9, 80}), 2);
    if (isAffordable(position))
        tile.addChild(makeAttentionMark(atlas(), {9, 9}));
}

void ShopSkill::clickSkill(Sprite& tile) {
    tile.addChild(_videlenie);
    // The selection's frame has just gone on top, so the mark is added again to lie over it.
    if (const auto mark = tile.getChildByName("attent"))
        tile.addChild(mark);

    _numberSkill = tileNumber(tile);
    const SkillClass& skill = *StaticParam::getSkillClass(world().shopDataBase().skillSoldAt(_numberSkill));
    setNameText(skill.getNameSkill());
    setDescriptionText(skill.getDeskSkill());
    showSelectedState();
}

void ShopSkill::showSelectedState() {
    const bool owned = world().shopDataBase().ownsSkill(_numberSkill);
    // Both keys stand in the same place, so at most one may be visible: buy for a skill not owned,
    // load for one owned but not equipped, and neither for the equipped one.
    _buyBtn->visible = !owned;
    _loadBtn->visible = owned && !isEquipped(_numberSkill);
    if (owned)
        setCostText(isEquipped(_numberSkill) ? "Loaded" : "Bought");
    else
        showPrice(world().shopDataBase().skillPrice(_numberSkill));
}

void ShopSkill::buySkill() {
    ShopDataBase& record = world().shopDataBase();
    const int price = record.skillPrice(_numberSkill);
    if (!checkPurse(price))
        return;

    world().services().trackPage("Buy_Skill_" + std::to_string(_numberSkill));
    record.markSkillOwned(_numberSkill);
    pay(price);
    // Only the skill at the last position counts towards this achievement.
    if (_numberSkill == ShopDataBase::skillsOnSale)
        world().achivManager().checkAchive("PFG-9K");
    shop().updateTextMoney();
    equipSkill();
}

void ShopSkill::equipSkill() {
    ShopDataBase& record = world().shopDataBase();
    record.equipSkill(record.skillSoldAt(_numberSkill));
    showSelectedState();
    // All the tiles are redrawn, not just the selected one, because the skill equipped before has
    // to lose its "loaded" status.
    addedSkillImage();
}
