#pragma once

#include <vector>

#include "engine/display/Font.h"
#include "engine/display/TextField.h"

namespace engine {

/// Where each character of a text field goes. No text is ever dropped: what does not fit sticks out of the box.
struct TextLayout {
    struct Glyph {
        char32_t character;
        Point pen; ///< At the top of its line, in the field's coordinates.
    };

    const Font* font = nullptr;
    double size = 0;           ///< The style's size, or less when the text was shrunk to fit.
    std::vector<Glyph> glyphs; ///< Without the blanks.
    int lines = 0;
    Rect bounds;
    /// Whether it stays in the box. A single line may be a little higher than its box.
    bool fits = true;
};

TextLayout layOutText(const TextField& field);

} // namespace engine
