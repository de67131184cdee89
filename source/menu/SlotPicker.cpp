/*
 * Slides the save slots in over the menu, finds the box that a touch belongs to and reports the
 * chosen slot's number. loadProfilePrevious has to run first, as it makes the highlight, the back
 * button and the clear prompt that the other methods use. One highlight and one prompt serve all
 * boxes and move from box to box as children. The prompt's parent is thus the only record of which
 * slot it asks about.
 */
#include "source/menu/SlotPicker.h"

#include <utility>

#include "source/World.h"

namespace {

constexpr const char* clearButton = "clear_bnt_1";
constexpr Point firstBox{104, 275};
constexpr double boxSpacing = 190;
constexpr double boxHiddenY = firstBox.y + 200;
constexpr double slideSeconds = 0.7;

/// Its hover picture is named after its ordinary one.
std::shared_ptr<Button> makeButton(const std::string& picture, Point at, const std::string& name) {
    // Each picture used here needs a partner: "yes_btn" also fetches "yes_btn_over".
    const engine::AssetManager& assets = World::assets();
    return World::createButton(assets.getTexture(picture), at, name, assets.getTexture(picture + "_over"));
}

TextStyle fitted(double size, Color color) {
    return {.font = World::getFont(), .size = size, .color = color, .shrinkToFit = true};
}

// Looks one level up only. A button inside the clear prompt has the prompt as its parent and so
// gives null, as does a target without a parent.
SlotBox* boxHolding(const DisplayObject& part) {
    return dynamic_cast<SlotBox*>(part.parent());
}

} // namespace

SlotBox::SlotBox(int number) : _number(number) {
    name = "Profile_" + std::to_string(number) + "_cont";
    add<Image>(World::assets().getTexture("loadBack"));
    addLabel("", {17, 12, 145, 25}, "SAVE SLOT " + std::to_string(number), 18, 0x666666);
    if (SaveSlot(number).isCreated())
        showProgress();
    else
        showNewGame();
}

void SlotBox::showProgress() {
    const SaveSlot slot(_number);
    // levelOpen is the level to play next, so the levels done are one fewer: 4 is shown as 3.
    const std::string levels = std::to_string(slot.levelOpen() - 1) + (_number == 1 ? "/20" : " / 20");
    addChild(makeButton("clear_bnt", {129, 123}, clearButton));
    addLabel("level_txt", {13, 53, 154, 22}, "LEVELS: " + levels, 16, 0xFFCC00);
    addLabel("money_txt", {13, 81, 154, 20}, "MONEY: " + std::to_string(slot.myMoney()), 18, 0xFFFF99);
    addLabel("clear_txt", {13, 127, 110, 16}, "PRESS TO CLEAR DATA", 10, 0x990000);
}

void SlotBox::showNewGame() {
    add<TextField>(Rect{13, 53, 154, 62}, "New Game",
                   TextStyle{.font = World::getFont(), .size = 30, .color = 0xFFFF00});
}

void SlotBox::addLabel(const std::string& labelName, Rect box, const std::string& text, double size, Color color) {
    const auto label = add<TextField>(box, text, fitted(size, color));
    label->name = labelName;
    // Touches pass through the label to what lies under it.
    label->touchable = false;
}

// Needs the parts that showProgress made, since each is looked up and removed. The prompt can only
// enter a box through its clear button, which showProgress adds, so an empty slot's box never gets
// here.
void SlotBox::clearProfile() {
    SaveSlot(_number).clear();
    for (const char* part : {"level_txt", "money_txt", "clear_txt", clearButton})
        getChildByName(part)->removeAndDispose();
    showNewGame();
}

// The highlight and the prompt are made here but join a box only later, on hover or on a tap on
// the clear button.
void SlotPicker::loadProfilePrevious() {
    _profileShadow = World::getImageForTexture(World::assets().getTexture("playShodow"), "", {7, 7});
    createClearMenu();
    _back = makeButton("back_BTN", {560, 130}, "back");
    _menu.addChild(_back);
    World::tweenOtherGui(*_back, Axis::x, 960, _back->x, slideSeconds, Ease::easeOut);
    for (int number = 1; number <= SaveSlot::count; ++number) {
        const auto& box = _boxes.emplace_back(_menu.add<SlotBox>(number));
        // Gives x 104, 294 and 484 for the boxes 1, 2 and 3.
        box->x = firstBox.x + boxSpacing * (number - 1);
        World::tweenOtherGui(*box, Axis::y, boxHiddenY, firstBox.y, slideSeconds, Ease::easeOut);
    }
}

void SlotPicker::createClearMenu() {
    _profileClear = std::make_shared<Sprite>();
    // Counted from the corner of whichever box the prompt is put in.
    _profileClear->setPosition({14, 45});
    _profileClear->addChild(World::getImageForTexture(World::assets().getTexture("backClear"), "", {}));
    _profileClear->addChild(makeButton("yes_btn", {3, 39}, "yes_clear"));
    _profileClear->addChild(makeButton("no_btn", {108, 39}, "no_clear"));
    _profileClear->add<TextField>(Rect{8, 4, 134, 22}, "Clear Save Slot ?", fitted(16, 0xFFFFFF));
}

void SlotPicker::backProfile() {
    _profileShadow->removeFromParent();
    slideAway(777);
}

void SlotPicker::slideAway(double backButtonX) {
    World::tweenOtherGui(*_back, Axis::x, _back->x, backButtonX, slideSeconds, Ease::easeOut, true);
    // The exchange empties _boxes as the slides start, not when they end, so hover takes the
    // screen as away from this moment.
    for (const auto& box : std::exchange(_boxes, {}))
        World::tweenOtherGui(*box, Axis::y, box->y, boxHiddenY, slideSeconds, Ease::easeOut, true);
    _back.reset();
    _profileShadow.reset();
    _profileClear.reset();
}

// The prompt's answers are tested first because boxHolding finds no box for them.
std::optional<int> SlotPicker::press(const DisplayObject& target) {
    if (target.name == "yes_clear" || target.name == "no_clear") {
        playSound("click");
        if (target.name == "yes_clear")
            boxHolding(*_profileClear)->clearProfile();
        // Removal must follow the clearing: once the prompt has no parent, the box it asked about
        // is no longer known.
        _profileClear->removeFromParent();
        return std::nullopt;
    }
    SlotBox* box = boxHolding(target);
    if (!box)
        return std::nullopt;
    playSound("click");
    if (target.name == clearButton)
        box->addChild(_profileClear);
    // Holds both for the tap that has just brought the prompt up and for a tap on a box that
    // already shows it. With the prompt in box 2, a tap on box 1 still chooses slot 1.
    if (boxHolding(*_profileClear) == box)
        return std::nullopt;
    slideAway(900);
    return box->number();
}

void SlotPicker::hover(const DisplayObject& target) {
    // While the screen is away _profileShadow is null, so the code below must not run.
    if (_boxes.empty())
        return;
    SlotBox* box = boxHolding(target);
    if (!box || target.name == clearButton)
        _profileShadow->removeFromParent();
    else if (boxHolding(*_profileClear) != box)
        box->addChild(_profileShadow);
}
