#pragma once

#include "source/framework/Engine.h"

/// What the pause, victory and defeat screens share: a curtain over the level, and a panel of choices that drops in.
class LevelMenu : public Sprite {
protected:
    // The panel's layout, in its own coordinates.
    static constexpr double plateLeft = 52;
    static constexpr double plateWidth = 273;
    static constexpr double textInset = 10;
    static constexpr double middleButtonLeft = 116;
    static constexpr Point bottomLeftButton{40, 259};
    static constexpr Point bottomRightButton{192, 259};

    /// `moreGamesPage` is the page view that this menu's more-games button reports.
    explicit LevelMenu(std::string moreGamesPage) : _moreGamesPage(std::move(moreGamesPage)) {}

    /// Adds the menu to the running level and closes the curtain.
    void coverLevel(int lowerBarTop);
    /// Builds the panel with its title and slides it in; the menu then fills it.
    void dropPanel(const std::string& title);
    /// Opens the curtain and slides the panel away.
    void uncoverLevel();

    std::shared_ptr<Image> addPicture(const std::string& texture, Point at);
    void addPlate(const std::string& texture, double top, double plateHeight);
    std::shared_ptr<Button> addButton(const std::string& buttonName, const std::string& texture, Point at);
    /// A caption on the left of a plate and a value on its right. Returns the value's field.
    std::shared_ptr<TextField> addLine(double top, double lineHeight, const std::string& caption,
                                       const std::string& valueName, TextStyle style);
    void addCashLine(int money);
    void showCash(int money);
    static std::string dollars(int money) { return "$ " + std::to_string(money); }

    void listenForChoice();
    /// Acts on "restart", "quit" and "moreGames". A menu adds its own choices.
    virtual void choose(const std::string& choice);
    /// Fades out, destroys the menu and opens the shop.
    void leaveForShop();
    /// Whether an interstitial advert is due on the way to the shop.
    virtual bool wantsAdvert() const { return false; }
    virtual void destroy() { removeAndDispose(); }

private:
    void restartLevel();

    std::string _moreGamesPage;
    std::shared_ptr<const TextureAtlas> _atlas;
    std::shared_ptr<Sprite> _panel;
    std::shared_ptr<TextField> _cash;
};
