/*
 * Lays out the stage tiles and lets the player select one and start it. levelOpen divides the
 * stages: those below it are won, the one equal to it is next, and those above it are locked.
 * clickPassiv moves the outline to a tile, remembers its stage, then updates the play key and the
 * texts, and play starts the remembered stage. A single outline and a single highlight are shared
 * by all tiles.
 */
#include "source/shop/Maps.h"

#include "source/World.h"
#include "source/atlasDescription/Catalogues.h"
#include "source/shop/Shop.h"

namespace {

constexpr int stagesInRow = 5;
constexpr Point firstTile{126, 17};
constexpr Point tilePitch{76, 83};
constexpr Rect numberBox{0, 2, 58, 37};
constexpr int starsOnTile = 3;

// How a tile shows its progress: the strip laid at its bottom and the colour of its number.
struct StageLook {
    const char* strip;
    Color numberColor;
};

constexpr StageLook won{"liniyaOpen", 0xFFCC00};
constexpr StageLook next{"liniyachois", 0x99FF66};
constexpr StageLook locked{"liniyaClose", 0x222323};

// In stage order, with stage 1 at index 0. If levelCount grows, a line must be added here, or the
// last entries are null pointers.
constexpr std::array<const char*, levelCount> stageTexts{
    // The highway.
    "One wall, one rifle, one cooking pot. What could go wrong?",
    "They came back. And they brought cousins.",
    "I put up a KEEP OUT sign. Turns out nobody can read.",
    "Worst traffic I've seen since the world ended.",
    "A big man in a traffic cone wants a toll. I have exact change.",
    // The scrapyard.
    "A whole yard of junk. Finally, a nice neighbourhood.",
    "Forty in the shade, and they've stolen the shade.",
    "Finders keepers. I'm keeping the wall.",
    "The raiders keep threatening to tell their gran on me.",
    "They told their gran. She has five guns and no biscuits.",
    // The refinery.
    "The puddles glow here. Saves on torch batteries.",
    "The sign says NO SMOKING. It says nothing about rockets.",
    "Took a deep breath of night air. Won't do that again.",
    "Found a jar with my name on it. Somebody is planning ahead.",
    "The doctor will see me now. I never made an appointment.",
    // The fortress.
    "Skulls, spikes, lightning. Somebody hired a decorator.",
    "A thunderstorm, and me in a metal hat.",
    "I knocked politely. They answered with everything they had.",
    "Just the royal guard left. All of it. At once.",
    "One king, one wall, one of me. Then I'm having a lie-down.",
};

// Shop recognises a stage's tile by the prefix "level_", so the two must agree.
std::string tileName(int stage) {
    return "level_" + std::to_string(stage);
}

bool isUnlocked(int stage) {
    return stage <= world().levelOpen;
}

} // namespace

std::string Maps::getTextDesc(int stage) {
    // The range is tested before the lookup, as stage 0 would ask for index -1 and at() would
    // throw.
    return stage >= 1 && stage <= levelCount ? stageTexts.at(stage - 1) : "";
}

void Maps::build() {
    addChild(World::getImageForTexture(World::assets().getPicture("map_places_png"), "places", boardCorner));
    loadParam();
    _buyBtn = addActionKey("play_level", "play", "play");
    // These two are made without a parent; a hover or a selection puts them on a tile.
    _hover = picture("compliteShadow", "shadow");
    _obvodka = picture("obvodkaIkonMap", "obvodka", {-6, -6});
}

void Maps::loadParam() {
    for (int stage = 1; stage <= levelCount; ++stage)
        addStageTile(stage);
}

void Maps::addStageTile(int stage) {
    // With levelOpen 4, stage 3 looks won, stage 4 next and stage 5 locked.
    const StageLook& look = stage < world().levelOpen ? won : isUnlocked(stage) ? next : locked;
    const auto tile =
        addTile(tileName(stage), gridPlace(stage, stagesInRow, boardCorner + firstTile, tilePitch), "backIkonMap");
    tile->addChildAt(picture(look.strip, "status"), 0);
    const TextStyle style{.font = World::getFont(), .size = 28, .color = look.numberColor};
    tile->add<TextField>(numberBox, std::to_string(stage), style)->touchable = false;
    // A locked stage gets no stars at all, while an unlocked one without any earned shows three
    // closed ones.
    if (isUnlocked(stage))
        addStar(*tile, world().shopDataBase().stars(stage));
}

void Maps::addStar(Sprite& tile, int earned) const {
    for (int star = 1; star <= starsOnTile; ++star)
        tile.addChild(picture(star <= earned ? "starMapOpen" : "starMapClose", "star",
                              gridPlace(star, starsOnTile, {5, 40}, {16, 0})));
}

void Maps::refresh() {
    // Selects the next stage to play. If levelOpen has passed the last stage there is no such
    // tile, and nothing new is selected.
    if (const auto nextTile = getChildByName<Sprite>(tileName(world().levelOpen)))
        clickPassiv(*nextTile);
    // Still needed when no tile was found: clearSelection may have hidden the key, and it now
    // follows the remembered stage, if there is one.
    checkButtomPlay();
    world().achivManager().checkAchive("star");
}

void Maps::clearSelection() {
    _hover->removeFromParent();
    _obvodka->removeFromParent();
    _buyBtn->visible = false;
}

void Maps::clickPassiv(Sprite& tile) {
    tile.addChild(_obvodka);
    _clikedLevel = tileNumber(tile);
    checkButtomPlay();
    addedText(*_clikedLevel);
}

void Maps::addedText(int stage) {
    setNameText("Stage " + std::to_string(stage));
    // A locked stage shows its name, but its text is held back until it is unlocked.
    setDescriptionText(isUnlocked(stage) ? getTextDesc(stage) : "");
}

void Maps::checkButtomPlay() {
    _buyBtn->visible = _clikedLevel && isUnlocked(*_clikedLevel);
}

void Maps::play() {
    playSound("click");
    // The stage is copied into the function because Shop::leave destroys the shop and its pages
    // before calling it. value() throws without a selection, but the key is shown only when there
    // is one.
    shop().leave([stage = _clikedLevel.value()] { world().createLevel(stage); });
}
