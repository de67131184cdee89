/*
 * Looks up a bonus's picture by its kind, hangs it on the hero or in the level, and runs three
 * chained tweens: 0.4 s of growing, 0.6 s of turning to 30 degrees and 0.4 s of shrinking.
 * `_tweenStart` spans the first two, so a new request is dropped for about a second and may then
 * cut the shrinking short.
 */
#include "source/gui/TextBuffTwin.h"

#include "engine/runtime/Search.h"
#include "source/World.h"
#include "source/framework/Amath.h"

namespace {

struct Caption {
    std::string_view kind;
    const char* picture;
    bool onHero = false;
};

constexpr Caption captions[] = {
    {"speed", "speedText", true},
    {"healing", "healingText", true},
    {"shield", "shieldText", true},
    {"powerShot", "powerShot", true},
    {"costPlus2", "coin2"},
    {"costX2", "cash2"},
    {"booom", "booom"},
    {"splash", "splash"},
    {"shock", "shock"},
    {"slowDown", "slowDown"},
    {"magnit", "magnit"},
    {"weakness", "weakness"},
    {"freezeText", "freezeText"},
};

} // namespace

void TextBuffTwin::show(std::string_view kind, double scale, Point at) {
    if (_tweenStart)
        return;
    // The object is used again, so a word that is still shrinking is cleared away first. An
    // unknown kind leaves nothing on show, and the flag stays false for the next request.
    stopTweens();
    removeFromParent();
    removeChildren();
    const auto* caption = engine::findBy(captions, kind, &Caption::kind);
    if (caption == std::end(captions))
        return;

    const auto picture = add<Image>(World::assets().getTextureAtlas("effect")->getTexture(caption->picture));
    picture->name = caption->picture;
    picture->alignPivot();
    setScale(0);
    rotation = 0;
    if (caption->onHero) {
        setPosition(at);
        _hero.lock()->addChild(hold(*this));
    } else {
        enterLevel(at);
    }
    _tweenStart = true;
    tween(0.4).scaleTo(scale).onComplete(*this, [this] { turn(); });
}

void TextBuffTwin::turn() {
    tween(0.6).rotateTo(Amath::toRadians(30)).onComplete(*this, [this] { shrink(); });
}

void TextBuffTwin::shrink() {
    _tweenStart = false;
    tween(0.4).scaleTo(0);
}
