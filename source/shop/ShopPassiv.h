#pragma once

#include <optional>

#include "source/dataBase/ShopDataBase.h"
#include "source/shop/ShopTab.h"

/// The page of passive upgrades: three lines of six, each line bought from left to right.
class ShopPassiv final : public ShopTab {
public:
    ShopPassiv() : ShopTab(Texts::nameAndCost) {}

    /// Whether the money covers any upgrade that has not been bought.
    static bool chechPassAtt();

    // Both take an upgrade's button.
    void hover(DisplayObject& button);
    void clickPassiv(DisplayObject& button);

    /// Buys the selected upgrade, which is the next of its line.
    void buyPassiv();

private:
    struct Upgrade {
        PassiveLine line;
        int position;

        /// As it ends the names of the upgrade's pieces: "a_1".
        std::string id() const;
    };

    void build() override;
    void refresh() override;
    void clearSelection() override { clearAll(); }

    void load_Line(PassiveLine line);
    /// Takes all the upgrades off the page.
    void clearAll();

    std::shared_ptr<Button> _buyBtn;
    std::shared_ptr<Image> _hoverSkill;
    std::shared_ptr<Image> _clickSkill; ///< The selection's frame.
    std::optional<Upgrade> _upgradeToBuy;
};
