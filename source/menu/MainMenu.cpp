/*
 * Builds the title screen and turns touches on World into actions. init fills the menu, adds it to
 * World and starts listening. A lifted finger then goes through mainTouch to press, which compares
 * the target's name with the known controls and leaves the rest to the slot picker. The names
 * given to the buttons must therefore match the strings tested in press. A chosen slot is opened
 * first, and its saved progress then decides which scene follows.
 */
#include "source/menu/MainMenu.h"

#include <array>

#include "source/World.h"
#include "source/gui/SwitchButton.h"

namespace {

/// One of the three big keys at the right edge.
struct Key {
    // Serves both as the display name by which the slides find the key and as the string that
    // press compares.
    const char* name;
    const char* picture;
    const char* hoverPicture;
    // Where the key rests; it slides in from 200 to the right of this, so "play" at x 577 starts
    // from 777.
    Point place;
};

constexpr std::array<Key, 3> keys{{
    {"play", "Play_BTN", "Play_BTN_over", {577, 125}},
    {"moreGames", "MoreGames_BTN", "MoreGames_BTNover", {548, 196}},
    {"credits", "Credits_BTN", "Credits_BTN_over", {577, 267}},
}};

// Pairs each status the reward service may report with a picture. For a status missing here the
// menu shows no reward button.
constexpr std::array<std::pair<std::string_view, const char*>, 3> rewardPictures{{
    {"ButtonNaked", "reward_logo_png"},
    {"ButtonBadge", "reward_logo_badge_png"},
    {"ButtonWarning", "reward_logo_warning_png"},
}};
constexpr const char* rewardButton = "rewardButton";

/// From a control's place to where it is off the screen.
constexpr double travel = 200;
constexpr double keySeconds = 0.7;
constexpr double creditsSeconds = 0.2;

Texture picture(std::string_view name) {
    return World::assets().getTexture(name);
}

// Takes the control's present y as the goal, so the control must be placed before the call: the
// panel at y -2 starts from -202.
void dropIn(DisplayObject& control) {
    World::tweenOtherGui(control, Axis::y, control.y - travel, control.y, 1, Ease::easeOut);
}

// The ways out for a slot that has seen the comic. World takes the menu down.

void createLevelFirstLevel() {
    world().createLevel(1);
}

void createShop() {
    world().openShop();
}

} // namespace

void MainMenu::init() {
    addChild(World::getImageForTexture(picture("mainmenuBack"), "background", {}, true));
    dropIn(*add<Image>(picture("SoundPanel"), Point{608, -2}));
    for (const Key& key : keys)
        addChild(World::createButton(picture(key.picture), key.place, key.name, picture(key.hoverPicture)));
    // The keys must already be children, because the slide looks them up by name.
    slideKeysIn(keySeconds);
    dropIn(*createButtonGui("sound"));
    dropIn(*createButtonGui("music"));
    world().addChild(hold(*this));
    selectRewardButtonImage();
    switchMusic("mainmenu_mus");
    addTouchMainMenu();
}

void MainMenu::addTouchMainMenu() {
    world().touched.listen(*this, [this](const TouchEvent& event) { mainTouch(event); });
}

void MainMenu::mainTouch(const TouchEvent& event) {
    if (event.ended())
        press(event);
    else if (event.touch.phase == TouchPhase::hover)
        _slots.hover(*event.target);
}

// The slot picker comes last, so it sees only targets whose names no branch above has claimed.
void MainMenu::press(const TouchEvent& event) {
    const std::string& control = event.targetName();
    if (control == rewardButton) {
        world().services().playRewards().buttonPressed();
        // The press may have changed the status, so the picture is chosen again at once.
        selectRewardButtonImage();
    } else if (control == "play") {
        slideKeysOut(keySeconds);
        _slots.loadProfilePrevious();
        playSound("click");
    } else if (control == "back") {
        slideKeysIn(keySeconds);
        _slots.backProfile();
        playSound("click");
    } else if (control == "credits") {
        openCredis();
        playSound("click");
        world().services().trackPage("Credits_open");
    } else if (control == "back_cred") {
        closeCredits();
        playSound("click");
    } else if (control == "moreGames") {
        world().services().openMoreGames("MoreGames_mainMenu");
        playSound("click");
    } else if (control == "sound" || control == "music") {
        flipSwitch(control);
        // The flip comes first, so that the new switch is made from the changed setting.
        createButtonGui(control);
    } else if (const auto slot = _slots.press(*event.target)) {
        loadSelectedProfile(*slot);
    }
}

std::shared_ptr<Button> MainMenu::createButtonGui(const std::string& switchName) {
    const Point place{switchName == "music" ? 633.0 : 687.0, 4};
    return placeSwitchButton(*this, *World::assets().getTextureAtlas("mainmenu"), switchName, place);
}

void MainMenu::selectRewardButtonImage() {
    // The old button goes before the status is matched, so there is at most one, and none when
    // nothing matches.
    discard(rewardButton);
    const std::string status = world().services().playRewards().buttonStatus();
    for (const auto& [shownFor, logo] : rewardPictures) {
        if (shownFor == status)
            addChild(World::getImageForTexture(World::assets().getPicture(logo), rewardButton, {5, 115}, true));
    }
}

void MainMenu::slideKeysIn(double seconds) {
    for (const Key& key : keys)
        World::tweenOtherGui(*getChildByName(key.name), Axis::x, key.place.x + travel, key.place.x, seconds,
                             Ease::easeOut);
}

// The keys stay children of the menu while out of sight; slideKeysIn needs to find them there
// again.
void MainMenu::slideKeysOut(double seconds) {
    for (const Key& key : keys)
        World::tweenOtherGui(*getChildByName(key.name), Axis::x, key.place.x, key.place.x + travel, seconds,
                             Ease::easeOut);
}

void MainMenu::openCredis() {
    slideKeysOut(creditsSeconds);
    addChild(World::getImageForTexture(picture("credits_img"), "credits_back", {20, 40}));
    addChild(World::createButton(picture("back_BTN"), {522, 340}, "back_cred", picture("back_BTN_over")));
}

void MainMenu::closeCredits() {
    slideKeysIn(creditsSeconds);
    discard("back_cred");
    discard("credits_back");
}

// Does nothing when the child is absent, as on the first call for the reward button.
void MainMenu::discard(std::string_view childName) {
    if (const auto child = getChildByName(childName))
        child->removeAndDispose();
}

void MainMenu::loadSelectedProfile(int slot) {
    // The slot must be opened before the flag and levelOpen are read, since both are meant to be
    // those of the chosen slot.
    world().openSlot(slot);
    // A slot that lacks the flag gets the comic, whatever its level. With the flag set, levelOpen
    // 1 goes straight into the first level, while 4, say, goes to the shop.
    if (!world().shopDataBase().flag("komiksIsPlay"))
        world().shadowAndExecProcedut([] { world().playKomiks(); }, false);
    else if (world().levelOpen == 1)
        world().shadowAndExecProcedut(createLevelFirstLevel);
    else
        world().shadowAndExecProcedut(createShop);
}
