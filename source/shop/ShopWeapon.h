#pragma once

#include <vector>

#include "source/dataBase/ShopDataBase.h"
#include "source/shop/ShopTab.h"

/// The rifle page: four parts of eight levels each, around the rifle that they make.
class ShopWeapon final : public ShopTab {
public:
    ShopWeapon() : ShopTab(Texts::costOnly) {}

    /// Whether a display name is that of a part's button.
    static bool isPart(const std::string& id);
    /// Whether the money covers the next level of any part.
    static bool chechWeaponAtt();

    /// Selects a part by the name of its button.
    void showInfo(const std::string& id);
    /// Buys the selected part's next level.
    void buy();

private:
    struct Part;

    /// What shows one part.
    struct Card {
        const Part* part;
        std::shared_ptr<Image> riflePiece;
        std::shared_ptr<Image> dial;
        std::shared_ptr<Image> highlight;
        std::shared_ptr<MovieClip> attention;
    };

    static const std::array<Part, allWeaponParts.size()> parts;

    void build() override;
    void refresh() override { checkAttentinal(); }
    void clearSelection() override;

    void addCard(const Part& part);
    void select(const Part* part);
    /// Marks the parts that can be afforded.
    void checkAttentinal();
    void loadCostBuyInfo();
    /// Shows the parts' levels on the rifle and on the dials.
    void loadPartickleWeapon();

    std::vector<Card> _cards;
    std::shared_ptr<Button> _buyBtn;
    const Part* _selectedUpgrade = nullptr;
};
