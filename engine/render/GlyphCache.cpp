/*
 * Draws glyphs on first request and packs them into square texture pages. `get` looks a key up, or
 * has the typeface rasterise it, thickens the mask if asked, and lets `store` place it. Cached
 * glyphs point into the pages, so `trim` drops both together, and a glyph from `get` must not be
 * used after that.
 */
#include "engine/render/GlyphCache.h"

#include <tuple>

namespace engine {
namespace {

constexpr int pageSide = 1024;
constexpr size_t mostPages = 4;

} // namespace

bool GlyphCache::Key::operator<(const Key& other) const {
    const auto fields = [](const Key& key) {
        // Every field of the key takes part, or two different glyphs would share one picture.
        return std::tie(key.character, key.emHeight, key.phase, key.thickening, key.emWidth, key.typeface);
    };
    return fields(*this) < fields(other);
}

const GlyphCache::Glyph& GlyphCache::get(const Key& key) {
    if (const auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second;
    // Phase 1 of 3 moves the pen right by a third of a pixel.
    const double shift = static_cast<double>(key.phase) / phases;
    const GlyphMask mask = key.typeface->rasterise(key.character, {key.emWidth, key.emHeight}, shift);
    return _glyphs[key] = store(key.thickening > 0 ? mask.thickened(key.thickening) : mask);
}

void GlyphCache::trim() {
    if (_pages.size() > mostPages) {
        // The position for the next glyph need not be reset, because `store` does so when it finds
        // no page.
        _glyphs.clear();
        _pages.clear();
    }
}

size_t GlyphCache::bytes() const {
    return _pages.empty() ? 0 : _pages.size() * _pages.front()->bytes();
}

GlyphCache::Glyph GlyphCache::store(const GlyphMask& mask) {
    // At x 1000, a mask 30 wide would end at 1030, beyond 1024, so it begins a new row. This comes
    // before the height check, which needs the new row's y.
    if (_x + mask.width > pageSide) {
        _y += _rowHeight;
        _x = _rowHeight = 0;
    }
    if (_pages.empty() || _y + mask.height > pageSide) {
        const std::vector<uint16_t> clear(size_t{pageSide} * pageSide);
        _pages.push_back(std::make_unique<GlTexture>(PixelSize{pageSide, pageSide}, GL_LUMINANCE_ALPHA, clear.data()));
        _x = _y = _rowHeight = 0;
    }

    std::vector<uint8_t> premultiplied;
    // Luminance and alpha both take the coverage, which makes premultiplied white that a tint can
    // colour.
    for (const uint8_t covered : mask.coverage)
        premultiplied.insert(premultiplied.end(), 2, covered);
    _pages.back()->write(_x, _y, {mask.width, mask.height}, premultiplied.data());

    const auto at = [&mask](double x, double y) {
        return Rect{x, y, static_cast<double>(mask.width), static_cast<double>(mask.height)};
    };
    const Glyph glyph{_pages.back().get(), at(_x, _y), at(mask.left, mask.top)};
    _x += mask.width;
    _rowHeight = std::max(_rowHeight, mask.height);
    return glyph;
}

} // namespace engine
