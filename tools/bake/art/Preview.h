#pragma once

#include "Drawing.h"

namespace bake {

/// Writes a labelled contact sheet: each clip on rows of its own, with its frame rectangle and origin marked.
void writePreview(const std::vector<Drawing>& drawings, double scale, const Path& png);

} // namespace bake
