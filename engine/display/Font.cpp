/*
 * Keeps the program's fonts by name and gives vector outlines and bitmap atlases one interface.
 * The register functions fill a shared map, and findFont looks names up in it. Entries are neither
 * replaced nor removed, so the references that findFont returns stay good while the map exists.
 */
#include "engine/display/Font.h"

#include <map>
#include <stdexcept>

#include "engine/display/TextureAtlas.h"
#include "engine/display/Typeface.h"
#include "engine/runtime/AssetPack.h"

namespace engine {
namespace {

class VectorFont final : public Font {
public:
    explicit VectorFont(std::string_view file) : _typeface(file) {}

    double lineHeight() const override { return _typeface.lineHeight(); }
    double advance(char32_t character) const override { return _typeface.advance(character); }
    double kerning(char32_t left, char32_t right) const override { return _typeface.kerning(left, right); }
    const Typeface* typeface() const override { return &_typeface; }

private:
    Typeface _typeface;
};

/// An atlas whose unit is the em. Each frame is named by its character's code, and is as wide as the character's
/// advance and as high as a line.
class BitmapFont final : public Font {
public:
    // Holds on to the textures themselves, so the atlas may be a temporary. A frame name that
    // std::stoi cannot read as a number makes this throw.
    explicit BitmapFont(const TextureAtlas& atlas) {
        for (const auto& [code, texture] : atlas.textures())
            _pictures[std::stoi(code)] = texture;
    }

    // Every frame is a line high, so the blank's will do.
    double lineHeight() const override { return picture(' ')->size.height; }
    double advance(char32_t character) const override { return picture(character)->size.width; }

    Texture picture(char32_t character) const override {
        const auto found = _pictures.find(character);
        // Characters without a picture show as a question mark, and advance measures that same
        // picture. An atlas that lacks '?' too makes at() throw.
        return found == _pictures.end() ? _pictures.at('?') : found->second;
    }

private:
    std::map<char32_t, Texture> _pictures;
};

std::map<std::string, std::shared_ptr<const Font>> fonts;

} // namespace

void registerVectorFont(const AssetPack& pack, const std::string& name, const std::string& asset) {
    // A name already taken, even by a bitmap font, also leaves the default font alone.
    if (fonts.contains(name))
        return;
    const auto font = std::make_shared<VectorFont>(pack.get(asset));
    fonts.emplace(name, font);
    // Does nothing once there is a default. Bitmap fonts have no such step, so registering one
    // under its own name does not provide a default.
    fonts.try_emplace("", font);
}

void registerBitmapFont(const AssetPack& pack, const std::string& name) {
    if (!fonts.contains(name))
        fonts.emplace(name, std::make_shared<BitmapFont>(TextureAtlas(pack, name)));
}

const Font& findFont(const std::string& name) {
    const auto found = fonts.find(name);
    if (found == fonts.end())
        throw std::runtime_error("No font called " + name);
    return *found->second;
}

} // namespace engine
