/*
 * Builds the panel for one kind of bonus, takes a free place from the level's loot and slides down
 * into it. The given frames then count down, shrinking the line, and at zero the panel slides up
 * and destroys itself. Its place and its share of the loot's count are held until that
 * destruction.
 */
#include "source/gui/BonusShowInLevel.h"

#include "source/World.h"
#include "source/level/BaseLevel.h"

namespace {

struct Announcement {
    const char* picture;
    const char* text;
};

const std::map<std::string_view, Announcement> announcements{
    {"heal_1", {"healingText", "Restores little HP"}},
    {"heal_2", {"healingText", "Restores medium HP"}},
    {"heal_3", {"healingText", "Restores large HP"}},
    {"damage_1", {"shock", "Chain lightning"}},
    {"damage_2", {"booom", "Explosion"}},
    {"damage_3", {"splash", "Splash"}},
    {"debaf_1", {"slowDown", "Speed enemies -50%"}},
    {"debaf_2", {"weakness", "Damage enemies -50%"}},
    {"debaf_3", {"freezeText", "Frozen enemies"}},
    {"baf_1", {"speedText", "Movement speed +50%"}},
    {"baf_2", {"shieldText", "Reduction damage +30%"}},
    {"baf_3", {"powerShot", "Increase damage"}},
    {"money_1", {"magnit", "Attracts all the coins"}},
    {"money_2", {"coin2", "Gives 2 extra coins"}},
    {"money_3", {"cash2", "Increases coin x2"}},
};

constexpr double slideHeight = 200;
constexpr double slideSeconds = 0.5;

} // namespace

void BonusShowInLevel::init(std::string_view kind, int frames) {
    // A kind that is not in the table throws here, before a place has been taken.
    const Announcement& announcement = announcements.at(kind);
    const auto atlas = World::assets().getTextureAtlas("winAndLoss");
    addChild(World::getImageForTexture(atlas->getTexture("bonusShow"), "bonusShow", {}));
    _line = World::getImageForTexture(atlas->getTexture("line"), "line", {10, 36});
    // Heal and damage panels hide the line, but their frames still decide how long the panel
    // stays.
    _line->visible = !kind.starts_with("heal") && !kind.starts_with("damage");
    addChild(_line);
    add<TextField>(Rect{0, 14, 180, 21}, announcement.text,
                   TextStyle{.font = World::getFont(), .size = 14, .color = 0xFFCC00});
    const auto picture =
        add<Image>(World::assets().getTextureAtlas("effect")->getTexture(announcement.picture), Point{90, 6});
    picture->alignPivot();
    picture->setScale(0.85);

    _numCount = _numInner = frames;
    std::vector<Point>& freePlaces = currentLevel().loot().bonusPointArr;
    // With no place free, size() - 1 wraps to a huge index and `at` throws, so `pop_back` never
    // meets an empty list.
    _point = freePlaces.at(freePlaces.size() - 1);
    freePlaces.pop_back();
    enterBattle(*_point - Point{0, slideHeight});
    tween(slideSeconds, Ease::easeOut).moveTo(*_point);
}

void BonusShowInLevel::update() {
    // With 4 frames the line goes to 0.75, 0.5, 0.25 and 0, and the fifth update starts the slide
    // out. Updates go on during that slide, so `_end` keeps it from being started again.
    if (_numInner > 0)
        _line->scaleX = static_cast<double>(--_numInner) / _numCount;
    else if (!std::exchange(_end, true))
        tween(slideSeconds, Ease::easeOut).moveTo({x, y - slideHeight}).onComplete(*this, [this] { destroy(); });
}

void BonusShowInLevel::tearDown() {
    // A panel destroyed before `init` took a place has nothing to give back.
    if (!_point)
        return;
    Loot& loot = currentLevel().loot();
    --loot.bonusInLevel;
    loot.bonusPointArr.push_back(*_point);
}
