#pragma once

#include <string>
#include <vector>

#include "Sources.h"

namespace bake {

/// One picture or clip frame as an SVG document that needs no other file. Lengths are in field units.
struct Drawing {
    std::string name;
    std::string clip; ///< The clip that the frame belongs to; empty for a picture.
    std::string svg;
    double width = 0;
    double height = 0;
    double margin = 0; ///< How far the document reaches beyond the frame rectangle on every side.
    double originX = 0;
    double originY = 0;
};

/// Every picture and clip frame in the sheets and keyframe files of an atlas folder.
std::vector<Drawing> drawingsOfFolder(Sources& sources, const Path& folder);

/// A whole SVG file as one picture, named after the file.
Drawing drawingOfFile(Sources& sources, const Path& file);

} // namespace bake
