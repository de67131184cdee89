/*
 * Builds the card for one soldier type, with three bars, a title, a weapon line and a playing
 * clip, and then lets it run by itself. init() looks the type up in a table, slides the card in
 * and sets the timer that slides it out and destroys it.
 */
#include "source/gui/ShowNewUnit.h"

#include "source/World.h"
#include "source/gui/StaticParam.h"

namespace {

struct Introduction {
    const char* weapon;
    Point clipAt;
};

/// By type code, from 501.
constexpr std::array<Introduction, 12> introductions{{
    {"Long-range: Self-made revolver", {160, 23}},
    {"Long-range: Stolen assault rifle", {172, 22}},
    {"Long-range: Shotgun", {158, 23}},
    {"Long-range: Two pistols", {152, 25}},
    {"Long-range: Rocket launcher", {130, 14}},
    {"Long-range: Machine gun", {146, 23}},
    {"Long-range: Laser beam", {150, 23}},
    {"Melee: Rusty saber", {142, 5}},
    {"Melee: Blunt axe", {150, -8}},
    {"Melee: Chain saw", {137, 17}},
    {"Melee: Lightsaber", {152, 23}},
    {"Long-range: Toxic launcher", {140, 15}},
}};

// Health 60 fills half the bar; anything above 120 is cut to a full one in addBar().
constexpr double healthOfFullBar = 120;
constexpr double slideSeconds = 0.7;

TextStyle heading(Color color) {
    return {.font = World::getFont(), .size = 18, .color = color, .shrinkToFit = true};
}

} // namespace

void ShowNewUnit::init(int typeUnit, Frames frames, double damage, int health, double speed) {
    // Code 508 gives index 7, the rusty saber. A code outside 501 to 512, such as a boss's, makes
    // at() throw.
    const Introduction& introduction = introductions.at(typeUnit - StaticParam::ENEMY_1);
    add<Image>(World::assets().getPicture("back_newUnit_png"));
    addBar(0, "bar_heal", "HEALS", health / healthOfFullBar);
    addBar(1, "bar_damage", "DAMAGE", damage);
    addBar(2, "bar_speed", "SPEED", speed);
    add<TextField>(Rect{0, 0, 120, 28}, "FRESH MEAT!", heading(0xFF9900))->name = "names";
    add<TextField>(Rect{0, 100, 238, 26}, introduction.weapon, heading(0xFFFFFF))->name = "desc";
    const auto clip = add<MovieClip>(std::move(frames), 24);
    clip->setPosition(introduction.clipAt);
    clip->play();

    enterLevel({750, 5});
    tween(slideSeconds, Ease::easeOutBack).moveTo({490, y});
    // The wait counts from here and includes the slide in, so the card rests for about 6.3
    // seconds.
    after(7000ms, *this, [this] {
        tween(slideSeconds, Ease::easeOutBack).moveTo({800, y}).onComplete(*this, [this] { destroy(); });
    });
}

void ShowNewUnit::addBar(int row, const std::string& barName, const std::string& label, double share) {
    const Point corner{72, 37 + 19.0 * row};
    add<Image>(World::assets().getPicture("back_bar_png"), corner);
    const auto bar = add<Image>(World::assets().getPicture("bar_png"), corner + Point{2, 2});
    bar->name = barName;
    // The lower limit leaves a stub to see and the upper one keeps the bar from outgrowing its
    // frame: health 6 gives 0.05, shown as 0.1.
    bar->scaleX = std::clamp(share, 0.1, 1.0);
    add<TextField>(Rect{7, 32 + 20.0 * row, 61, 21}, label,
                   TextStyle{.font = World::getFont(), .size = 14, .color = 0xFFFF66, .hAlign = HAlign::left});
}
