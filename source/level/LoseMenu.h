#pragma once

#include "source/level/LevelMenu.h"

class Hero_roja_lose;

/// The defeat screen: the hero's farewell, and then the choice between another try and the shop.
class LoseMenu final : public LevelMenu {
public:
    LoseMenu() : LevelMenu("MoreGames_loseMenu") {}

    void init(int levMoney);

private:
    void playFarewell();
    /// The farewell is over.
    void rojaEnd();

    bool wantsAdvert() const override;
    void destroy() override;

    int _levelMoney = 0;
    std::shared_ptr<Hero_roja_lose> _farewell;
};
