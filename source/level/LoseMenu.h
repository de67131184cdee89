#pragma once

#include "source/level/ResultMenu.h"

class Hero_roja_lose;

/// The defeat screen: the hero's farewell, and then the choice between another try and the shop.
class LoseMenu final : public ResultMenu {
public:
    LoseMenu() : ResultMenu("MoreGames_loseMenu") {}

    void init(int levMoney);

private:
    void playFarewell();
    /// The farewell is over.
    void rojaEnd();

    bool wantsAdvert() const override;

    int _levelMoney = 0;
    std::shared_ptr<Hero_roja_lose> _farewell;
};
