/*
 * Runs the shop: a row of tabs with one page open at a time, the money display, the attention
 * marks, the free-coins offer and the tutorial. Touches on World reach touchShop, which sends
 * lifted fingers to tap and pointers to hover. tap tries the buy keys, then the pages, then the
 * shop's own controls. During the tutorial another listener stands in and feeds its taps in
 * through helpClick, so both ways end in tap. The pages are all built at the start and live until
 * destroy.
 */
#include "source/shop/Shop.h"

#include "source/World.h"
#include "source/gui/SwitchButton.h"
#include "source/shop/Maps.h"
#include "source/shop/ShopAchive.h"
#include "source/shop/ShopFreeMoneyMenu.h"
#include "source/shop/ShopPassiv.h"
#include "source/shop/ShopSkill.h"
#include "source/shop/ShopWeapon.h"

namespace {

constexpr const char* displayName = "shopText";
constexpr double topBarY = 3;
constexpr double tabRowY = 54;

// A player who comes from the first victory with too little for the tutorial's three purchases is topped up.
constexpr int tutorialCost = 500;
constexpr int toppedUpMoney = 521;

// The buy key "buy_pass" is not matched, since the prefix has to stand at the start.
bool isPassive(const DisplayObject& control) {
    return control.name.starts_with("pass_");
}

/// The tile that a control is a piece of, if the tile's name has that prefix.
Sprite* tileOf(const DisplayObject& control, std::string_view prefix) {
    // Only the direct parent is looked at, so the control must be an immediate child of the tile.
    Sprite* tile = control.parent();
    return tile && tile->name.starts_with(prefix) ? tile : nullptr;
}

} // namespace

// Finds the shop by name among World's children, so it yields one only between init and destroy.
std::shared_ptr<Shop> Shop::current() {
    return world().getChildByName<Shop>(displayName);
}

void Shop::init() {
    name = displayName;
    _atlas = World::assets().getTextureAtlas("shop");
    createBackShop();
    createTabs();
    world().addChild(hold(*this));
    // Needs both the text field and the tabs, because it renews the attention marks as well.
    updateTextMoney();
    openWeapon(mapTab);
    // Must come before the tutorial starts. HelpShop::init removes all the world's listeners, and
    // a shop that listened afterwards would answer every control alongside it.
    listenForTouches();
    if (!world().shopDataBase().flag("help_shop"))
        startTutorial();
    switchMusic("shop_mus");
}

void Shop::createBackShop() {
    addChild(World::getImageForTexture(_atlas->getTexture("backShop"), "back", {}));
    addChild(World::getImageForTexture(_atlas->getTexture("information"), "information", {529, 113}));
    addButton("freeMoney", {10, tabRowY}, "freeMoney_over", "freeMoney_over");
    createButtonGui("music");
    createButtonGui("sound");
    addButton("home_btn", {588, topBarY}, "home_btn_state", "home_btn_over");

    const TextStyle money{
        .font = World::getFont(), .size = 24, .color = 0xFFCF3F, .hAlign = HAlign::left, .shrinkToFit = true};
    _moneyTextField = add<TextField>(Rect{46, 8, 120, 31}, "", money);
    _nameMenuTextField =
        add<TextField>(Rect{248, 8, 244, 32}, "", TextStyle{.font = World::getFont(), .size = 24, .color = 0xFCE0BB});
    // Made here but left off the display until openWeapon lays it over a tab.
    _alpha = World::getImageForTexture(_atlas->getTexture("alpha"), "alpha", {});
}

std::shared_ptr<Button> Shop::addButton(const std::string& buttonName, Point at, const std::string& up,
                                        const std::string& over) {
    auto button = World::createButton(_atlas->getTexture(up), at, buttonName, _atlas->getTexture(over));
    addChild(button);
    return button;
}

void Shop::createButtonGui(const std::string& kind) {
    placeSwitchButton(*this, *_atlas, kind, {kind == "music" ? 637.0 : 686.0, topBarY});
}

void Shop::createTabs() {
    _shopWeapon = std::make_shared<ShopWeapon>();
    _shopSkill = std::make_shared<ShopSkill>();
    _shopPassiv = std::make_shared<ShopPassiv>();
    _maps = std::make_shared<Maps>();
    _achiv = std::make_shared<ShopAchive>();
    // The last two tabs have no test for affordable goods and so never get a mark. The table's
    // order is not the order on screen: missions stand at x 600, to the right of achievements at
    // 484.
    _tabs = {
        {addButton(weaponTab, {148, tabRowY}, "gunup", "gunupover"), "RIFFLE UPGRADE", _shopWeapon,
         ShopWeapon::chechWeaponAtt},
        {addButton(skillTab, {260, tabRowY}, "rifleup", "rifleupOver"), "LAUNCHER UPGRADE", _shopSkill,
         ShopSkill::chechSkillAtt},
        {addButton(passiveTab, {372, tabRowY}, "passivup", "passivupOver"), "UPGRADES", _shopPassiv,
         ShopPassiv::chechPassAtt},
        {addButton(mapTab, {600, tabRowY}, "mapbtn", "mapbtnOver"), "MISSIONS", _maps},
        {addButton(achievementTab, {484, tabRowY}, "achivebtn", "achivebtnOver"), "ACHIEVEMENTS", _achiv},
    };
    for (Tab& tab : _tabs) {
        tab.page->init(*this, _atlas);
        // The mark is placed relative to its button: the weapon tab at 148, 54 has it at 157, 61.
        if (tab.anyAffordable)
            tab.attention = makeAttentionMark(*_atlas, tab.button->position() + Point{9, 7});
    }
}

void Shop::startTutorial() {
    // With levelOpen 2, a player with 120 is raised to 521, while one with exactly 500 keeps it.
    // At any other level the sum stays as it is.
    if (world().levelOpen == 2 && world().myMoney < tutorialCost) {
        world().myMoney = toppedUpMoney; // It reaches the slot with the first purchase.
        updateTextMoney();
    }
    _helpShop = std::make_shared<HelpShop>();
    _helpShop->init(*this);
}

void Shop::leave(std::function<void()> openNext) {
    // The function holds the shop by a shared pointer, which keeps it alive until the change takes
    // place.
    const auto change = [shop = hold(*this), openNext = std::move(openNext)] {
        // The shop goes before the next scene is opened, so openNext must not use anything that
        // belongs to it.
        shop->destroy();
        openNext();
    };
    world().shadowAndExecProcedut(change, false);
}

void Shop::destroy() {
    // The tutorial is a child of World, not of the shop, so removing the shop would not take it
    // along.
    if (_helpShop)
        _helpShop->destroy();
    // Most of these are off the display.
    for (const Tab& tab : _tabs) {
        // A page or mark that is off the display is no child of the shop, so removeAndDispose
        // below would not reach it.
        tab.page->destroy();
        if (tab.attention)
            tab.attention->dispose();
    }
    removeAndDispose();
    world().achivManager().closePopUp();
}

void Shop::updateTextMoney() {
    _moneyTextField->text = "$ " + std::to_string(world().myMoney);
    // What can be afforded depends on the sum just shown, so the marks are renewed with it.
    chechAttention();
}

void Shop::chechAttention() {
    for (const Tab& tab : _tabs) {
        if (!tab.attention)
            continue;
        // Each mark is taken off and added again if still due, which also lifts it above whatever
        // was added since.
        tab.attention->removeFromParent();
        if (tab.anyAffordable())
            addChild(tab.attention);
    }
    if (const auto offer = currentOffer())
        addChild(offer); // The marks are not to shine through its shade.
}

// The name must be that of a tab's button, because the result of the search is dereferenced. init
// passes mapTab, and tapOnPage calls this only for a tab's own button.
void Shop::openWeapon(const std::string& buttonName) {
    const Tab& tab =
        *std::find_if(_tabs.begin(), _tabs.end(), [&](const Tab& each) { return each.button->name == buttonName; });
    // A tap on the open tab changes nothing. Comparing addresses works because _tabs is not
    // altered after createTabs; _currVkladka relies on the same.
    if (&tab == _currVkladka)
        return;
    if (_currVkladka)
        _currVkladka->page->hidePanel();
    _currVkladka = &tab;

    _alpha->removeFromParent();
    // The missions tab is opened without the overlay. The others get it 4 up and to the left of
    // the button, so at 256, 50 for the skill tab.
    if (buttonName != mapTab) {
        _alpha->setPosition(tab.button->position() - Point{4, 4});
        addChild(_alpha);
    }
    _nameMenuTextField->text = tab.caption;
    tab.page->showPanel();
    // Comes last, so that the marks lie above the overlay and the page just shown.
    chechAttention();
}

void Shop::offerFreeCoins() {
    // No offer is made while this wait is still running.
    if (world().videoWait > 0)
        return;
    closeFreeCoins(); // In the tutorial, two fingers can ask for it at once.
    const auto offer = std::make_shared<ShopFreeMoneyMenu>();
    offer->init(*_atlas, *this);
    // _offer is a weak pointer and does not keep the offer alive after it has closed.
    _offer = offer;
}

void Shop::closeFreeCoins() {
    if (const auto offer = currentOffer())
        offer->destroy();
}

std::shared_ptr<ShopFreeMoneyMenu> Shop::currentOffer() const {
    auto offer = _offer.lock();
    // An offer may still be held somewhere after it has left the display, so it counts as open
    // only while it has a parent.
    return offer && offer->parent() ? offer : nullptr;
}

// Called by init and once more when the tutorial ends, since the tutorial removed the first
// listener.
void Shop::listenForTouches() {
    world().touched.listen(*this, [this](const TouchEvent& event) { touchShop(event); });
}

void Shop::touchShop(const TouchEvent& event) {
    // The offer's shade stops new touches, but not a finger that was already resting on a control.
    if (event.targetName().empty() || currentOffer())
        return;
    if (event.ended())
        tap(*event.target);
    else if (event.touch.phase == TouchPhase::hover)
        hover(*event.target);
}

void Shop::tap(DisplayObject& control) {
    // Handled apart from the other page controls because Maps::play makes the click itself;
    // through tapOnPage it would sound twice.
    if (control.name == "play_level") {
        _maps->play();
    } else if (tapBuyKey(control.name)) {
        playSound("buy");
        // A purchase changes both the money and what is left to buy, so the marks may be out of
        // date.
        chechAttention();
    } else if (tapOnPage(control)) {
        playSound("click");
    } else {
        tapOwnControl(control.name);
    }
}

// Returns whether the name was that of a buy key, not whether anything was bought.
bool Shop::tapBuyKey(const std::string& control) {
    if (control == "buyWeapon")
        _shopWeapon->buy();
    else if (control == "buySkill")
        _shopSkill->buySkill();
    else if (control == "buy_pass")
        _shopPassiv->buyPassiv();
    else
        return false;
    return true;
}

bool Shop::tapOnPage(DisplayObject& control) {
    // Tabs are recognised by the button object itself, not by its name.
    if (std::any_of(_tabs.begin(), _tabs.end(), [&control](const Tab& tab) { return tab.button.get() == &control; }))
        openWeapon(control.name);
    else if (ShopWeapon::isPart(control.name))
        _shopWeapon->showInfo(control.name);
    else if (control.name == "load")
        _shopSkill->equipSkill();
    else if (Sprite* skill = tileOf(control, "skill"))
        _shopSkill->clickSkill(*skill);
    else if (isPassive(control))
        _shopPassiv->clickPassiv(control);
    else if (Sprite* stage = tileOf(control, "level_"))
        _maps->clickPassiv(*stage);
    else if (Sprite* achievement = tileOf(control, "achive_"))
        _achiv->clickPassiv(*achievement);
    else
        return false;
    return true;
}

// Makes its own sounds because the switches get no click here. Names it does not know, such as
// "back", are ignored.
void Shop::tapOwnControl(const std::string& control) {
    if (control == "sound" || control == "music") {
        flipSwitch(control);
        createButtonGui(control);
    } else if (control == "freeMoney") {
        playSound("click");
        offerFreeCoins();
    } else if (control == "home_btn") {
        playSound("click");
        returnMainMenu();
    }
}

void Shop::hover(DisplayObject& control) {
    if (isPassive(control))
        _shopPassiv->hover(control);
    else if (Sprite* skill = tileOf(control, "skill"))
        _shopSkill->hover(*skill);
    else if (Sprite* stage = tileOf(control, "level_"))
        _maps->hover(*stage);
    else if (Sprite* achievement = tileOf(control, "achive_"))
        _achiv->hover(*achievement);
}

void Shop::returnMainMenu() {
    leave([] { world().loadMainMenu(); });
}

// The tap is carried out first, in the same way as without the tutorial, and the step moves on
// afterwards.
void Shop::helpClick(HelpStep step, DisplayObject& control) {
    tap(control);
    // Choosing another part or passive leaves the picture and the step as they are, so the player
    // is still asked to buy.
    if (step == HelpStep::otherPart || step == HelpStep::otherPassive)
        return;
    // From openRifle, 1, this leads to choosePart, 2. From buyPassive, 9, it leads to 10,
    // finished, on which show takes the tutorial down.
    _helpShop->show(static_cast<HelpStep>(static_cast<int>(step) + 1));
    if (step == HelpStep::buyPassive) {
        // Released only after show has used it, and destroy then finds no tutorial to take down.
        _helpShop.reset();
        listenForTouches();
    }
}
