#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/Geometry.h"

namespace engine {

/// The picture of an atlas. It stays encoded; a renderer decodes it, and frees its copy when this goes.
struct TexturePage {
    std::string_view qoi; ///< Premultiplied RGBA, in the asset pack.
    int width = 0;
    int height = 0;

    /// Makes a page that livePages() lists.
    static std::shared_ptr<const TexturePage> make(std::string_view qoi, int width, int height);

    /// Every page in use, so that a renderer can upload them while a screen loads and not in mid-battle.
    static std::vector<std::shared_ptr<const TexturePage>> livePages();
};

/// A rectangle of a page's pixels and where it is drawn.
struct TexturePiece {
    std::shared_ptr<const TexturePage> page;
    Rect source; ///< In pixels of the page.
    Rect target; ///< In units, from the corner of the texture's frame. It may stick out of the frame.
    bool opaque = false;
};

/// What an image shows: a frame rectangle, and the pieces drawn in it from the bottom up.
struct TextureRegion {
    Size size;
    std::vector<TexturePiece> pieces;
};

using Texture = std::shared_ptr<const TextureRegion>;

/// The frames of a clip, shared by every clip that shows them.
using Frames = std::shared_ptr<const std::vector<Texture>>;

} // namespace engine
