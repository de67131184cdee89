/*
 * Speech bubbles that count a random delay, pop up over an enemy and show a random taunt. The
 * owner calls advance repeatedly, and both kinds go through waitAndAppear. The starting shout also
 * counts its time on show and then shrinks away, while the other has no end of its own here.
 */
#include "source/gui/EnemySay.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/framework/Counters.h"

namespace {

/// The first is only for coming on; the rest serve for gloating as well.
constexpr std::array taunts{
    "Here I come!", "Nice wall!",   "Dibs on boots!", "Got a spoon?",  "Rust in peace!",
    "Gimme beans!", "Look, Mum!",   "Share, hog!",    "Oi, saucepan!", "What queue?",
    "Too easy!",    "My road now!", "Baked or not?",  "Cute scarf!",   "Dinner time!",
};

} // namespace

TauntBubble::TauntBubble(int delay, int firstLine, double opacity, bool shrinkToFit) : _delay(delay) {
    y = -70;
    const auto picture = add<Image>(World::assets().getTextureAtlas("winAndLoss")->getTexture("sayEnemy"));
    picture->alignPivot(0, 1);
    picture->alpha = opacity;
    const int line = firstLine + Amath::randomInt(0, static_cast<int>(taunts.size()) - 1 - firstLine);
    add<TextField>(Rect{1, -44, 116, 20}, taunts.at(line),
                   TextStyle{.font = World::getFont("achive"), .size = 16, .shrinkToFit = shrinkToFit});
}

void TauntBubble::waitAndAppear(Sprite& enemy) {
    // Tested before counting, so a delay of 1 reaches 0 in one call and the bubble appears in the
    // next.
    if (_delay == 0 && !parent()) {
        enemy.addChild(hold(*this));
        setScale(0);
        tween(0.5, Ease::easeOutBack).scaleTo(1);
    }
    countDown(_delay);
}

EnemySayStart::EnemySayStart() : TauntBubble(Amath::randomInt(60, 90), 0, 0.7, false) {}

bool EnemySayStart::advance(Sprite& enemy) {
    waitAndAppear(enemy);
    // The frames are not counted until the bubble has a parent. After a false result the caller
    // must stop calling, or each call would start the shrinking again.
    if (!parent() || _framesShown-- > 0)
        return true;
    tween(0.5, Ease::easeInBack).scaleTo(0).onComplete(*this, [this] { destroy(); });
    return false;
}

EnemySay::EnemySay() : TauntBubble(Amath::randomInt(1, 30), 1, 0.5, true) {}
