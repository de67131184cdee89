#pragma once

#include "source/framework/Engine.h"

/// What the pause, victory and defeat screens share: a curtain over the level, and a panel of choices that drops in.
class LevelMenu : public Sprite {
protected:
    /// In the panel's own coordinates.
    static constexpr double middleButtonLeft = 116;

    /// `moreGamesPage` is the page view that this menu's more-games button reports.
    explicit LevelMenu(std::string moreGamesPage) : _moreGamesPage(std::move(moreGamesPage)) {}

    /// Adds the menu to the running level and closes the curtain.
    void coverLevel(int lowerBarTop);
    /// Builds the panel with its title and slides it in; the menu then fills it.
    void dropPanel(const std::string& title);
    /// Opens the curtain and slides the panel away.
    void uncoverLevel();

    Sprite& panel() { return *_panel; }
    std::shared_ptr<Image> addPicture(const std::string& texture, Point at);
    std::shared_ptr<Button> addButton(const std::string& buttonName, const std::string& texture, Point at);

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
};
