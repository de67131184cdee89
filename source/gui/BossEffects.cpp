/*
 * Two single-clip overlays for bosses. The first becomes a child of its boss and moves with it;
 * the second is put on the level and only taken off the display afterwards, so it can be shown
 * again.
 */
#include "source/gui/BossEffects.h"

#include "source/World.h"
#include "source/framework/Amath.h"

Fury::Fury(std::shared_ptr<const TextureAtlas> atlas, std::string_view names, Point corner) {
    _atlas = std::move(atlas);
    addAnimation(names, "go");
    setPosition(corner);
}

void Fury::init(Sprite& boss) {
    switchAnim("go");
    boss.addChildAt(hold(*this), 0);
}

Navodka_Laser::Navodka_Laser() : AntActor("effect") {
    addAnimation("laser_boss_3_", "go", true);
    // Adding the animation has already started it, and it should not run while the line waits off
    // the level.
    stop();
    alignPivot(1);
    setWidth(750);
}

void Navodka_Laser::init(Point start, Point end) {
    play(0);
    rotation = Amath::getAngle(end, start); // The picture lies to the left of its pivot.
    enterLevel(start);
    playSound("boss4_charge");
}

void Navodka_Laser::laserEnd() {
    stop();
    removeFromParent();
}
