/*
 * Plays the building clip once and swaps in the standing one when it completes. `play` and `stop`
 * go to whichever clip is current.
 */
#include "source/level/Barricade.h"

#include "source/World.h"

Barricade::Barricade(const TextureAtlas& atlas)
    : _wallAnim(std::make_shared<MovieClip>(atlas.getTextures("walCreated"))),
      _wall(std::make_shared<MovieClip>(atlas.getTextures("wallHero_"))) {
    constexpr int thudFrame = 31;
    _wallAnim->setPosition({-32 + World::XcorrectForMobile, 154});
    _wall->setPosition({79 + World::XcorrectForMobile, 152});

    _wallAnim->loop = false;
    _wallAnim->complete.listen(*this, [this] { stand(); });
    if (world().soundOn()) {
        _wallAnim->frameReached.listen(*this, [](int frame) {
            if (frame == thudFrame)
                playSound("barikada");
        });
    }
    addChild(_wallAnim);
    play();
}

void Barricade::stand() {
    // `_wallAnim` has to be null before `play` below, since `shown` picks the standing wall by
    // that.
    std::exchange(_wallAnim, nullptr)->removeAndDispose();
    addChild(_wall);
    play();
}
