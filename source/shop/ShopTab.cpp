/*
 * Holds what the shop's pages share: the texts of the information panel, the action keys, the
 * handling of money, and helpers for tiles and marks. init must come first, as it gives the page
 * its shop and atlas. After that showPanel and hidePanel take turns, the one calling refresh and
 * the other clearSelection, which each page fills in for itself. The choice in _texts decides
 * which fields exist, so the name or the cost field can be null.
 */
#include "source/shop/ShopTab.h"

#include "source/World.h"
#include "source/shop/Shop.h"

namespace {

// The information panel, from the top down.
constexpr Rect headingBox{545, 118, 174, 24};
constexpr Rect nameBox{546, 154, 172, 68};
constexpr Rect descriptionBox{546, 224, 172, 122};
constexpr Rect costBox{546, 349, 172, 30};
constexpr Point actionKeyCorner{545, 395};

constexpr Color priceColor = 0xFFCF3F;

} // namespace

void ShopTab::init(Shop& shop, std::shared_ptr<const TextureAtlas> atlas) {
    _shop = hold(shop);
    _atlas = std::move(atlas);
    addInformationTexts();
    // Comes last, since a page's build takes its pictures from the atlas stored above.
    build();
}

void ShopTab::showPanel() {
    shop().addChild(hold(*this));
    refresh();
}

void ShopTab::hidePanel() {
    removeFromParent();
    clearSelection();
    // A page made with costOnly has no name field and one with nameOnly no cost field, hence the
    // test for null.
    for (const auto& field : {_nameText, _descriptionText, _costText}) {
        if (field)
            field->text.clear();
    }
}

// Throws std::bad_weak_ptr if the shop is gone. The reference does not keep the shop alive, so use
// it at once and do not store it.
Shop& ShopTab::shop() const {
    return *std::shared_ptr<Shop>(_shop);
}

std::shared_ptr<Image> ShopTab::picture(const std::string& texture, const std::string& displayName, Point at) const {
    return World::getImageForTexture(_atlas->getTexture(texture), displayName, at);
}

std::shared_ptr<Sprite> ShopTab::addTile(const std::string& displayName, Point at, const std::string& frame) {
    auto tile = add<Sprite>();
    tile->name = displayName;
    tile->setPosition(at);
    // The shop ignores touches on things with no name, so the frame is called a blank.
    tile->addChild(World::getImageForTexture(_atlas->getTexture(frame), " ", {}, true));
    return tile;
}

// Every key gets the same corner, so a page with several must show no more than one at a time.
std::shared_ptr<Button> ShopTab::addActionKey(const std::string& displayName, const std::string& up,
                                              const std::string& over) {
    auto key = World::createButton(_atlas->getTexture(up), actionKeyCorner, displayName, _atlas->getTexture(over));
    key->visible = false;
    addChild(key);
    return key;
}

std::shared_ptr<TextField> ShopTab::addText(const std::string& displayName, Rect box, double size) {
    auto field = add<TextField>(
        box, "", TextStyle{.font = World::getFont(), .size = size, .color = usualColor, .shrinkToFit = true});
    field->name = displayName;
    field->touchable = false;
    return field;
}

void ShopTab::addInformationTexts() {
    addText("INFORMATION", headingBox, 16)->text = "INFORMATION";

    // The description also takes the room of the text that the page does without.
    Rect description = descriptionBox;
    // Without a name the description starts at 154 instead of 224 and is 192 high. Without a cost
    // it keeps its top and grows from 122 to 155.
    if (_texts == Texts::costOnly)
        description = description.united(nameBox);
    else
        _nameText = addText("text_names", nameBox, 30);
    if (_texts == Texts::nameOnly)
        description = description.united(costBox);
    else
        _costText = addText("text_cost", costBox, 20);
    _descriptionText = addText("text_description", description, 20);
}

// The colour is set on each call, so a text without one returns to the usual colour after a price.
// Needs a page that has a cost field.
void ShopTab::setCostText(const std::string& text, Color color) {
    _costText->text = text;
    _costText->style.color = color;
}

void ShopTab::showPrice(int price) {
    setCostText("$ " + std::to_string(price), priceColor);
}

bool ShopTab::checkPurse(int price) const {
    if (world().myMoney >= price)
        return true;
    shop().offerFreeCoins();
    return false;
}

void ShopTab::pay(int price) {
    // The purse is not checked here; callers ask checkPurse first. The achievement gets the price
    // as a positive amount.
    world().addMoney(-price);
    world().achivManager().checkAchive("spender", price);
}

Point gridPlace(int number, int columns, Point first, Point pitch) {
    // Subtracting 1 keeps the last tile of a row in that row: with six columns, number 6 gives
    // column 5 of row 0, and number 7 column 0 of row 1.
    const int column = (number - 1) % columns;
    const int row = (number - 1) / columns;
    return first + Point{pitch.x * column, pitch.y * row};
}

int tileNumber(const DisplayObject& tile) {
    // A name without an underscore is read from its start, because npos + 1 is 0. std::stoi throws
    // if no number is found there.
    return std::stoi(tile.name.substr(tile.name.rfind('_') + 1));
}

void discardChild(Sprite& parent, const std::string& name) {
    if (const auto child = parent.getChildByName(name))
        child->removeAndDispose();
}

std::shared_ptr<MovieClip> makeAttentionMark(const TextureAtlas& atlas, Point at) {
    auto mark = std::make_shared<MovieClip>(atlas.getTextures("attention"));
    mark->name = "attent";
    mark->touchable = false;
    mark->alignPivot();
    mark->setPosition(at);
    mark->play();
    return mark;
}

std::shared_ptr<const engine::Filter> greyFilter() {
    // Built on the first call and then shared by everything that is greyed out.
    static const auto grey = engine::makeFilter(engine::ColorMatrix().adjustSaturation(-1));
    return grey;
}
