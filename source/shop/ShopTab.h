#pragma once

#include <memory>
#include <string>

#include "source/framework/Engine.h"

class Shop;

/// One of the shop's five pages, with its texts and its key on the information panel. A page takes no touches itself:
/// the shop routes them to it by the names of its controls.
class ShopTab : public Sprite {
public:
    /// Builds the page without showing it.
    void init(Shop& shop, std::shared_ptr<const TextureAtlas> atlas);
    /// Puts the page on top of the shop, up to date with the slot.
    void showPanel();
    /// Takes the page off the shop, and clears what was selected on it.
    void hidePanel();
    void destroy() { removeAndDispose(); }

protected:
    /// The corner of the board that the pages hang on.
    static constexpr Point boardCorner{12, 118};
    static constexpr Color usualColor = 0xFCE0BB;

    /// Which texts a page has besides its description.
    enum class Texts { nameOnly, costOnly, nameAndCost };

    explicit ShopTab(Texts texts) : _texts(texts) {}

    virtual void build() = 0;
    virtual void refresh() = 0;
    virtual void clearSelection() = 0;

    Shop& shop() const;
    const TextureAtlas& atlas() const { return *_atlas; }

    /// A picture that takes no touches and is not yet anyone's child.
    std::shared_ptr<Image> picture(const std::string& texture, const std::string& displayName, Point at = {}) const;
    /// Adds a tile that takes touches on its frame.
    std::shared_ptr<Sprite> addTile(const std::string& displayName, Point at, const std::string& frame);
    /// Adds a hidden key at the foot of the information panel.
    std::shared_ptr<Button> addActionKey(const std::string& displayName, const std::string& up,
                                         const std::string& over);

    void setNameText(const std::string& text) { _nameText->text = text; }
    void setDescriptionText(const std::string& text) { _descriptionText->text = text; }
    void setCostText(const std::string& text, Color color = usualColor);
    void showPrice(int price);

    /// Whether the money covers a price. When it does not, free coins are offered.
    bool checkPurse(int price) const;
    /// Takes the price, which counts towards the spender's achievement.
    static void pay(int price);

private:
    std::shared_ptr<TextField> addText(const std::string& displayName, Rect box, double size);
    void addInformationTexts();

    Texts _texts;
    std::weak_ptr<Shop> _shop;
    std::shared_ptr<const TextureAtlas> _atlas;
    std::shared_ptr<TextField> _nameText;
    std::shared_ptr<TextField> _descriptionText;
    std::shared_ptr<TextField> _costText;
};

/// Where tile `number` stands when tiles are counted from 1 and fill rows of `columns` from the top left.
Point gridPlace(int number, int columns, Point first, Point pitch);

/// The number that ends a tile's name: 12 for "level_12".
int tileNumber(const DisplayObject& tile);

/// Removes and disposes the child of that name, if there is one.
void discardChild(Sprite& parent, const std::string& name);

/// The playing mark for something that can be afforded. It is centred on `at` and takes no touches.
std::shared_ptr<MovieClip> makeAttentionMark(const TextureAtlas& atlas, Point at);

/// Greys out what has not been bought.
std::shared_ptr<const engine::Filter> greyFilter();
