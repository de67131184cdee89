#pragma once

#include <optional>

#include "source/shop/ShopTab.h"

/// The missions page: the twenty stages with their stars, and the key that starts one.
class Maps final : public ShopTab {
public:
    Maps() : ShopTab(Texts::nameOnly) {}

    void hover(Sprite& tile) { tile.addChild(_hover); }
    /// Selects a stage, locked or not.
    void clickPassiv(Sprite& tile);
    /// Leaves the shop for the selected stage.
    void play();

    /// What the hero has to say about a stage; empty outside 1 to 20.
    static std::string getTextDesc(int stage);

private:
    void build() override;
    void refresh() override;
    void clearSelection() override;

    /// Builds the tiles. Stages are won only in battle, so they stay as they are for as long as the shop is open.
    void loadParam();
    void addStageTile(int stage);
    void addStar(Sprite& tile, int earned) const;
    void addedText(int stage);
    /// Shows the play key when the selected stage is unlocked.
    void checkButtomPlay();

    std::shared_ptr<Button> _buyBtn; ///< The play key.
    std::shared_ptr<Image> _hover;
    std::shared_ptr<Image> _obvodka; ///< The selection's outline.
    std::optional<int> _clikedLevel; ///< The selected stage. It outlasts a visit to another page.
};
