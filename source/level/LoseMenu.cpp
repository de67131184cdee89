/*
 * Plays the hero's farewell over the covered level, one step a frame, and drops the panel of
 * choices only when the farewell reports its end.
 */
#include "source/level/LoseMenu.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/gui/TalkPanel.h"

void LoseMenu::init(int levMoney) {
    _levelMoney = levMoney;
    coverLevel(390);
    after(500ms, *this, [this] { enterFrame.listen(*this, [this] { playFarewell(); }); });
    playJingle("lose_mus");
    world().services().showEndOfLevelBanner();
}

void LoseMenu::playFarewell() {
    // The first frame creates the farewell and later ones update it. The local copy keeps it alive
    // through its own update, in which rojaEnd may reset the field.
    if (const auto farewell = _farewell) {
        farewell->update();
    } else {
        _farewell = std::make_shared<Hero_roja_lose>();
        _farewell->init([this] { rojaEnd(); });
    }
}

void LoseMenu::rojaEnd() {
    enterFrame.stopListening(*this);
    _farewell.reset();

    constexpr double middleRow = 147;
    dropPanel("defeatText");
    addPlate("forAllMoney", middleRow + 4, 38);
    addButton("restart", "restartBNT", {middleButtonLeft, middleRow});
    addCashLine(_levelMoney);
    addButton("moreGames", "moreGamesBNT", bottomLeftButton);
    addButton("quit", "quitBTN", bottomRightButton);
    listenForChoice();
}

bool LoseMenu::wantsAdvert() const {
    return Amath::procentBool(30);
}
