#pragma once

#include <functional>
#include <vector>

#include "source/shop/HelpShop.h"

class Maps;
class ShopAchive;
class ShopFreeMoneyMenu;
class ShopPassiv;
class ShopSkill;
class ShopTab;
class ShopWeapon;

/// The screen between levels. It owns five pages and routes every touch to them by the name of what was touched.
class Shop final : public Sprite {
public:
    // The names of the tab buttons; a "zakladka" is a tab.
    static constexpr const char* weaponTab = "weapon_bnt_zakladka";
    static constexpr const char* skillTab = "skill_bnt_zakladka";
    static constexpr const char* passiveTab = "passiv_bnt_zakladka";
    static constexpr const char* achievementTab = "achive_btn_zakladka";
    static constexpr const char* mapTab = "mapbtn";

    /// The shop that is on screen, or null.
    static std::shared_ptr<Shop> current();

    /// Builds the shop on top of the world, open at the map.
    void init();
    /// Shows the world's money, and marks the tabs that have something it can buy.
    void updateTextMoney();

    /// Opens the offer, unless a video was paid for a short while ago.
    void offerFreeCoins();
    void closeFreeCoins();

    /// Does what a tap on `control` does, and moves the tutorial on.
    void helpClick(HelpStep step, DisplayObject& control);

    /// Fades out, tears the shop down and calls `openNext`, which fades back in when it is ready.
    void leave(std::function<void()> openNext);
    void destroy();

private:
    struct Tab {
        std::shared_ptr<Button> button;
        std::string caption;
        std::shared_ptr<ShopTab> page;
        bool (*anyAffordable)() = nullptr; ///< Null, as the mark is, for a page that sells nothing.
        std::shared_ptr<MovieClip> attention = nullptr;
    };

    void createBackShop();
    std::shared_ptr<Button> addButton(const std::string& buttonName, Point at, const std::string& up,
                                      const std::string& over);
    void createButtonGui(const std::string& kind);
    void createTabs();
    void startTutorial();
    /// The free-coins offer while it is up, or null.
    std::shared_ptr<ShopFreeMoneyMenu> currentOffer() const;

    /// Selects any of the five tabs, by the name of its button.
    void openWeapon(const std::string& buttonName);
    /// Refreshes the marks on the tabs.
    void chechAttention();

    void listenForTouches();
    void touchShop(const TouchEvent& event);
    void tap(DisplayObject& control);
    void hover(DisplayObject& control);
    // These two say whether the control is of their kind.
    bool tapBuyKey(const std::string& control);
    bool tapOnPage(DisplayObject& control);
    void tapOwnControl(const std::string& control);
    void returnMainMenu();

    std::shared_ptr<const TextureAtlas> _atlas;
    std::shared_ptr<TextField> _moneyTextField;
    std::shared_ptr<TextField> _nameMenuTextField;
    std::shared_ptr<ShopWeapon> _shopWeapon;
    std::shared_ptr<ShopSkill> _shopSkill;
    std::shared_ptr<ShopPassiv> _shopPassiv;
    std::shared_ptr<Maps> _maps;
    std::shared_ptr<ShopAchive> _achiv;
    std::vector<Tab> _tabs;
    const Tab* _currVkladka = nullptr; ///< The selected tab.
    std::shared_ptr<Image> _alpha;     ///< The highlight over the selected tab.
    std::shared_ptr<HelpShop> _helpShop;
    std::weak_ptr<ShopFreeMoneyMenu> _offer;
};
