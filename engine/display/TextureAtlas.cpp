/*
 * Builds a map from names to textures out of a packed picture and its XML description, and answers
 * lookups by exact name or by prefix. The constructor makes one page from the picture and stores a
 * one-piece region on it for each child element, going through `add`. Prefix lookups keep their
 * answers in a second map, which `add` empties.
 */
#include "engine/display/TextureAtlas.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/runtime/AssetPack.h"
#include "engine/runtime/Xml.h"

namespace engine {
namespace {

double number(const XmlElement& element, std::string_view attribute) {
    // Text that does not start with a number reads as 0.
    return std::strtod(element.attribute(attribute).c_str(), nullptr);
}

} // namespace

TextureAtlas::TextureAtlas(const AssetPack& pack, const std::string& name) {
    const XmlElement atlas = parseXml(pack.get(name + "_xml"));
    const auto page = TexturePage::make(pack.get(atlas.attribute("picture")), static_cast<int>(number(atlas, "width")),
                                        static_cast<int>(number(atlas, "height")));
    const double scale = number(atlas, "scale");
    for (const XmlElement& frame : atlas.children) {
        const Rect source{number(frame, "x"), number(frame, "y"), number(frame, "width"), number(frame, "height")};
        // The source stays in the page's pixels, while everything that is displayed is divided by
        // the scale: at scale 2, a frame 100 pixels wide with a left of 10 is drawn 50 wide at 5.
        const Rect target{number(frame, "left") / scale, number(frame, "top") / scale, source.width / scale,
                          source.height / scale};
        const Size size{number(frame, "fullWidth") / scale, number(frame, "fullHeight") / scale};
        const TexturePiece piece{page, source, target, number(frame, "opaque") != 0};
        add(frame.attribute("name"), std::make_shared<TextureRegion>(TextureRegion{size, {piece}}));
    }
}

void TextureAtlas::add(const std::string& name, Texture texture) {
    _textures[name] = std::move(texture);
    // A remembered list might lack the new name or still hold the texture just replaced.
    _framesByPrefix.clear();
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    Texture texture = findTexture(name);
    if (!texture)
        throw std::runtime_error("No picture called " + std::string(name));
    return texture;
}

Texture TextureAtlas::findTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

Frames TextureAtlas::getTextures(std::string_view prefix) const {
    if (const auto known = _framesByPrefix.find(prefix); known != _framesByPrefix.end())
        return known->second;
    auto frames = std::make_shared<std::vector<Texture>>();
    // The map is sorted, so names that share a prefix stand together, and the walk can stop at the
    // first that lacks it.
    for (auto each = _textures.lower_bound(prefix); each != _textures.end() && each->first.starts_with(prefix); ++each)
        frames->push_back(each->second);
    // Thrown before the list is remembered, so a later `add` is not needed to clear an empty
    // answer.
    if (frames->empty())
        throw std::runtime_error("No picture begins with " + std::string(prefix));
    _framesByPrefix.emplace(prefix, frames);
    return frames;
}

} // namespace engine
