#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/display/Filter.h"
#include "engine/display/Geometry.h"
#include "engine/render/Gl.h"

namespace engine {

/// How something is to be drawn, given everything above it in the display tree.
struct DrawState {
    Matrix toPixels;
    double alpha = 1;
    const ColorMatrix* colorMatrix = nullptr;
};

/// A rectangle of a texture.
struct Quad {
    const GlTexture& texture;
    Rect source; ///< In the texture's pixels.
    Rect target;
    Color color = 0xFFFFFF;
    bool opaque = false;
};

/// Gathers a frame's quads into few draw calls. A quad joins an earlier batch of its kind whenever nothing drawn in
/// between overlaps it, so figures from several atlases may alternate in depth without a call each, and the picture is
/// the same as if everything had been drawn in order.
class Batcher {
public:
    struct Vertex {
        float x; ///< In clip space.
        float y;
        float u;
        float v;
        std::array<uint8_t, 4> color; ///< Premultiplied.
        std::array<uint8_t, 4> shift; ///< Added to red, green and blue: 1 is -1, 128 is nothing and 255 is 1.
    };

    /// What the quads of one draw call have in common.
    struct Material {
        const GlTexture* texture = nullptr;
        bool blended = true;
        std::optional<ColorMatrix::Rows> colorMatrix;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        bool tinted = false;          ///< Whether any vertex has a colour other than opaque white.
        bool shifted = false;         ///< Whether any vertex has a shift.
        std::vector<Vertex> vertices; ///< Triangles.
        std::vector<Rect> covered;    ///< In pixels, one for each quad.
        Rect bounds;
    };

    void begin(PixelSize screen);
    void add(const Quad& quad, const DrawState& state);

    std::span<const Batch> batches() const { return {_batches.data(), _used}; }

private:
    Batch& batchFor(const Material& material, const Rect& area);

    Rect _screen;
    std::vector<Batch> _batches; ///< Those beyond the used ones keep their memory for later frames.
    size_t _used = 0;
};

} // namespace engine
