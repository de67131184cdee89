/*
 * Renders a drawing's SVG onto a canvas that includes its margin, then cuts the canvas down to
 * what was painted. The canvas's offset from the frame rectangle goes through both steps, so the
 * result can still be placed relative to the frame.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace bake {
namespace {

Raster render(const Drawing& drawing, double scale) {
    const RsvgRectangle viewport{0, 0, (drawing.width + 2 * drawing.margin) * scale,
                                 (drawing.height + 2 * drawing.margin) * scale};
    // A margin of 3 units at scale 2 puts the canvas's corner at -6, and so the frame's own corner
    // at pixel 6 of the canvas.
    const int corner = -static_cast<int>(std::lround(drawing.margin * scale));
    Raster canvas{corner, corner, static_cast<int>(std::ceil(viewport.width)),
                  static_cast<int>(std::ceil(viewport.height))};
    // The new words are zero, meaning transparent, and trim takes a zero word for an unpainted
    // pixel.
    canvas.pixels.resize(static_cast<size_t>(canvas.width) * canvas.height);

    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error);
    if (handle) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, canvas.width, canvas.height, canvas.width * 4);
        cairo_t* context = cairo_create(surface);
        rsvg_handle_render_document(handle, context, &viewport, &error);
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Parsing and rendering both report through this one pointer, so a single check covers them.
    if (error)
        throw std::runtime_error(drawing.name + ": " + error->message);
    return canvas;
}

/// Keeps one clear pixel around the drawing, so that its edge fades out under linear filtering.
Raster trim(const Raster& canvas) {
    // The bounds start inside out, so the first painted pixel sets all four. Right and bottom are
    // exclusive: a lone pixel at (5, 5) gives 4 to 7 each way, three pixels a side.
    int left = canvas.width;
    int top = canvas.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (canvas.pixels[y * canvas.width + x] != 0) {
                left = std::min(left, std::max(x - 1, 0));
                top = std::min(top, std::max(y - 1, 0));
                right = std::max(right, std::min(x + 2, canvas.width));
                bottom = std::max(bottom, std::min(y + 2, canvas.height));
            }
        }
    }
    // Any painted pixel makes this at least 1, so 0 means an empty drawing, which becomes one
    // transparent pixel instead of a picture without size.
    if (right == 0)
        return {.width = 1, .height = 1, .pixels = {0}};

    Raster trimmed{canvas.left + left, canvas.top + top, right - left, bottom - top};
    for (int y = top; y < bottom; ++y) {
        const auto row = canvas.pixels.begin() + static_cast<ptrdiff_t>(y) * canvas.width;
        trimmed.pixels.insert(trimmed.pixels.end(), row + left, row + right);
    }
    return trimmed;
}

} // namespace

bool Raster::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

Raster rasterise(const Drawing& drawing, double scale) {
    return trim(render(drawing, scale));
}

} // namespace bake
