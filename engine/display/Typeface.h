#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/Geometry.h"

struct stbtt_fontinfo;

namespace engine {

/// The colour of the line around outlined text.
constexpr uint32_t textOutlineColor = 0x1D1220;

/// How much of each pixel a glyph covers. Its outermost pixels are clear.
struct GlyphMask {
    int left = 0; ///< From the pen, which is on the baseline.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;

    /// The same shape with `radius` pixels added all round.
    GlyphMask thickened(double radius) const;
};

/// The shapes and measures of a TrueType or OpenType file. Lengths are in ems.
class Typeface {
public:
    /// The file's bytes must outlive this.
    explicit Typeface(std::string_view file);
    ~Typeface();

    double ascent() const { return _ascent; }
    double lineHeight() const { return _lineHeight; }
    double advance(char32_t character) const;
    double kerning(char32_t left, char32_t right) const;

    /// `shift` moves the pen right by part of a pixel.
    GlyphMask rasterise(char32_t character, Size pixelsPerEm, double shift = 0) const;

private:
    std::unique_ptr<stbtt_fontinfo> _info;
    double _emsPerUnit;
    double _ascent;
    double _lineHeight;
};

} // namespace engine
