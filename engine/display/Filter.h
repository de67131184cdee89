#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <variant>

namespace engine {

/// 24-bit RGB.
using Color = uint32_t;

/// Recolours an object: each row gives a channel (red, green, blue) from the old three and a constant, all 0 to 1 and
/// not premultiplied. Each adjustment applies after the ones before it; amounts run from -1 to 1, and 0 changes
/// nothing.
struct ColorMatrix {
    using Rows = std::array<std::array<float, 4>, 3>;

    Rows rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    ColorMatrix& adjustBrightness(float amount);
    ColorMatrix& adjustSaturation(float amount);
    /// 1 is half a turn of the colour wheel.
    ColorMatrix& adjustHue(float amount);
    ColorMatrix& concat(const Rows& next);
};

/// A soft halo behind an object.
struct Glow {
    Color color = 0xFFFFFF;
};

using Filter = std::variant<ColorMatrix, Glow>;

inline std::shared_ptr<const Filter> makeFilter(const Filter& filter) {
    return std::make_shared<const Filter>(filter);
}

} // namespace engine
