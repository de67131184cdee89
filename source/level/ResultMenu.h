#pragma once

#include "source/level/LevelMenu.h"

/// What the victory and defeat screens share: a jingle, lines of money on plates, and a banner that goes with them.
class ResultMenu : public LevelMenu {
protected:
    static constexpr Point bottomLeftButton{40, 259};
    static constexpr Point bottomRightButton{192, 259};

    using LevelMenu::LevelMenu;

    /// Stops the music and plays this once.
    static void playJingle(const std::string& playlist);

    void addPlate(const std::string& texture, double top, double plateHeight);
    /// A caption on the left of a plate and a value on its right. Returns the value's field.
    std::shared_ptr<TextField> addLine(double top, double lineHeight, const std::string& caption,
                                       const std::string& valueName, TextStyle style);
    void addCashLine(int money);
    void showCash(int money);
    static std::string dollars(int money) { return "$ " + std::to_string(money); }

private:
    void destroy() final;

    std::shared_ptr<TextField> _cash;
};
