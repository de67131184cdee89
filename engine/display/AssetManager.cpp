/*
 * Loads queued catalogues of atlases and XML from the asset pack and finds their contents by name.
 * Catalogues wait in the queue until the timer set by loadQueue runs, fills the collections and
 * calls back, so lookups belong after that callback. Single pictures go another way: they come
 * straight from the pack when asked for and are held only weakly.
 */
#include "engine/display/AssetManager.h"

#include <stdexcept>
#include <utility>

#include "engine/runtime/Runtime.h"

namespace engine {

void AssetManager::enqueue(const Catalogue& catalogue) {
    _queue.push_back(catalogue);
}

void AssetManager::loadQueue(Owner& owner, std::function<void()> onLoaded) {
    after(Time::zero(), owner, [this, onLoaded = std::move(onLoaded)] {
        // The queue is emptied before loading starts, so a catalogue that onLoaded enqueues waits
        // for the next loadQueue. After a purge there is nothing to load, but onLoaded is still
        // called.
        for (const Catalogue& catalogue : std::exchange(_queue, {})) {
            for (const std::string& name : catalogue.atlases)
                addTextureAtlas(name, std::make_shared<TextureAtlas>(_pack, name));
            for (const std::string& name : catalogue.xmlFiles)
                _xmlFiles[name] = _pack.get(name);
        }
        onLoaded();
    });
}

void AssetManager::purge() {
    _queue.clear();
    _atlases.clear();
    _xmlFiles.clear();
}

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<const TextureAtlas> atlas) {
    // Atlases keep their loading order and a name may occur twice. Lookups search from the front,
    // so the earlier one wins, whereas a later XML file replaces an earlier one of the same name.
    _atlases.emplace_back(name, std::move(atlas));
}

std::shared_ptr<const TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    for (const auto& [each, atlas] : _atlases) {
        if (each == name)
            return atlas;
    }
    throw std::runtime_error("No atlas called " + std::string(name) + " is loaded");
}

Texture AssetManager::getTexture(std::string_view name) const {
    for (const auto& entry : _atlases) {
        if (Texture texture = entry.second->findTexture(name))
            return texture;
    }
    throw std::runtime_error("No picture called " + std::string(name) + " is loaded");
}

std::string_view AssetManager::getXml(std::string_view name) const {
    const auto found = _xmlFiles.find(name);
    if (found == _xmlFiles.end())
        throw std::runtime_error("No XML called " + std::string(name) + " is loaded");
    return found->second;
}

std::vector<std::string> AssetManager::atlasNames() const {
    std::vector<std::string> names;
    names.reserve(_atlases.size());
    for (const auto& entry : _atlases)
        names.push_back(entry.first);
    return names;
}

Texture AssetManager::getPicture(const std::string& name) {
    // The subscript adds an empty entry for a new name. Locking gives null for that, and also once
    // the last user of the picture has let go; either way it is loaded again.
    Texture texture = _pictures[name].lock();
    if (!texture) {
        texture = TextureAtlas(_pack, name).getTexture(name);
        _pictures[name] = texture;
    }
    return texture;
}

} // namespace engine
