#pragma once

#include "source/level/LevelMenu.h"

/// The pause menu. The level has stopped itself before it opens one.
class GameMenu final : public LevelMenu {
public:
    GameMenu() : LevelMenu("MoreGames_gamesMenu") {}

    void init();

private:
    void showChoices();
    void choose(const std::string& choice) override;
};
