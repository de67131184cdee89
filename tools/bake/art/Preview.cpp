/*
 * Builds the contact sheet in two passes. The first rasterises the drawings and gives each one
 * kept a place; the second paints them, and has to wait because the surface needs the height that
 * the first works out. The cells point into the caller's drawings, which must outlive them, but
 * hold their own pixels.
 */
#include "Preview.h"

#include <algorithm>
#include <stdexcept>

#include <cairo.h>

#include "Raster.h"

namespace bake {
namespace {

constexpr double sheetWidth = 1600;
constexpr double labelHeight = 14;
// An estimate used instead of measuring the text: a label of 20 characters reserves 130 pixels.
constexpr double labelLetterWidth = 6.5;
constexpr double gap = 6;

struct Cell {
    const Drawing* drawing;
    Raster raster;
    std::string label;
    double x = 0; ///< The corner of the frame rectangle on the sheet.
    double y = 0;
    double labelY = 0;
};

/// Flows the drawings into rows, leaving out held frames, and returns the height of the sheet.
double layOut(const std::vector<Drawing>& drawings, double scale, std::vector<Cell>& cells) {
    double x = 0;
    double rowTop = 0;
    double bottom = 0;
    size_t rowStart = 0;
    // Places a row once all its cells are known, because their frame rectangles share one top
    // edge. The picture that sticks out furthest above its frame sets the drop for the row: tops
    // of -10 and -4 give a rise of 10, so neither runs into the labels.
    const auto finishRow = [&] {
        double rise = 0;
        for (size_t i = rowStart; i < cells.size(); ++i)
            rise = std::max<double>(rise, -cells[i].raster.top);
        for (; rowStart < cells.size(); ++rowStart) {
            Cell& cell = cells[rowStart];
            cell.labelY = rowTop + labelHeight - 3;
            cell.y = rowTop + labelHeight + rise;
            const double depth = std::max<double>(cell.drawing->height * scale, cell.raster.top + cell.raster.height);
            bottom = std::max(bottom, cell.y + depth + gap);
        }
        rowTop = bottom;
        x = 0;
    };
    for (const Drawing& drawing : drawings) {
        const Drawing* before = cells.empty() ? nullptr : cells.back().drawing;
        const bool continuesClip = before && !drawing.clip.empty() && before->clip == drawing.clip;
        // Compares with the last cell kept, so a run of equal frames leaves its first, while a
        // picture that returns later in the clip is shown again.
        if (continuesClip && before->svg == drawing.svg)
            continue;
        // Later cells of a clip drop its name from their label, which relies on the drawing's name
        // beginning with it.
        Cell cell{&drawing, rasterise(drawing, scale), drawing.name.substr(continuesClip ? drawing.clip.size() : 0)};
        const double reachLeft = std::max(0, -cell.raster.left);
        const double width = std::max({drawing.width * scale, 1.0 * cell.raster.left + cell.raster.width,
                                       static_cast<double>(cell.label.size()) * labelLetterWidth});
        // Drawings without a clip count as having the same one, so they share rows until the width
        // runs out.
        if (before && (before->clip != drawing.clip || x + reachLeft + width > sheetWidth))
            finishRow();
        cell.x = static_cast<int>(x + reachLeft);
        x = cell.x + width + gap;
        cells.push_back(std::move(cell));
    }
    // No later drawing comes to close the last row.
    finishRow();
    return bottom;
}

void paint(cairo_t* sheet, Cell& cell, double scale) {
    const Drawing& drawing = *cell.drawing;
    cairo_set_source_rgba(sheet, 1, 1, 1, 0.08);
    cairo_rectangle(sheet, cell.x, cell.y, drawing.width * scale, drawing.height * scale);
    cairo_fill(sheet);

    Raster& raster = cell.raster;
    // Cairo borrows these pixels without copying them, so the raster must stay alive and unchanged
    // until the picture is painted.
    cairo_surface_t* picture =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4);
    cairo_set_source_surface(sheet, picture, cell.x + raster.left, cell.y + raster.top);
    cairo_paint(sheet);
    cairo_surface_destroy(picture);

    cairo_set_source_rgb(sheet, 0.6, 1, 1);
    if (!drawing.clip.empty()) {
        cairo_rectangle(sheet, cell.x + drawing.originX * scale - 5, cell.y + drawing.originY * scale, 11, 1);
        cairo_rectangle(sheet, cell.x + drawing.originX * scale, cell.y + drawing.originY * scale - 5, 1, 11);
        cairo_fill(sheet);
    }
    cairo_move_to(sheet, cell.x, cell.labelY);
    cairo_show_text(sheet, cell.label.c_str());
    cairo_new_path(sheet);
}

} // namespace

void writePreview(const std::vector<Drawing>& drawings, double scale, const Path& png) {
    std::vector<Cell> cells;
    const double height = layOut(drawings, scale, cells);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, static_cast<int>(height));
    cairo_t* sheet = cairo_create(surface);
    cairo_set_source_rgb(sheet, 0.45, 0.36, 0.33);
    cairo_paint(sheet);
    cairo_set_font_size(sheet, 11);
    for (Cell& cell : cells)
        paint(sheet, cell, scale);
    // The status is kept so that both cairo objects are released before a failure throws.
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_destroy(sheet);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string());
}

} // namespace bake
