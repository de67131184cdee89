#pragma once

#include <optional>

#include "engine/runtime/Xml.h"
#include "source/ServiceHooks.h"
#include "source/achive/AchiveManager.h"
#include "source/dataBase/SaveSlot.h"
#include "source/dataBase/ShopDataBase.h"
#include "source/framework/GameObject.h"
#include "source/framework/Slide.h"
#include "source/gui/SoundManager.h"

class BaseEnemy;
class BaseLevel;
class MainMenu;
class Pickup;

/// The root of the game. Every screen is its child, and it holds what the screens share.
class World final : public Sprite {
public:
    /// How far the barricade, the hero and the enemies' stop lines stand to the right, to leave room for a thumb.
    static constexpr int XcorrectForMobile = 70;

    /// Starts loading the menu; the game is up once that has ended, on the next frame.
    /// With `editor`, it starts on a level in place of the menu, and every level opens in the wave editor.
    World(engine::Services services, bool editor);
    ~World() override;

    static World& getWorld();
    static engine::AssetManager& assets() { return getWorld()._assets; }

    std::shared_ptr<BaseLevel> currLevel;
    /// The waves of the running level, or the editor's last layout.
    std::optional<engine::XmlElement> xmlLevel;
    bool pause = false;
    /// Frames of the loop until free coins are offered again.
    int videoWait = 0;

    ObjectController<GameObject> allMy;
    ObjectController<BaseEnemy> allEnemy;
    ObjectController<Pickup> allMoney;
    ObjectController<GameObject> allOther;

    SoundManager& soundManager() { return _soundManager; }
    ServiceHooks& services() { return _services; }

    // The switches. Setting one stores it and turns its volume.

    bool musicOn() const { return _switches.isOn("musicOn"); }
    bool soundOn() const { return _switches.isOn("soundOn"); }
    void setMusicOn(bool on);
    void setSoundOn(bool on);

    // The open save slot.

    /// Makes slot 1, 2 or 3 the open one, creating it if it is empty.
    void openSlot(int number);
    ShopDataBase& shopDataBase() { return _shopDataBase.value(); }
    AchiveManager& achivManager() { return _achivManager.value(); }
    /// The highest level unlocked: 1 in a fresh slot, 21 after the last.
    int levelOpen = 1;
    int myMoney = 0;
    /// Changes `myMoney` and writes it to the slot.
    void addMoney(int amount);
    void saveSharedObject(const std::string& key, int value);

    // The frame loop, which steps the level and the object lists.

    void addEnterFrame();
    void removeEnterFrame();
    /// 1 and 2 by turns, so that projectiles do not all test for hits on the same frame.
    int getBulletThread();

    // Screen changes.

    void createLevel(int number);
    void openShop();
    void loadMainMenu();
    /// Plays the comic ("komiks") that opens a fresh slot.
    void playKomiks();
    /// Fades out, calls `action`, and with `end` fades back in. No touch is taken until the game has faded in again.
    void shadowAndExecProcedut(std::function<void()> action, bool end = true);
    /// Fades in.
    void endAlfa();

    // Display helpers.

    static void tweenOtherGui(DisplayObject& object, Axis axis, double begin, double end, double seconds = 0.7,
                              Ease easing = Ease::easeOutBack, bool destroy = false);
    static std::shared_ptr<Image> getImageForTexture(Texture texture, const std::string& name, Point at,
                                                     bool touchable = false);
    static std::shared_ptr<Button> createButton(Texture upState, Point at, const std::string& name,
                                                Texture overState = nullptr);
    /// The font for "30pxWhite", "20pxYellow" or "achive", and the battle font for any other key.
    static std::string getFont(std::string_view key = {});
    /// Marks a point of a container with a dot.
    static void debugCircle(Sprite& container, Point at = {});

    void dispose() override;

private:
    void initAssets();
    void loadMenuAtlases(std::function<void()> then);
    void init();
    /// Opens the stores, and turns the volumes as the stored switches say.
    void loadSoundSharedObject();
    void update();
    /// The game has come back from the background, or gone there. The runtime starts and stops the frames.
    void activate() { turnVolumesThatAreOn(true); }
    void deactivate() { turnVolumesThatAreOn(false); }
    void turnVolumesThatAreOn(bool on);
    void destroyLevel();
    void startEditor();
    void createMainMenu();
    /// Takes down the main menu or the shop, whichever is up.
    void destroyMenus();

    engine::AssetManager _assets;
    ServiceHooks _services;
    SoundManager _soundManager;
    Switches _switches;
    std::optional<SaveSlot> _currProfile;
    std::optional<ShopDataBase> _shopDataBase;
    std::optional<AchiveManager> _achivManager;
    std::shared_ptr<MainMenu> _mainMenu;
    int _bulletPhase = 1;
    bool _editor;
};

inline World& world() {
    return World::getWorld();
}

/// Only while a level is running.
inline BaseLevel& currentLevel() {
    return *world().currLevel;
}

inline void playSound(const std::string& name, double volume = 1) {
    world().soundManager().playShortSound(name, volume);
}

/// Plays one of the sounds `stem`1 to `stem``count`.
void playOneOf(const std::string& stem, int count);

/// Stops the music and starts a playlist.
void switchMusic(const std::string& playlist);
