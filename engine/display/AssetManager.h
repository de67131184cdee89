#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/TextureAtlas.h"
#include "engine/runtime/Owner.h"

namespace engine {

/// Assets that are loaded together.
struct Catalogue {
    std::vector<std::string> atlases;
    std::vector<std::string> xmlFiles;
};

/// Loads catalogues from the asset pack and finds what is loaded. Asking for what is not loaded throws.
class AssetManager {
public:
    explicit AssetManager(const AssetPack& pack) : _pack(pack) {}

    void enqueue(const Catalogue& catalogue);
    /// Loads the queue at the start of the next frame, so that a loading picture is drawn first, and then calls back.
    void loadQueue(Owner& owner, std::function<void()> onLoaded);
    /// Drops everything loaded or queued. A texture still on show lives until its image goes.
    void purge();

    void addTextureAtlas(const std::string& name, std::shared_ptr<const TextureAtlas> atlas);
    std::shared_ptr<const TextureAtlas> getTextureAtlas(std::string_view name) const;
    /// From the first loaded atlas that has the name.
    Texture getTexture(std::string_view name) const;
    std::string_view getXml(std::string_view name) const;
    std::vector<std::string> atlasNames() const;

    /// A single built-in picture. It needs no loading, and is freed with the last image that shows it.
    Texture getPicture(const std::string& name);

    const AssetPack& pack() const { return _pack; }

private:
    const AssetPack& _pack;
    std::vector<Catalogue> _queue;
    std::vector<std::pair<std::string, std::shared_ptr<const TextureAtlas>>> _atlases;
    std::map<std::string, std::string_view, std::less<>> _xmlFiles;
    std::map<std::string, std::weak_ptr<const TextureRegion>> _pictures;
};

} // namespace engine
