#pragma once

#include "Drawing.h"

namespace bake {

/// Packs the drawings into the picture NAME.qoi and lists them in NAME_xml.xml.
void writeAtlas(const std::vector<Drawing>& drawings, const Path& folder, const std::string& name);

} // namespace bake
