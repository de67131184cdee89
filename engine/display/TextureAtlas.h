#pragma once

#include <map>
#include <string>

#include "engine/display/Texture.h"

namespace engine {

class AssetPack;

/// Textures by name. Asking for one that is not there throws, because the assets are built in.
class TextureAtlas {
public:
    TextureAtlas() = default;
    /// Reads the picture `name` and its description `name`_xml.
    TextureAtlas(const AssetPack& pack, const std::string& name);

    void add(const std::string& name, Texture texture);

    Texture getTexture(std::string_view name) const;
    /// Null when there is none.
    Texture findTexture(std::string_view name) const;
    /// The textures whose names begin with the prefix, in name order.
    Frames getTextures(std::string_view prefix) const;

    const std::map<std::string, Texture, std::less<>>& textures() const { return _textures; }

private:
    std::map<std::string, Texture, std::less<>> _textures;
    mutable std::map<std::string, Frames, std::less<>> _framesByPrefix;
};

} // namespace engine
