/*
 * Renders drawings to pixels, packs them into one picture and describes each frame's place in an
 * XML file. Drawings are first reduced to distinct rasters, and a slot number then links a drawing
 * to its raster and to its place in the layout. Both output files depend on that shared order, so
 * rasters and places must not be reordered separately. A failure to pack or write ends in an
 * exception.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#include <qoi.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "Raster.h"

namespace bake {
namespace {

constexpr int pixelsPerUnit = 2;
constexpr int largestSide = 4096;
/// Each frame's edge is repeated once around it, so that a stretched picture never samples its neighbour.
constexpr int border = 1;

// places[i] belongs to the raster with index i. A width of zero means that no layout has been
// found yet.
struct Layout {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> places;
};

/// Tries a range of widths and keeps the one that wastes least.
Layout pack(const std::vector<const Raster*>& rasters) {
    std::vector<stbrp_rect> places;
    places.reserve(rasters.size());
    // The border counts on both sides, so a raster of 10 x 6 reserves 12 x 8.
    for (const Raster* raster : rasters)
        places.push_back({.w = raster->width + 2 * border, .h = raster->height + 2 * border});

    Layout best;
    std::vector<stbrp_node> nodes(largestSide);
    for (int limit = 128; limit <= largestSide; limit += 128) {
        stbrp_context context;
        // The packer wants at least as many nodes as the target is wide to work without rounding
        // widths up, so the node list is sized for the widest attempt.
        stbrp_init_target(&context, limit, largestSide, nodes.data(), limit);
        // The rectangles can be reused for each attempt, because packing reads only their sizes
        // and overwrites their positions. It also returns them in the order given, which keeps the
        // indices matched to the rasters. Zero means that at least one did not fit.
        if (!stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())))
            continue;
        Layout layout{.places = places};
        for (const stbrp_rect& place : places) {
            // The picture is cut to what is really covered: if the limit is 512 but the rightmost
            // rectangle ends at 490, the width is 490.
            layout.width = std::max(layout.width, place.x + place.w);
            layout.height = std::max(layout.height, place.y + place.h);
        }
        // On equal areas the earlier and so narrower limit wins. The largest product, 4096 x 4096,
        // still fits into an int.
        if (best.width == 0 || layout.width * layout.height < best.width * best.height)
            best = layout;
    }
    if (best.width == 0)
        throw std::runtime_error("the pictures do not fit into 4096 x 4096");
    return best;
}

void writePicture(const std::vector<const Raster*>& rasters, const Layout& layout, const Path& path) {
    std::vector<uint8_t> rgba(static_cast<size_t>(layout.width) * layout.height * 4);
    for (size_t i = 0; i < rasters.size(); ++i) {
        const Raster& raster = *rasters[i];
        const stbrp_rect& place = layout.places[i];
        for (int y = 0; y < place.h; ++y) {
            // Clamping produces the repeated edge: with a height of 10, y runs from 0 to 11 and
            // reads rows 0, 0, 1 and so on up to 9, 9. The columns work the same way.
            const int row = std::clamp(y - border, 0, raster.height - 1);
            auto out = rgba.begin() + (static_cast<ptrdiff_t>(place.y + y) * layout.width + place.x) * 4;
            for (int x = 0; x < place.w; ++x) {
                const uint32_t argb = raster.pixels[row * raster.width + std::clamp(x - border, 0, raster.width - 1)];
                // The pixel holds alpha in its top byte, but the file wants red, green, blue,
                // alpha: 0x80102030 is written as 10 20 30 80.
                for (const int shift : {16, 8, 0, 24})
                    *out++ = static_cast<uint8_t>(argb >> shift);
            }
        }
    }
    const qoi_desc format{static_cast<unsigned>(layout.width), static_cast<unsigned>(layout.height), 4, QOI_SRGB};
    if (qoi_write(path.c_str(), rgba.data(), &format) == 0)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void writeAtlas(const std::vector<Drawing>& drawings, const Path& folder, const std::string& name) {
    // A held drawing is rendered once, and frames that come out alike share their pixels.
    std::map<Raster, size_t> slotOfRaster;
    // The keys are views into the drawings' own text, so the drawings must stay unchanged while
    // this map is in use.
    std::map<std::string_view, size_t> slotOfSvg;
    std::vector<const Raster*> rasters;
    std::set<std::string> names;
    for (const Drawing& drawing : drawings) {
        if (!names.insert(drawing.name).second)
            throw std::runtime_error("two pictures are called " + drawing.name);
        if (slotOfSvg.contains(drawing.svg))
            continue;
        // The next free index is offered as the slot, and an equal raster keeps its earlier one:
        // for pictures A, B and a copy of A the slots are 0, 1 and 0. Pointers to the keys stay
        // valid, since a map does not move its entries.
        const auto [entry, isNew] = slotOfRaster.try_emplace(rasterise(drawing, pixelsPerUnit), rasters.size());
        if (isNew)
            rasters.push_back(&entry->first);
        slotOfSvg[drawing.svg] = entry->second;
    }

    const Layout layout = pack(rasters);
    writePicture(rasters, layout, folder / (name + ".qoi"));

    std::ofstream xml(folder / (name + "_xml.xml"));
    const auto put = [&xml](const char* key, const auto& value) { xml << ' ' << key << "=\"" << value << '"'; };
    xml << "<atlas";
    put("picture", name);
    put("width", layout.width);
    put("height", layout.height);
    put("scale", pixelsPerUnit);
    xml << ">\n";
    for (const Drawing& drawing : drawings) {
        const size_t slot = slotOfSvg.at(drawing.svg);
        const Raster& raster = *rasters[slot];
        xml << "  <frame";
        put("name", drawing.name);
        // The position skips the border, so the repeated edge lies outside the frame that is
        // described.
        put("x", layout.places[slot].x + border);
        put("y", layout.places[slot].y + border);
        put("width", raster.width);
        put("height", raster.height);
        put("left", raster.left);
        put("top", raster.top);
        put("fullWidth", drawing.width * pixelsPerUnit);
        put("fullHeight", drawing.height * pixelsPerUnit);
        put("opaque", raster.isOpaque());
        xml << "/>\n";
    }
    xml << "</atlas>\n";
    // Stream errors stick, so this one check also catches a file that could not be opened and any
    // earlier failed write.
    if (!xml.flush())
        throw std::runtime_error("cannot write the description of " + name);
}

} // namespace bake
