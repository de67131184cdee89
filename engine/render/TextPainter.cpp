#include "engine/render/TextPainter.h"

#include <cmath>

namespace engine {
namespace {

/// In units: the outline of a title is hardly thicker than that of a label.
double outlineWidth(double textSize) {
    return std::min(0.075 * textSize, 0.7 + 0.04 * textSize);
}

bool isLight(Color color) {
    const double luma = 0.299 * (color >> 16 & 0xFF) + 0.587 * (color >> 8 & 0xFF) + 0.114 * (color & 0xFF);
    return luma > 110;
}

/// The magnification at which to rasterise text that is shown at `zoom`. It goes in steps of half an octave, so that a
/// panel that grows or shrinks needs only a few sets of glyphs.
double rasterZoom(double zoom) {
    return std::exp2(std::max(std::ceil(2 * std::log2(zoom) - 0.3), -1.0) / 2);
}

} // namespace

void TextPainter::beginFrame(Size pixelsPerUnit) {
    _pixelsPerUnit = pixelsPerUnit;
    _glyphs.trim();
    std::erase_if(_known, [](const auto& entry) { return !entry.second.painted; });
    for (auto& entry : _known)
        entry.second.painted = false;
}

void TextPainter::paint(const TextField& field, const DrawState& state) {
    const TextLayout& layout = layoutOf(field);
    if (!layout.font->typeface()) {
        paintBitmap(layout, field.style.color, state);
        return;
    }
    // All the outlines go first, or each would bite into the letter before it.
    if (isLight(field.style.color))
        paintVector(layout, textOutlineColor, outlineWidth(layout.size) / layout.size, state);
    paintVector(layout, field.style.color, 0, state);
}

const TextLayout& TextPainter::layoutOf(const TextField& field) {
    Known& known = _known[&field];
    if (!known.layout.font || known.text != field.text || known.style != field.style || known.boxSize != field.boxSize)
        known = {field.text, field.style, field.boxSize, layOutText(field)};
    known.painted = true;
    return known.layout;
}

void TextPainter::paintBitmap(const TextLayout& layout, Color color, const DrawState& state) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Matrix emsToField{layout.size, 0, 0, layout.size, glyph.pen.x, glyph.pen.y};
        const Texture picture = layout.font->picture(glyph.character);
        for (const TexturePiece& piece : picture->pieces)
            _batcher.add({_pages.of(*piece.page), piece.source, emsToField.apply(piece.target), color}, state);
    }
}

void TextPainter::paintVector(const TextLayout& layout, Color color, double thickeningEms, const DrawState& state) {
    const Matrix& toPixels = state.toPixels;
    const double zoom = std::hypot(toPixels.c / _pixelsPerUnit.width, toPixels.d / _pixelsPerUnit.height);
    const double largestZoom =
        GlyphCache::largestPixelsPerEm / layout.size / std::max(_pixelsPerUnit.width, _pixelsPerUnit.height);
    const double magnified = std::min(rasterZoom(zoom), largestZoom);
    const Size raster{_pixelsPerUnit.width * magnified, _pixelsPerUnit.height * magnified};

    // From a glyph's pixels to the screen's. Where they are the same, the glyph is put exactly on the screen's grid.
    DrawState placed = state;
    placed.toPixels = toPixels * Matrix{.a = 1 / raster.width, .d = 1 / raster.height};
    Matrix& place = placed.toPixels;
    const bool onGrid = std::abs(place.a - 1) + std::abs(place.b) + std::abs(place.c) + std::abs(place.d - 1) < 1e-6;

    const Typeface& typeface = *layout.font->typeface();
    GlyphCache::Key key{&typeface, 0, layout.size * raster.width, layout.size * raster.height};
    key.thickening = thickeningEms * std::sqrt(key.emWidth * key.emHeight);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        Point pen = toPixels.apply(glyph.pen + Point{0, typeface.ascent() * layout.size});
        if (onGrid) {
            const double steps = std::round(pen.x * GlyphCache::phases);
            pen = {std::floor(steps / GlyphCache::phases), std::round(pen.y)};
            key.phase = static_cast<int>(steps - pen.x * GlyphCache::phases);
        }
        key.character = glyph.character;
        place.tx = pen.x;
        place.ty = pen.y;
        const GlyphCache::Glyph& picture = _glyphs.get(key);
        _batcher.add({*picture.texture, picture.source, picture.target, color}, placed);
    }
}

} // namespace engine
