#pragma once

#include <memory>
#include <string>

#include "engine/display/Texture.h"

namespace engine {

class AssetPack;
class Typeface;

/// What text is set in. Lengths are in ems.
class Font {
public:
    virtual ~Font() = default;

    virtual double lineHeight() const = 0;
    virtual double advance(char32_t character) const = 0;
    virtual double kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }

    /// The shapes of a vector font; null for a bitmap font.
    virtual const Typeface* typeface() const { return nullptr; }
    /// A bitmap font's picture of a character, with the pen at the top of the line; null for a vector font.
    virtual Texture picture(char32_t /*character*/) const { return nullptr; }
};

/// Makes the TrueType or OpenType file `asset` available to text fields as `name`. The first one is the default font.
void registerVectorFont(const AssetPack& pack, const std::string& name, const std::string& asset);

/// Makes the picture `name` with the description `name`_xml available to text fields as `name`.
void registerBitmapFont(const AssetPack& pack, const std::string& name);

/// The default font for an empty name. A font stays as first registered for as long as the program runs. Throws when
/// there is none of that name.
const Font& findFont(const std::string& name);

} // namespace engine
