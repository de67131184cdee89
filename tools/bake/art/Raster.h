#pragma once

#include <cstdint>
#include <vector>

#include "Drawing.h"

namespace bake {

/// The part of a rendered drawing that is not empty, as premultiplied ARGB words.
struct Raster {
    int left = 0; ///< Where the pixels lie in the frame rectangle; negative where they stick out of it.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool isOpaque() const;
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm about the compiler's own comparison with 0
    auto operator<=>(const Raster&) const = default;
};

/// Renders at `scale` pixels a field unit.
Raster rasterise(const Drawing& drawing, double scale);

} // namespace bake
