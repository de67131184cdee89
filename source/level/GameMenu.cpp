#include "source/level/GameMenu.h"

#include "source/World.h"
#include "source/level/BaseLevel.h"

void GameMenu::init() {
    coverLevel(400);
    after(500ms, *this, [this] { showChoices(); });
}

void GameMenu::showChoices() {
    // A slot that has won nothing has not been to the shop yet; its three buttons spread over the panel.
    const bool offersQuit = world().levelOpen > 1;
    const auto place = [offersQuit](int row) {
        return Point{middleButtonLeft, offersQuit ? 79.0 + 59 * row : 98.0 + 70 * row};
    };
    dropPanel("pauseText");
    addButton("return", "returnBTN", place(0));
    addButton("moreGames", "moreGamesBNT", place(1));
    addButton("restart", "restartBNT", place(2));
    addButton("quit", "quitBTN", place(3))->visible = offersQuit;
    listenForChoice();
}

void GameMenu::choose(const std::string& choice) {
    if (choice != "return") {
        LevelMenu::choose(choice);
        return;
    }
    playSound("click");
    uncoverLevel();
    after(1000ms, *this, [this] {
        destroy();
        currentLevel().backFromGameMenu();
    });
}
