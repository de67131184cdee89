/*
 * Gives the menus over a level their shared frame and their shared answers. A menu calls
 * coverLevel first, since it fetches the atlas that pictures and buttons are cut from, then
 * dropPanel, which creates the panel that they are added to, and listenForChoice last. A finished
 * touch on the panel passes its target's name to choose, which derived menus override and fall
 * back on.
 */
#include "source/level/LevelMenu.h"

#include "source/World.h"
#include "source/gui/BackSetka.h"
#include "source/level/BaseLevel.h"

namespace {

constexpr Point panelPlace{204, 75};
// 75 - 500 = -425, the height from which the panel slides in and to which it returns.
constexpr double panelHiddenY = panelPlace.y - 500;
constexpr double slideSeconds = 0.5;

} // namespace

void LevelMenu::coverLevel(int lowerBarTop) {
    _atlas = World::assets().getTextureAtlas("winAndLoss");
    currentLevel().addChild(hold(*this));
    closeCurtain(*this, lowerBarTop);
}

void LevelMenu::dropPanel(const std::string& title) {
    _panel = add<Sprite>();
    _panel->setPosition(panelPlace);
    addPicture("back", {});
    addPicture(title, {59, 3});
    BaseLevel::tweenOtherGui(*_panel, Axis::y, panelHiddenY, panelPlace.y, false, slideSeconds);
}

// Only starts the motion. The menu has to outlive it: GameMenu destroys itself after one second,
// while the slide takes half of one.
void LevelMenu::uncoverLevel() {
    openCurtain(*this);
    BaseLevel::tweenOtherGui(*_panel, Axis::y, panelPlace.y, panelHiddenY, false, slideSeconds, Ease::easeOut);
}

std::shared_ptr<Image> LevelMenu::addPicture(const std::string& texture, Point at) {
    return _panel->add<Image>(_atlas->getTexture(texture), at);
}

std::shared_ptr<Button> LevelMenu::addButton(const std::string& buttonName, const std::string& texture, Point at) {
    auto button = World::createButton(_atlas->getTexture(texture), at, buttonName);
    _panel->addChild(button);
    return button;
}

void LevelMenu::listenForChoice() {
    // Only to its own panel: after a pause just before the victory screen, two menus are up at once.
    _panel->touched.listen(*this, [this](const TouchEvent& event) {
        if (event.ended())
            choose(event.targetName());
    });
}

void LevelMenu::choose(const std::string& choice) {
    if (choice == "restart") {
        restartLevel();
    } else if (choice == "quit") {
        leaveForShop();
    } else if (choice == "moreGames") {
        world().services().openMoreGames(_moreGamesPage);
        playSound("click");
    }
}

void LevelMenu::restartLevel() {
    playSound("click");
    // The number is read before the fade, so the callback need not ask the current level for it.
    const auto restart = [menu = hold(*this), level = currentLevel().getCurrLevelId()] {
        menu->destroy();
        world().createLevel(level);
    };
    world().shadowAndExecProcedut(restart, false);
}

void LevelMenu::leaveForShop() {
    playSound("click");
    world().shadowAndExecProcedut([menu = hold(*this)] {
        // The menu is asked before it is destroyed, as the answer may depend on its own fields.
        if (menu->wantsAdvert())
            world().services().showAD();
        menu->destroy();
        world().openShop();
    });
}
