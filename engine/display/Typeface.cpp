/*
 * Reads a font through stb_truetype and turns characters into measures and coverage masks. The
 * constructor finds the factor from font units to ems, which the measuring methods and `rasterise`
 * then share. `rasterise` draws a glyph inside a clear border, and `thickened` derives a fatter
 * mask from such a result.
 */
#include "engine/display/Typeface.h"

#include <cmath>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

GlyphMask GlyphMask::thickened(double radius) const {
    // Rounded up to whole pixels: a radius of 1.5 gives a reach of 2 and a pen 5 pixels wide.
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    // What a pen of that radius adds to the coverage of the pixel it stands on, at each distance.
    std::vector<int> pen;
    // With a radius of 1.5 the pen holds 382 at its centre, 127 one pixel away and -127 two pixels
    // away, so its edge fades out instead of ending in a step.
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            pen.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));
    }

    GlyphMask thick{left - reach, top - reach, width + 2 * reach, height + 2 * reach};
    thick.coverage.resize(static_cast<size_t>(thick.width) * thick.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = coverage[y * width + x];
            // Clear pixels must not be stamped, or the pen would paint around empty space as well.
            if (covered == 0)
                continue;
            for (int row = 0; row < side; ++row) {
                // The new mask begins `reach` pixels further left and up, so this is the pen's
                // left edge when it is centred on the old pixel, and the pen never leaves the
                // mask.
                uint8_t* out = &thick.coverage[(y + row) * thick.width + x];
                // A pixel keeps the strongest stamp it has received, at most 255. The old value is
                // the lower limit, so negative sums change nothing.
                for (int column = 0; column < side; ++column)
                    out[column] = std::clamp<int>(covered + pen[row * side + column], out[column], 255);
            }
        }
    }
    return thick;
}

Typeface::Typeface(std::string_view file) : _info(std::make_unique<stbtt_fontinfo>()) {
    if (!stbtt_InitFont(_info.get(), reinterpret_cast<const unsigned char*>(file.data()), 0))
        throw std::runtime_error("The file is not a font");
    int ascent = 0;
    int descent = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, nullptr);
    // The scale at which an em is one pixel is also the size of a font unit in ems.
    _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
    _ascent = ascent * _emsPerUnit;
    // The descent is normally negative, so subtracting it adds the part below the baseline: 800
    // and -200 in a font of 1000 units per em give 1.
    _lineHeight = (ascent - descent) * _emsPerUnit;
}

// Defined here because deleting `_info` needs the complete stb type, which the header only
// declares.
Typeface::~Typeface() = default;

double Typeface::advance(char32_t character) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(_info.get(), static_cast<int>(character), &advance, nullptr);
    return advance * _emsPerUnit;
}

double Typeface::kerning(char32_t left, char32_t right) const {
    return stbtt_GetCodepointKernAdvance(_info.get(), static_cast<int>(left), static_cast<int>(right)) * _emsPerUnit;
}

GlyphMask Typeface::rasterise(char32_t character, Size pixelsPerEm, double shift) const {
    const int glyph = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(character));
    const auto scaleX = static_cast<float>(pixelsPerEm.width * _emsPerUnit);
    const auto scaleY = static_cast<float>(pixelsPerEm.height * _emsPerUnit);
    const auto shiftX = static_cast<float>(shift);
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(_info.get(), glyph, scaleX, scaleY, shiftX, 0, &left, &top, &right, &bottom);

    // One clear pixel is added on each side, so an 8 by 10 box becomes a 10 by 12 mask.
    GlyphMask mask{left - 1, top - 1, right - left + 2, bottom - top + 2};
    mask.coverage.resize(static_cast<size_t>(mask.width) * mask.height);
    // Drawing starts at the second pixel of the second row, with the full mask width as the
    // stride, which leaves the border clear. For an empty box, as a space has, the mask is 2 by 2
    // and that start, index 3, still exists.
    stbtt_MakeGlyphBitmapSubpixel(_info.get(), &mask.coverage[mask.width + 1], right - left, bottom - top, mask.width,
                                  scaleX, scaleY, shiftX, 0, glyph);
    return mask;
}

} // namespace engine
