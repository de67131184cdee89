// Bakes a bitmap font: the printable ASCII characters of a typeface, white with a dark outline, so that a text field's
// colour tints the letters and leaves the outline dark. engine/display/Font.cpp reads the result.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#define QOI_IMPLEMENTATION
#include <qoi.h>

#include "engine/display/Typeface.h"

namespace {

constexpr int pageWidth = 1024;
// In ems, so that it grows with the letters: at 50 pixels per em the outline is 4 pixels thick.
constexpr double outlineEms = 0.08;
/// Keeps a character's outline off its neighbour's face.
constexpr double trackingEms = 0.02;

/// Rows of glyphs, growing downward.
struct Page {
    std::vector<uint8_t> rgba;
    int x = 0;
    int y = 0;

    // The height is not stored but follows from the buffer: a row takes 1024 * 4 = 4096 bytes, so
    // 40960 bytes are 10 rows.
    int height() const { return static_cast<int>(rgba.size() / 4 / pageWidth); }

    // Must come before painting, which does not check bounds. A mask that would cross the right
    // edge starts a new row below everything laid so far. The buffer never shrinks for a lower
    // glyph, and what it gains is zero, so transparent.
    void makeRoom(const engine::GlyphMask& mask) {
        if (x + mask.width > pageWidth) {
            x = 0;
            y = height();
        }
        rgba.resize(static_cast<size_t>(std::max(height(), y + mask.height)) * pageWidth * 4);
    }

    /// Lays the mask over what is there, `inset` pixels in from the current place.
    void paint(const engine::GlyphMask& mask, int inset, uint32_t color) {
        for (int row = 0; row < mask.height; ++row) {
            auto out = rgba.begin() + (static_cast<ptrdiff_t>(y + inset + row) * pageWidth + x + inset) * 4;
            for (int column = 0; column < mask.width; ++column) {
                const uint32_t covered = mask.coverage[row * mask.width + column];
                // Alpha is blended like the colours, with 255 as its source. A face's edge with
                // coverage 64 over a solid outline gives (255 * 64 + 255 * 191) / 255 = 255, so
                // the letter stays opaque where the two meet.
                for (const uint32_t channel : {color >> 16, color >> 8 & 0xFF, color & 0xFF, 0xFFU}) {
                    *out = static_cast<uint8_t>((channel * covered + *out * (255 - covered)) / 255);
                    ++out;
                }
            }
        }
    }
};

// Paints the glyphs and collects their frame elements in one pass. The enclosing element is
// written afterwards, because it states the page's height, which is final only after the last
// glyph.
void bake(const engine::Typeface& typeface, double pixelsPerEm, const std::filesystem::path& stem) {
    Page page;
    std::ostringstream frames;
    for (int code = ' '; code <= '~'; ++code) {
        const engine::GlyphMask face = typeface.rasterise(code, {pixelsPerEm, pixelsPerEm});
        const engine::GlyphMask outline = face.thickened(outlineEms * pixelsPerEm);
        page.makeRoom(outline);
        page.paint(outline, 0, engine::textOutlineColor);
        // One inset serves both directions, so the outline must reach as far above the face as to
        // its left. A face at 1 and an outline at -2 give an inset of 3.
        page.paint(face, face.left - outline.left, 0xFFFFFF);

        const auto put = [&frames](const char* key, double value) { frames << ' ' << key << "=\"" << value << '"'; };
        frames << "  <frame";
        // The name is the character's code as a number: "A" becomes 65.
        put("name", code);
        put("x", page.x);
        put("y", page.y);
        put("width", outline.width);
        put("height", outline.height);
        put("left", outline.left);
        put("top", outline.top + typeface.ascent() * pixelsPerEm);
        put("fullWidth", (typeface.advance(code) + trackingEms) * pixelsPerEm);
        put("fullHeight", typeface.lineHeight() * pixelsPerEm);
        frames << "/>\n";
        // Moves on only after the frame has recorded where its glyph was painted.
        page.x += outline.width;
    }

    std::ofstream xml(stem.string() + "_xml.xml");
    // Streaming a path puts it in double quotes, which serve as the attribute's own.
    xml << "<atlas picture=" << stem.filename() << " width=\"" << pageWidth << "\" height=\"" << page.height()
        << "\" scale=\"" << pixelsPerEm << "\">\n"
        << frames.str() << "</atlas>\n";
    const qoi_desc format{pageWidth, static_cast<unsigned>(page.height()), 4, QOI_SRGB};
    // Flushing brings out write errors that would otherwise stay hidden in the buffer until the
    // stream closes.
    if (!xml.flush() || qoi_write((stem.string() + ".qoi").c_str(), page.rgba.data(), &format) == 0)
        throw std::runtime_error("cannot write " + stem.string());
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4)
        throw std::runtime_error("usage: bake-font FONT_FILE PIXELS_PER_EM FOLDER/NAME");
    std::ostringstream file;
    // Inserting a stream buffer fails when it yields no characters, so an empty file is refused
    // along with a missing one.
    if (!(file << std::ifstream(argv[1], std::ios::binary).rdbuf()))
        throw std::runtime_error(std::string("cannot read ") + argv[1]);
    bake(engine::Typeface(file.view()), std::stod(argv[2]), argv[3]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bake-font: " << error.what() << '\n';
    return 1;
}
