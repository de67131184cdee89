/*
 * Sorts a frame's quads into batches that can each be drawn with one call. `begin` must come first
 * in a frame, since it sets the screen used for culling and clip space and marks the batches as
 * unused. `add` then chooses a material for a quad, has `batchFor` find or open a batch, and
 * appends the quad's vertices. The finished batches are meant to be drawn in their order, because
 * later ones may lie over earlier ones.
 */
#include "engine/render/Batcher.h"

namespace engine {
namespace {

/// In pixels. Below this, leaving blending out saves less than the draw call that it may take.
constexpr double smallestUnblendedArea = 128 * 128;

bool overlap(const Rect& first, const Rect& second) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return first.x < second.right() && second.x < first.right() && first.y < second.bottom() &&
           second.y < first.bottom();
}

bool covers(const Batcher::Batch& batch, const Rect& area) {
    // The bounds rule out most distant batches before the longer search through single quads.
    return overlap(batch.bounds, area) && std::any_of(batch.covered.begin(), batch.covered.end(),
                                                      [&area](const Rect& each) { return overlap(each, area); });
}

std::array<uint8_t, 4> premultiply(Color color, double alpha) {
    // The mask keeps the lowest byte after the shift: 0xFF8000 at alpha 0.5 becomes 127, 64, 0 and
    // 127.
    const auto scaled = [alpha](Color channel) { return static_cast<uint8_t>((channel & 0xFF) * alpha); };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xFF)};
}

/// Whether a colour matrix only adds to each channel, as a hit flash does. Vertices can carry that, so such a quad
/// needs no draw call of its own.
bool onlyShifts(const ColorMatrix& matrix) {
    ColorMatrix::Rows rows = matrix.rows;
    for (auto& row : rows) {
        // A vertex byte can only hold a shift from -1 to 1, so a larger one has to stay a matrix.
        if (std::abs(row[3]) > 1)
            return false;
        row[3] = 0;
    }
    return rows == ColorMatrix().rows;
}

std::array<uint8_t, 4> shiftOf(const ColorMatrix& matrix) {
    const auto encoded = [&matrix](size_t channel) {
        // Maps -1 to 1, 0 to 128 and 1 to 255, with the extra half for rounding. The vertex shader
        // reverses this.
        return static_cast<uint8_t>(128.5F + 127 * matrix.rows[channel][3]);
    };
    return {encoded(0), encoded(1), encoded(2), 0};
}

} // namespace

void Batcher::begin(PixelSize screen) {
    _screen = {0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
    _used = 0;
}

void Batcher::add(const Quad& quad, const DrawState& state) {
    const Rect area = state.toPixels.apply(quad.target);
    if (!overlap(area, _screen))
        return;

    // Blending can be left out only if nothing shows through. A quad of 200 by 100 pixels is large
    // enough, one of 100 by 100 is not.
    const bool solid = quad.opaque && state.alpha == 1 && area.width * area.height >= smallestUnblendedArea;
    Material material{.texture = &quad.texture, .blended = !solid};
    const bool shifted = state.colorMatrix && onlyShifts(*state.colorMatrix);
    // The rows are copied, because the state only points at a matrix that may be gone before the
    // batch is drawn.
    if (state.colorMatrix && !shifted)
        material.colorMatrix = state.colorMatrix->rows;
    Batch& batch = batchFor(material, area);
    batch.tinted = batch.tinted || quad.color != 0xFFFFFF || state.alpha != 1;
    batch.shifted = batch.shifted || shifted;
    batch.covered.push_back(area);
    batch.bounds = batch.bounds.united(area);

    const auto color = premultiply(quad.color, state.alpha);
    const auto shift = shiftOf(shifted ? *state.colorMatrix : ColorMatrix());
    const auto corner = [&](int across, int down) {
        const auto within = [=](const Rect& rect) {
            return Point{rect.x + rect.width * across, rect.y + rect.height * down};
        };
        const Point pixel = state.toPixels.apply(within(quad.target));
        const Point texel = within(quad.source);
        // Clip space runs from -1 to 1 with y upwards, while pixels run downwards: on a screen 800
        // wide, pixel 600 lands at 0.5.
        return Vertex{static_cast<float>(2 * pixel.x / _screen.width - 1),
                      static_cast<float>(1 - 2 * pixel.y / _screen.height),
                      static_cast<float>(texel.x / quad.texture.size().width),
                      static_cast<float>(texel.y / quad.texture.size().height),
                      color,
                      shift};
    };
    const Vertex topRight = corner(1, 0);
    const Vertex bottomLeft = corner(0, 1);
    // Two triangles that share the diagonal from top right to bottom left.
    batch.vertices.insert(batch.vertices.end(),
                          {corner(0, 0), topRight, bottomLeft, topRight, corner(1, 1), bottomLeft});
}

Batcher::Batch& Batcher::batchFor(const Material& material, const Rect& area) {
    // The earliest batch that will do, because that leaves the most choice to whatever is drawn over this quad.
    Batch* earliest = nullptr;
    // Goes from the newest batch back to the oldest. The material is compared before the overlap,
    // because a quad may join a batch that it overlaps: its vertices come last there. Going past
    // such a batch would put the quad underneath it.
    for (size_t i = _used; i-- > 0;) {
        if (_batches[i].material == material)
            earliest = &_batches[i];
        if (covers(_batches[i], area))
            break;
    }
    if (earliest)
        return *earliest;

    if (_used == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_used++];
    batch.material = material;
    // A reused batch still holds an earlier frame's contents. Clearing the vectors keeps their
    // memory.
    batch.tinted = batch.shifted = false;
    batch.vertices.clear();
    batch.covered.clear();
    // Starts at the quad itself, so that the bounds do not stretch to the origin.
    batch.bounds = area;
    return batch;
}

} // namespace engine
