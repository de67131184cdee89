#pragma once

#include "source/framework/Engine.h"

/// The wall in front of the hero. It builds itself as the level opens, and nothing can hurt it.
class Barricade final : public Sprite {
public:
    explicit Barricade(const TextureAtlas& atlas);

    void play() { shown().play(); }
    void stop() { shown().stop(); }

private:
    MovieClip& shown() const { return _wallAnim ? *_wallAnim : *_wall; }
    void stand();

    std::shared_ptr<MovieClip> _wallAnim; ///< Null once the wall stands.
    std::shared_ptr<MovieClip> _wall;
};
