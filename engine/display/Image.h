#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace engine {

/// Shows a texture, with the corner of its frame rectangle at the origin.
class Image : public DisplayObject {
public:
    explicit Image(Texture shown, Point at = {}) : texture(std::move(shown)) { setPosition(at); }

    Texture texture;
    Color color = 0xFFFFFF; ///< Multiplies the texture's colours.

    Rect localBounds() const override { return {0, 0, texture->size.width, texture->size.height}; }
    void paintWith(Painter& painter) const override { painter.paint(*this); }
};

} // namespace engine
