#pragma once

#include <unordered_map>

#include "engine/display/TextLayout.h"
#include "engine/render/Batcher.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/PageTextures.h"

namespace engine {

/// Turns text fields into quads. Light vector text gets a dark outline; a bitmap font brings its own.
class TextPainter {
public:
    TextPainter(Batcher& batcher, const PageTextures& pages) : _batcher(batcher), _pages(pages) {}

    void beginFrame(Size pixelsPerUnit);
    void paint(const TextField& field, const DrawState& state);

    size_t textureBytes() const { return _glyphs.bytes(); }

private:
    /// A field's layout, and what it was made from.
    struct Known {
        std::string text;
        TextStyle style;
        Size boxSize;
        TextLayout layout;
        bool painted = false;
    };

    const TextLayout& layoutOf(const TextField& field);
    void paintBitmap(const TextLayout& layout, Color color, const DrawState& state);
    void paintVector(const TextLayout& layout, Color color, double thickeningEms, const DrawState& state);

    Batcher& _batcher;
    const PageTextures& _pages;
    GlyphCache _glyphs;
    std::unordered_map<const TextField*, Known> _known;
    Size _pixelsPerUnit;
};

} // namespace engine
