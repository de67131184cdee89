#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/display/Typeface.h"
#include "engine/render/Gl.h"

namespace engine {

/// Vector glyphs as white pictures on the GPU, each rasterised when it is first asked for.
class GlyphCache {
public:
    /// A glyph can start at this many places within a pixel, which keeps the spacing of small text even.
    static constexpr int phases = 3;
    static constexpr int largestPixelsPerEm = 320;

    struct Key {
        const Typeface* typeface;
        char32_t character;
        double emWidth; ///< In pixels.
        double emHeight;
        int phase;
        double thickening; ///< In pixels; an outline is the glyph thickened.

        bool operator<(const Key& other) const;
    };

    struct Glyph {
        const GlTexture* texture;
        Rect source;
        Rect target; ///< In pixels from the pen, which is on the baseline.
    };

    const Glyph& get(const Key& key);

    /// Starts afresh when glyphs have piled up. To be called between frames.
    void trim();

    size_t bytes() const;

private:
    Glyph store(const GlyphMask& mask);

    std::map<Key, Glyph> _glyphs;
    std::vector<std::unique_ptr<GlTexture>> _pages;
    // Where the next glyph goes on the last page, which fills row by row.
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

} // namespace engine
