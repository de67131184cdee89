/*
 * Lays out a tile for each achievement and draws its medal from the record. The tiles are built
 * once, but refresh adds the medals and clearSelection discards them, so each showing needs a
 * hiding before the next, or the medals would pile up. The outline and the hover shadow are single
 * pictures that move to whichever tile is in use.
 */
#include "source/shop/ShopAchive.h"

#include "source/World.h"
#include "source/achive/Achievements.h"
#include "source/gui/StaticParam.h"

namespace {

constexpr int tilesInRow = 6;
constexpr Point firstTile{11, 5};
constexpr Point tilePitch{82, 82};
constexpr Point medalCorner{5, 5};
constexpr Color earnedColor = 0x33FF00;

} // namespace

void ShopAchive::build() {
    for (int number = 1; number <= std::ssize(allAchievements); ++number) {
        // With six columns, tile 8 falls in column 1 of row 1, which is 82 to the right of the
        // first tile and 82 below it.
        const Point place = gridPlace(number, tilesInRow, boardCorner + firstTile, tilePitch);
        _tiles.push_back(addTile("achive_" + std::to_string(number), place, "achiveMenuBack"));
    }
    _obvodka = picture("passCliked", "obvodka", {-1, -1});
    _hover = picture("shadowPass", "shadow", medalCorner);
}

void ShopAchive::loadInfoAndImage() {
    for (const auto& tile : _tiles) {
        // The tile's name supplies the number: "achive_8" asks for the key of achievement 8.
        const std::string key = AchiveManager::getStringName(tileNumber(*tile));
        const std::string medal = world().achivManager().getOpenOrNot(key) ? "achive_" + key : "achiveClose";
        tile->addChild(World::createButton(atlas().getTexture(medal), medalCorner, "ikon"));
    }
}

void ShopAchive::removeAllIkon() {
    for (const auto& tile : _tiles)
        discardChild(*tile, "ikon");
}

void ShopAchive::clearSelection() {
    removeAllIkon();
    _obvodka->removeFromParent();
    _hover->removeFromParent();
}

void ShopAchive::clickPassiv(Sprite& tile) {
    tile.addChild(_obvodka);
    addedText(tileNumber(tile));
}

void ShopAchive::addedText(int number) {
    const std::string key = AchiveManager::getStringName(number);
    const std::string reward = std::to_string(StaticParam::getAchiveCost(key));
    setNameText(StaticParam::getAchiveName(key));
    setDescriptionText(StaticParam::getAchiveDesc(key));
    if (world().achivManager().getOpenOrNot(key))
        setCostText("Got $" + reward, earnedColor);
    else
        setCostText("Cost open $" + reward);
}
