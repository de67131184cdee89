#pragma once

#include <string>

namespace engine {

class AssetPack;

/// Makes the TrueType or OpenType file `asset` available to text fields as `name`. The first one is the default font.
void registerVectorFont(const AssetPack& pack, const std::string& name, const std::string& asset);

/// Makes the picture `name` with the description `name`_xml available to text fields as `name`.
void registerBitmapFont(const AssetPack& pack, const std::string& name);

} // namespace engine
