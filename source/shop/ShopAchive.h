#pragma once

#include <vector>

#include "source/shop/ShopTab.h"

/// The achievements page. It only reads the record.
class ShopAchive final : public ShopTab {
public:
    ShopAchive() : ShopTab(Texts::nameAndCost) {}

    void hover(Sprite& tile) { tile.addChild(_hover); }
    /// Selects an achievement.
    void clickPassiv(Sprite& tile);

private:
    void build() override;
    void refresh() override { loadInfoAndImage(); }
    void clearSelection() override;

    /// Gives every tile its medal, or a padlock.
    void loadInfoAndImage();
    void removeAllIkon();
    void addedText(int number);

    std::vector<std::shared_ptr<Sprite>> _tiles;
    std::shared_ptr<Image> _obvodka; ///< The selection's outline.
    std::shared_ptr<Image> _hover;
};
