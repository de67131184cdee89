#pragma once

#include <vector>

#include "source/shop/ShopTab.h"

/// The launcher page: buys the twelve active skills, and chooses the one that the hero carries.
class ShopSkill final : public ShopTab {
public:
    ShopSkill() : ShopTab(Texts::nameAndCost) {}

    /// Whether the money covers any skill that is still for sale.
    static bool chechSkillAtt();

    void hover(Sprite& tile) { tile.addChild(_shadow); }
    void clickSkill(Sprite& tile);
    /// Buys the selected skill and equips it.
    void buySkill();
    void equipSkill();

private:
    void build() override;
    void refresh() override { addedSkillImage(); }
    void clearSelection() override;

    /// Gives every tile the icon, status and mark of its present state.
    void addedSkillImage();
    void refreshTile(Sprite& tile);
    /// Shows the selected skill's price or state, and the key that goes with it.
    void showSelectedState();

    std::vector<std::shared_ptr<Sprite>> _tiles;
    std::shared_ptr<Button> _buyBtn;
    std::shared_ptr<Button> _loadBtn;
    std::shared_ptr<Image> _videlenie; ///< The selection's frame.
    std::shared_ptr<Image> _shadow;
    int _numberSkill = 0; ///< The selected tile, or 0.
};
