/*
 * Sells levels for the parts of a rifle, driven by a table that ties each part to its card, its
 * pictures and its text. build makes a card for each entry. The cards and _selectedUpgrade point
 * into that table, so comparing addresses tells which card is selected. showInfo turns an id into
 * a selection, which loadCostBuyInfo and buy rely on; buy then stores the new level and redraws
 * the rifle, the dials and the panel.
 */
#include "source/shop/ShopWeapon.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/shop/Shop.h"

// The id is also the name of the card's button, which is how isPart and showInfo find the part. It
// ends the names of the card's other pictures too, while piecePrefix begins the names of the rifle
// textures, one for each level.
struct ShopWeapon::Part {
    WeaponPart kind;
    std::string id;
    std::string icon;
    Point corner; ///< Of its card, on the board.
    std::string pieceName;
    std::string piecePrefix;
    std::string description;
};

// In the order in which the rifle's pieces are stacked.
const std::array<ShopWeapon::Part, allWeaponParts.size()> ShopWeapon::parts{{
    {WeaponPart::lanche, "lanche", "lancherup", {258, 250}, "launcher", "l_", "Increases the power of the launcher"},
    {WeaponPart::crit, "crit", "critup", {258, 6}, "barred", "b_", "Increases chances of critical damage"},
    {WeaponPart::damage, "damage", "damageIkon", {8, 6}, "magazin", "gb_", "Increases the damage from the bullets"},
    {WeaponPart::fireRate, "fireRate", "fireRateup", {8, 250}, "gunBody", "m_", "Increases the fire rate"},
}};

namespace {

constexpr Point rifleCorner{116, 88};
constexpr Point dialCentre{199, 53};
constexpr int dialDegreesPerLevel = 20;

bool isComplete(WeaponPart part) {
    return world().shopDataBase().weaponLevel(part) == ShopDataBase::highestWeaponLevel;
}

bool isAffordable(WeaponPart part) {
    // Completeness is tested first, so no price is asked for beyond the highest level.
    return !isComplete(part) && world().shopDataBase().weaponPrice(part) <= world().myMoney;
}

} // namespace

bool ShopWeapon::isPart(const std::string& id) {
    return std::any_of(parts.begin(), parts.end(), [&id](const Part& part) { return part.id == id; });
}

bool ShopWeapon::chechWeaponAtt() {
    return std::any_of(allWeaponParts.begin(), allWeaponParts.end(), isAffordable);
}

void ShopWeapon::build() {
    addChild(picture("setka", "setka", boardCorner));
    for (const Part& part : parts)
        addCard(part);
    _buyBtn = addActionKey("buyWeapon", "buyWeapon", "buyWeaponOver");
    // The new highlights all start out visible, and this hides them. The next call replaces the
    // first-level textures and turns the dials to the levels on record.
    select(nullptr);
    loadPartickleWeapon();
}

// Later children are drawn over earlier ones, so the button comes last. The attention mark is only
// made here; checkAttentinal puts it on the page when the part can be afforded.
void ShopWeapon::addCard(const Part& part) {
    const Point corner = boardCorner + part.corner;
    const Card& card = _cards.emplace_back(Card{
        .part = &part,
        .riflePiece = picture(part.piecePrefix + "1", part.pieceName, boardCorner + rifleCorner),
        .dial = picture("polzunok", "polzunok_" + part.id, corner + dialCentre),
        .highlight = picture("videlenie", "videlenie_" + part.id, corner - Point{4, 4}),
        .attention = makeAttentionMark(atlas(), corner + Point{9, 9}),
    });
    // With its pivot in the middle, the pointer turns about the centre of the dial.
    card.dial->alignPivot();

    addChild(card.riflePiece);
    addChild(picture("ramkaUp", "ramkaUp_" + part.id, corner));
    addChild(card.dial);
    addChild(card.highlight);
    addChild(
        World::createButton(atlas().getTexture(part.icon), corner, part.id, atlas().getTexture(part.icon + "Over")));
}

void ShopWeapon::clearSelection() {
    select(nullptr);
    _buyBtn->visible = false;
}

// Null matches no card, so it switches all the highlights off.
void ShopWeapon::select(const Part* part) {
    _selectedUpgrade = part;
    for (const Card& card : _cards)
        card.highlight->visible = card.part == part;
}

// An id that is not in the table leaves the selection and the panel as they were.
void ShopWeapon::showInfo(const std::string& id) {
    for (const Part& part : parts) {
        if (part.id == id) {
            select(&part);
            loadCostBuyInfo();
        }
    }
}

// Every mark is taken off first, so one that the money no longer covers disappears, and the rest
// are added again on top of the page.
void ShopWeapon::checkAttentinal() {
    for (const Card& card : _cards) {
        card.attention->removeFromParent();
        if (isAffordable(card.part->kind))
            addChild(card.attention);
    }
}

// Reads _selectedUpgrade without a test for null, so a part must have been selected.
void ShopWeapon::loadCostBuyInfo() {
    const WeaponPart kind = _selectedUpgrade->kind;
    checkAttentinal();
    _buyBtn->visible = !isComplete(kind);
    if (isComplete(kind))
        setCostText("Max upgrade");
    else
        showPrice(world().shopDataBase().weaponPrice(kind));
    setDescriptionText(_selectedUpgrade->description);
}

void ShopWeapon::loadPartickleWeapon() {
    for (const Card& card : _cards) {
        const int level = world().shopDataBase().weaponLevel(card.part->kind);
        // Levels count from 0 and textures from 1: a launcher at level 2 shows "l_3", and its dial
        // stands at 40 degrees.
        card.riflePiece->texture = atlas().getTexture(card.part->piecePrefix + std::to_string(level + 1));
        card.dial->rotation = Amath::toRadians(level * dialDegreesPerLevel);
    }
}

void ShopWeapon::buy() {
    ShopDataBase& record = world().shopDataBase();
    const WeaponPart kind = _selectedUpgrade->kind;
    world().services().trackPage("Buy_WeaponUpg_" + _selectedUpgrade->id);
    const int price = record.weaponPrice(kind);
    if (!checkPurse(price))
        return;

    pay(price);
    // The level is stored before the calls below, because isComplete and both redraws read it back
    // from the record.
    record.setWeaponLevel(kind, record.weaponLevel(kind) + 1);
    shop().updateTextMoney();
    // Reported only by the purchase that brings a part to its highest level.
    if (isComplete(kind))
        world().achivManager().checkAchive("riffle_upgrade", ShopDataBase::highestWeaponLevel);
    loadPartickleWeapon();
    loadCostBuyInfo();
}
