#pragma once

#include <map>
#include <memory>

#include "engine/display/Texture.h"
#include "engine/render/Gl.h"

namespace engine {

/// The GPU's copies of the texture pages that are in use.
class PageTextures {
public:
    /// Frees the copies of pages that have gone, then decodes and uploads the new ones.
    void update();

    /// For a page that was alive at the last update.
    const GlTexture& of(const TexturePage& page) const { return *_textures.at(page.qoi.data()); }

    size_t bytes() const;

private:
    /// By the encoded picture, so that an atlas that has been loaded twice is uploaded once.
    std::map<const char*, std::unique_ptr<GlTexture>> _textures;
};

} // namespace engine
