/*
 * Runs the game's root object, which owns the current level, the open save slot and the sound
 * switches, and changes from one screen to another. Start-up goes from the constructor through the
 * loading of the menu atlases to init(), which opens the menu or the editor and then connects the
 * services. After that, update() drives the level and the unit lists each frame, while
 * createLevel(), openShop() and loadMainMenu() clear away the old screen before they build the
 * next. Other code reaches all this through getWorld().
 */
#include "source/World.h"

#include <nlohmann/json.hpp>

#include "engine/display/Font.h"
#include "source/atlasDescription/Catalogues.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"
#include "source/gui/Komiks.h"
#include "source/gui/Pickup.h"
#include "source/level/Levels.h"
#include "source/menu/MainMenu.h"
#include "source/shop/Shop.h"
#include "source/unitAll/enemy/BaseEnemy.h"

using engine::Runtime;

namespace {

constexpr double fadeSeconds = 0.3;
constexpr const char* fontBattle = "battle";
constexpr const char* achiveFonts = "achive";
constexpr std::array bitmapFonts{"30pxWhite", "20pxYellow"};

World* theWorld = nullptr;

} // namespace

World::World(engine::Services services, bool editor)
    : _assets(Runtime::current().device().assets()), _services(std::move(services)), _editor(editor) {
    // Set before anything else, so that code called during construction can already use
    // getWorld().
    theWorld = this;
    engine::registerVectorFont(_assets.pack(), fontBattle, "font_battle");
    engine::registerVectorFont(_assets.pack(), achiveFonts, "font_achive");
    for (const char* font : bitmapFonts)
        engine::registerBitmapFont(_assets.pack(), font);
    initAssets();
}

World::~World() {
    theWorld = nullptr;
}

// Valid only while a World exists, since the pointer is followed without a test.
World& World::getWorld() {
    return *theWorld;
}

void World::initAssets() {
    loadMenuAtlases([this] { init(); });
}

// Start-up and the return to the menu share this loading and differ in `then`: start-up runs
// init(), with its one-time listeners and services, and the return only fades in and rebuilds the
// menu.
void World::loadMenuAtlases(std::function<void()> then) {
    _assets.purge();
    _assets.enqueue(AtlasesMainMenu);
    _assets.enqueue(AtlasesShopNew);
    _assets.loadQueue(*this, std::move(then));
}

void World::init() {
    loadSoundSharedObject();
    if (_editor)
        startEditor();
    else
        createMainMenu();
    // The services come last, when there is a screen to show: initVideoAds() may put up an
    // interstitial at once.
    _services.trackPage("LoadEnd");
    Runtime::current().deactivated.listen(*this, [this] { deactivate(); });
    Runtime::current().activated.listen(*this, [this] { activate(); });
    _services.initBannerAds();
    _services.initVideoAds();
}

void World::loadSoundSharedObject() {
    // Opening the slots now sets a damaged one aside before anything shows it.
    for (int number = 1; number <= SaveSlot::count; ++number)
        const SaveSlot slot(number);
    // The switch itself is passed as the volume, so there is nothing between on and off.
    _soundManager.setMusicVolume(musicOn());
    _soundManager.setSoundVolume(soundOn());
}

void World::dispose() {
    destroyLevel();
    Sprite::dispose();
}

// Leaves alone whatever the player has switched off, and does not change the saved switches. With
// music on and sound off, both calls, with false and later with true, touch only the music.
void World::turnVolumesThatAreOn(bool on) {
    if (musicOn())
        _soundManager.setMusicVolume(on);
    if (soundOn())
        _soundManager.setSoundVolume(on);
}

void World::setMusicOn(bool on) {
    _switches.set("musicOn", on);
    _soundManager.setMusicVolume(on);
}

void World::setSoundOn(bool on) {
    _switches.set("soundOn", on);
    _soundManager.setSoundVolume(on);
}

void World::openSlot(int number) {
    SaveSlot& slot = _currProfile.emplace(number);
    // Only a slot that was never created is set up, so opening an old one keeps its progress.
    if (!slot.isCreated())
        slot.create();
    // These two are working copies of what the slot holds. A later change to them reaches the slot
    // only through saveSharedObject(), as in addMoney().
    levelOpen = slot.levelOpen();
    myMoney = slot.myMoney();
    _shopDataBase.emplace(slot.store());
    _achivManager.emplace(slot.store());
}

void World::addMoney(int amount) {
    myMoney = Amath::saturatingAdd(myMoney, amount);
    saveSharedObject("myMoney", myMoney);
}

void World::saveSharedObject(const std::string& key, int value) {
    // Changes the slot's data and asks for no write. Before openSlot() has run, value() throws
    // std::bad_optional_access.
    _currProfile.value().store()[key] = value;
}

void World::addEnterFrame() {
    enterFrame.listen(*this, [this] { update(); });
}

void World::removeEnterFrame() {
    enterFrame.stopListening(*this);
}

void World::update() {
    // The local copy keeps the level alive to the end of its update, even if that update leads to
    // destroyLevel().
    if (const auto level = currLevel)
        level->update();
    allMy.update();
    allEnemy.update();
    allMoney.update();
    allOther.update();
    countDown(videoWait);
}

int World::getBulletThread() {
    // Returns the present phase and stores the other: 1 becomes 3 - 1 = 2, and 2 becomes 3 - 2 =
    // 1. This alternates only while the phase starts as 1 or 2.
    return std::exchange(_bulletPhase, 3 - _bulletPhase);
}

void World::destroyLevel() {
    // destroy() runs while currLevel still points to the level, so code that it calls can still
    // find it there.
    if (currLevel)
        currLevel->destroy();
    currLevel.reset();
}

void World::startEditor() {
    openSlot(1);
    // Help pages would stop a test run.
    for (const int set : {0, 1})
        shopDataBase().markHelpStageShown(set);
    createLevel(1);
}

void World::createMainMenu() {
    _mainMenu = std::make_shared<MainMenu>();
    _mainMenu->init();
}

void World::destroyMenus() {
    // The member is emptied before the menu is taken down. Screens that are not open are skipped,
    // so this can be called from any screen.
    if (const auto menu = std::exchange(_mainMenu, nullptr))
        menu->removeAndDispose();
    if (const auto shop = Shop::current())
        shop->destroy();
}

void World::playKomiks() {
    destroyMenus();
    std::make_shared<Komiks>()->init();
}

void World::createLevel(int number) {
    destroyMenus();
    if (currLevel) {
        destroyLevel();
        removeEventListeners();
        if (!_editor) // The editor comes back to the layout that it was testing.
            xmlLevel.reset();
    }
    // No update may run on a half-built level, so the frame listener goes now and comes back once
    // initAnim() is done.
    removeEnterFrame();
    _assets.purge();
    // Both purges come before makeLevel(), so that they cannot sweep away what the new level loads
    // or schedules.
    Runtime::current().scheduler().purge();

    currLevel = makeLevel(number);
    // The editor is switched on before initAnim(), which therefore runs with the mode already
    // settled.
    if (_editor)
        currLevel->switchEditorOn();
    currLevel->initAnim();
    addEnterFrame();
}

void World::openShop() {
    destroyMenus();
    destroyLevel();
    // World keeps no pointer to the shop; destroyMenus() finds it again through Shop::current().
    std::make_shared<Shop>()->init();
}

void World::loadMainMenu() {
    destroyMenus();
    loadMenuAtlases([this] {
        endAlfa();
        createMainMenu();
    });
}

// Touches stop at once, and the action runs after 0.3 seconds, when the screen has faded out. With
// `end` false the screen stays dark until something calls endAlfa(), as loadMainMenu() does when
// its atlases are loaded.
void World::shadowAndExecProcedut(std::function<void()> action, bool end) {
    touchable = false;
    tween(fadeSeconds).fadeTo(0).onComplete(*this, [this, action = std::move(action), end] {
        action();
        if (end)
            endAlfa();
    });
}

void World::endAlfa() {
    stopTweens(); // A fade-in that is still running would otherwise let touches in early.
    tween(fadeSeconds).fadeTo(1).onComplete(*this, [this] { touchable = true; });
}

void World::tweenOtherGui(DisplayObject& object, Axis axis, double begin, double end, double seconds, Ease easing,
                          bool destroy) {
    slide(object, axis, begin, end, seconds, easing, destroy ? AfterSlide::dispose : AfterSlide::stay);
}

std::shared_ptr<Image> World::getImageForTexture(Texture texture, const std::string& name, Point at, bool touchable) {
    auto image = std::make_shared<Image>(std::move(texture), at);
    image->name = name;
    // The parameter hides World's own member of the same name, which stays as it was.
    image->touchable = touchable;
    return image;
}

std::shared_ptr<Button> World::createButton(Texture upState, Point at, const std::string& name, Texture overState) {
    auto button = std::make_shared<Button>(std::move(upState), std::move(overState));
    button->setPosition(at);
    button->name = name;
    return button;
}

std::string World::getFont(std::string_view key) {
    // An unknown key falls back to the battle font instead of failing. The key "battle" takes the
    // same path and so needs no test of its own.
    const bool isFontName =
        key == achiveFonts || std::find(bitmapFonts.begin(), bitmapFonts.end(), key) != bitmapFonts.end();
    return std::string(isFontName ? key : fontBattle);
}

void World::debugCircle(Sprite& container, Point at) {
    const auto dot = getImageForTexture(assets().getTexture("bullet_solder_1"), "", at);
    dot->alignPivot();
    container.addChild(dot);
}

void playOneOf(const std::string& stem, int count) {
    // The number drawn is added to the stem: for "hit", a draw of 2 plays "hit2".
    playSound(stem + std::to_string(Amath::randomInt(1, count)));
}

void switchMusic(const std::string& playlist) {
    world().soundManager().stopPlaylist();
    world().soundManager().playPlaylist(playlist);
}
