/*
 * Draws lightning and laser beams between two points and spreads chain damage over enemies. A link
 * is a clip set to the distance in width and turned towards its end; it then destroys itself by a
 * frame count or at its last frame. The chain does the damage itself, so the links are mere
 * pictures.
 */
#include "source/gui/Lightning.h"

#include "engine/runtime/Search.h"
#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/unitAll/my/Targets.h"

StretchedLink::StretchedLink(std::string_view prefix) : AntActor("effect") {
    addAnimation(prefix, "go", true);
    stop();
}

void StretchedLink::span(Point start, Point end) {
    setWidth(std::trunc(Amath::distance(start, end)));
    rotation = Amath::getAngle(start, end);
    enterBattle(start);
}

void LightningLink::init(Point start, Point end) {
    play(Amath::randomInt(0, totalFrames() - 1));
    span(start, end);
}

void LightningLink::update() {
    // A count of 15 survives 15 updates and goes in the 16th.
    if (_inner-- < 1)
        destroy();
}

void LightsLine::init(Point start, Point end) {
    setRepeat(false);
    play(0);
    span(start, end);
}

void LightsLine::update() {
    if (onLastFrame())
        destroy();
}

void LightningChain::strike(BaseEnemy& first, int damage) const {
    first.setDamage(damage, bonus);
    Point from = bodyOf(first);
    const auto distChainLight = [&from](const auto& enemy) {
        return static_cast<int>(Amath::distance(from, bodyOf(*enemy)));
    };

    // A copy, so erasing struck enemies leaves the world's list alone.
    Enemies unstruck = world().allEnemy.objects();
    for (int link = 0; link < mostLinks && !unstruck.empty(); ++link) {
        // Of two at the same distance this takes the earlier in the list.
        const auto next = engine::leastBy(unstruck, distChainLight);
        makeLink()->init(from, bodyOf(**next));
        // The distance function refers to this point, so the next search starts from the enemy
        // just reached. With damage 9, each link deals 4.
        from = bodyOf(**next);
        (*next)->setDamage(damage / 2, bonus);
        unstruck.erase(next);
    }
}
