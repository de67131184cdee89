// A level's life: loading, building, layers, the pause and the teardown. Its frame is in BattleStep.cpp.
#include "source/level/BaseLevel.h"

#include "source/World.h"
#include "source/atlasDescription/Catalogues.h"
#include "source/level/Barricade.h"
#include "source/level/Construktor.h"
#include "source/level/GameMenu.h"
#include "source/unitAll/enemy/BaseEnemy.h"
#include "source/unitAll/my/Hero.h"

namespace {

std::shared_ptr<const TextureAtlas> levelAtlas() {
    return World::assets().getTextureAtlas("level_1");
}

template <class Marker>
bool carries(const DisplayObject& object) {
    return dynamic_cast<const Marker*>(&object) != nullptr;
}

template <class Animated>
void stopOrPlay(DisplayObject& object, BaseLevel::Motion motion) {
    if (auto* animated = dynamic_cast<Animated*>(&object)) {
        if (motion == BaseLevel::Motion::stop)
            animated->stop();
        else
            animated->play();
    }
}

/// Crystals, the hero's gun and the new-enemy card are none of these, and move on through a pause.
void allObjectStopStart(const DisplayObject& container, BaseLevel::Motion motion) {
    // Goes through the whole tree, because the actors sit in layers below the level.
    const auto children = container.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        allObjectStopStart(**child, motion);
        stopOrPlay<AntActor>(**child, motion);
        stopOrPlay<Money>(**child, motion);
        stopOrPlay<Barricade>(**child, motion);
    }
}

} // namespace

// Queues the atlases; the rest goes on in `onLoaded`. The phase stays `loading`, so `update` does
// nothing until `init` has run. `bossAtlases` is null for a plan without them, hence the test in
// the loop.
void BaseLevel::initAnim() {
    engine::AssetManager& assets = World::assets();
    for (const auto* catalogue :
         {&AtlasesLevel_1, &AtlasesShopNew, &AtlasesEffect, &AtlasesWinLose, &AtlasesSolder_1_3, &AtlasesSolder_4_6,
          &AtlasesSolder_7_9, &AtlasesSolder_10_12, _plan.bossAtlases, &AtlasesConstruktor}) {
        if (catalogue)
            assets.enqueue(*catalogue);
    }
    // On the stage, because the world is faded out.
    _loading = engine::Runtime::current().stage().add<Image>(assets.getPicture("Loading_png"), Point{630, 410});
    StaticParam::createTextureAtlasMyHero();
    assets.loadQueue(*this, [this] { onLoaded(); });
}

void BaseLevel::onLoaded() {
    std::exchange(_loading, nullptr)->removeFromParent();
    // The editor takes over here and the level stays unbuilt, until the editor hands over its
    // waves and calls `initTemporary`.
    if (_isCreateConstructor) {
        std::make_shared<Construktor>()->init();
        world().endAlfa();
        return;
    }
    world().xmlLevel = parseWaveFile(World::assets().getXml(waveFileName(_plan.number)));
    // Waves given earlier through `setEnemyWayArray` win over the file's, though the parsed file
    // is kept in the world either way.
    if (!_enemyWayArray)
        loadWave(*world().xmlLevel);
    initTemporary();
}

void BaseLevel::loadWave(const engine::XmlElement& xml) {
    _enemyWayArray = readWaveEntries(xml);
    sortByRelease(*_enemyWayArray);
}

// `value` throws when no waves have been set, so `loadWave` or `setEnemyWayArray` has to come
// first.
void BaseLevel::initTemporary() {
    _waveManeger.init(_enemyWayArray.value());
    init();
}

void BaseLevel::init() {
    if (_plan.makeBoss)
        boss = _plan.makeBoss();
    world().pause = false;

    // This order is the drawing order, from the background up to the flying units, and the HUD
    // from `createGui` goes on top. The layers must exist before a child with a marker is added,
    // as `layerFor` dereferences them.
    for (auto* layer : {&_forBack, &_forUnit, &_forBullet, &_forFlyUnit})
        *layer = add<Sprite>();
    switchMusic("battle_mus");
    _forBack->add<Image>(World::assets().getPicture(_plan.background));
    addWall();
    createGui();

    // The hero's upgrades add to the loot's settings, and his skill looks for him in the level.
    _loot.emplace();
    _hero = std::make_shared<Hero>();
    _hero->init();
    if (_plan.number > 10)
        _loot->setBonusProcentDrop(5);

    world().addChild(hold(*this));
    shadowInStartLevel();
    _phase = Phase::runIn;
    world().endAlfa();
}

void BaseLevel::addWall() {
    _forBack->add<Barricade>(*levelAtlas());
}

void BaseLevel::createGui() {
    _forGui = add<Hud>(levelAtlas(), static_cast<int>(_enemyWayArray->size()));
}

void BaseLevel::destroy() {
    // This also ends the level's timers.
    removeAndDispose();
    // A level can go while it is still loading, so this picture may still be up, and the hero and
    // the loot may not exist yet.
    if (_loading)
        _loading->removeFromParent();
    mousemanager.destroy();
    _waveManeger.destroy();
    if (_hero)
        _hero->destroy();
    if (_loot)
        _loot->destroy();
    world().allEnemy.clear();
    world().allMoney.clear();
    world().allMy.clear();
    world().allOther.clear();
    // The boss clears the `boss` member as it is destroyed, so this copy keeps the object alive
    // until its `destroy` has returned.
    if (const auto waitingBoss = boss)
        waitingBoss->destroy();
    world().achivManager().closePopUp();
}

// Picks by marker base class, so a child gets the same layer when it is added and when it is
// removed. `IFly` counts just for units: a bullet that carries it still goes to the bullet layer.
// Unmarked children stay on the level itself.
Sprite& BaseLevel::layerFor(const DisplayObject& child) {
    if (carries<IUnit>(child))
        return carries<IFly>(child) ? *_forFlyUnit : *_forUnit;
    if (carries<IBullet>(child))
        return *_forBullet;
    if (carries<IBack>(child) || carries<IRenderTexure>(child))
        return *_forBack;
    return *this;
}

void BaseLevel::addChild(std::shared_ptr<DisplayObject> child) {
    Sprite& layer = layerFor(*child);
    // Asked before the move, which leaves `child` null.
    const bool isUnit = carries<IUnit>(*child);
    layer.Sprite::addChild(std::move(child));
    if (isUnit)
        layer.sortChildren(sortFunction);
}

void BaseLevel::removeChild(DisplayObject& child) {
    layerFor(child).Sprite::removeChild(child);
}

void BaseLevel::sortUnit() {
    _forUnit->sortChildren(sortFunction);
}

// A smaller y sorts first and is drawn behind: a unit at y 200 stands behind one at y 300.
int BaseLevel::sortFunction(const DisplayObject& first, const DisplayObject& second) {
    if (first.y == second.y)
        return 0;
    return first.y < second.y ? -1 : 1;
}

void BaseLevel::tweenOtherGui(DisplayObject& object, Axis axis, double begin, double end, bool remove, double seconds,
                              Ease easing) {
    slide(object, axis, begin, end, seconds, easing, remove ? AfterSlide::remove : AfterSlide::stay);
}

void BaseLevel::pauseButtonClick() {
    togglePause();
    _forGui->visible = false;
    openLevelMenu();
}

void BaseLevel::openLevelMenu() {
    std::make_shared<GameMenu>()->init();
}

void BaseLevel::backFromGameMenu() {
    // The win timer runs on through a pause, and a level that it has stopped stays stopped.
    if (!_victoryShown)
        togglePause();
    _forGui->visible = true;
}

// The motion is worked out from the old flag, so the flag has to flip after the call.
void BaseLevel::togglePause() {
    pauseAll(world().pause ? Motion::start : Motion::stop);
    world().pause = !world().pause;
}

// Leaves `world().pause` alone; callers that need the flag, such as `togglePause` and
// `checkHelps`, set it themselves.
void BaseLevel::pauseAll(Motion motion) {
    if (motion == Motion::stop) {
        mousemanager.removeToucheEvent();
        world().removeEnterFrame();
    } else {
        mousemanager.addToucheEvent();
        world().addEnterFrame();
    }
    allObjectStopStart(*this, motion);
}
