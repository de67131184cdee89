#pragma once

#include <optional>

#include "source/framework/Slide.h"
#include "source/gui/Hud.h"
#include "source/gui/StaticParam.h"
#include "source/level/Loot.h"
#include "source/level/MouseManager.h"
#include "source/level/WaveManager.h"

class Hero;
class Hero_roja;

/// What sets one level apart from the others.
struct LevelPlan {
    int number;
    const char* background;
    const engine::Catalogue* bossAtlases = nullptr;
    Maker<BaseEnemy> makeBoss = nullptr;
};

/// The running battle: its layers, its hero and waves, and the step that takes it from the run-in to a win or a defeat.
class BaseLevel : public Sprite {
public:
    enum class Motion { stop, start };

    explicit BaseLevel(const LevelPlan& plan) : _plan(plan) {}

    /// Starts loading. The level builds itself and fades the game in when that has ended.
    void initAnim();
    /// One frame, ahead of the object lists.
    void update();
    void destroy();

    int getCurrLevelId() const { return _plan.number; }
    /// 0 for levels 1 to 5, up to 3 for levels 16 to 20.
    int band() const { return (_plan.number - 1) / 5; }
    bool win() const { return _phase == Phase::won; }
    bool lost() const { return _phase == Phase::lost; }
    bool inBattle() const { return _phase == Phase::battle; }
    /// One to three, by the health that the hero has left.
    int getStar() const;

    // These three need the level to be built.
    Hero& hero() const { return *_hero; }
    Hud& hud() const { return *_forGui; }
    Loot& loot() { return _loot.value(); }

    /// Made with the level, and cleared by the boss when it is destroyed.
    std::shared_ptr<BaseEnemy> boss;
    MouseManager mousemanager;

    /// Puts the child into the layer that its marker names, or else above the HUD.
    void addChild(std::shared_ptr<DisplayObject> child) override;
    void removeChild(DisplayObject& child) override;
    static int sortFunction(const DisplayObject& first, const DisplayObject& second);

    /// Like World's, but with `remove` the object only leaves the display.
    static void tweenOtherGui(DisplayObject& object, Axis axis, double begin, double end, bool remove = false,
                              double seconds = 0.7, Ease easing = Ease::easeOutBack);

    /// Shakes the level for up to six battle frames.
    void bummMapInner(int frames) { _bummMapInner = frames; }

    /// The hero's talk panel has closed.
    void setHeroRojaEnd();
    /// The hero has fallen.
    void loseStart();

    void pauseForBossStart();
    void pauseForBossEnd();
    /// A stopped hero neither fires nor takes damage, and the player has no input.
    void stopOrStartHero(bool stop);

    void pauseButtonClick();
    void backFromGameMenu();
    /// A set of help pages has closed.
    void helpEnd();
    /// Stops or starts the input, the frame loop and the actors' clips. Tweens and timers run on.
    void pauseAll(Motion motion);

    /// Makes a level that is still loading open the wave editor, and wait for its waves from there.
    void switchEditorOn() { _isCreateConstructor = true; }
    /// Gives a level that is not built yet these waves, in ascending x, in place of its own.
    void setEnemyWayArray(std::vector<WaveEntry> entries) { _enemyWayArray = std::move(entries); }
    /// Builds a level that has loaded and has its waves.
    void initTemporary();

private:
    enum class Phase { loading, runIn, talk, start, battle, won, lost };

    void onLoaded();
    void loadWave(const engine::XmlElement& xml);
    void init();
    void addWall();
    void createGui();
    Sprite& layerFor(const DisplayObject& child);
    void sortUnit();

    /// Covers the field for the intro, or for a boss's entrance.
    void shadowInStartLevel();
    void heroGoStartX();
    void rojaSay();
    void startLevel();
    void battleStep();
    void chechSkillOpen();
    void checkHelps();
    void checkForEnd();
    void bummMap();
    void winStart();
    void showVictory();
    /// Wait and execute: runs the action after that much real time, paused or not, unless the level has gone by then.
    void waitAndExect(engine::Time delay, std::function<void()> action) { after(delay, *this, std::move(action)); }
    void togglePause();
    void openLevelMenu();

    LevelPlan _plan;
    Phase _phase = Phase::loading;
    std::shared_ptr<Image> _loading;

    // The layers, from the bottom up.
    std::shared_ptr<Sprite> _forBack;
    std::shared_ptr<Sprite> _forUnit;
    std::shared_ptr<Sprite> _forBullet;
    std::shared_ptr<Sprite> _forFlyUnit;
    std::shared_ptr<Hud> _forGui;

    std::shared_ptr<Hero> _hero;
    std::shared_ptr<Hero_roja> _roja; ///< The hero's talk panel, while it is up.
    std::optional<Loot> _loot;
    std::optional<std::vector<WaveEntry>> _enemyWayArray;
    WaveManager _waveManeger;

    bool _isCreateConstructor = false; ///< The wave editor's switch.
    bool _bossStart = false;
    bool _victoryShown = false;
    bool _shtorkiOpen = false; ///< The skill shutters are open, or their timer is running.
    int _sortInnet = 15;       ///< Frames to the next depth sort.
    int _bummMapInner = 0;     ///< Frames of shake left.
};
