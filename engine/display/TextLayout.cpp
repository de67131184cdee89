#include "engine/display/TextLayout.h"

#include <bit>

namespace engine {
namespace {

constexpr double smallestSize = 4;
constexpr double shrinkStep = 0.5;

/// Reads UTF-8. Tabs become blanks, and every kind of line end becomes '\n'.
std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        for (int i = 1; i < length && at < text.size(); ++i)
            character = character << 6 | (text[at++] & 0x3F);
        if (character == '\r' && text.substr(at).starts_with('\n'))
            continue;
        characters += character == '\r' ? U'\n' : character == '\t' ? U' ' : character;
    }
    return characters;
}

/// A text set on one endless line, from which lines of any width can be cut. Lengths are in ems.
class Galley {
public:
    struct Line {
        size_t begin;
        size_t end; ///< Leaves out the blanks at the end.
    };

    Galley(const Font& font, std::string_view text) : _characters(decode(text)), _pens{0} {
        for (size_t i = 0; i < _characters.size(); ++i) {
            const double kerning = i + 1 < _characters.size() ? font.kerning(_characters[i], _characters[i + 1]) : 0;
            _pens.push_back(_pens.back() + font.advance(_characters[i]) + kerning);
        }
    }

    char32_t at(size_t index) const { return _characters[index]; }
    double width(Line line) const { return _pens[line.end] - _pens[line.begin]; }

    /// A word that is wider than `limit` has a line to itself.
    std::vector<Line> wrap(double limit) const {
        std::vector<Line> lines{{0, 0}};
        for (size_t at = 0; at < _characters.size();) {
            if (_characters[at] == ' ') {
                ++at;
            } else if (_characters[at] == '\n') {
                ++at;
                lines.push_back({at, at});
            } else {
                const size_t wordEnd = std::min(_characters.find_first_of(U" \n", at), _characters.size());
                Line& line = lines.back();
                if (line.end > line.begin && width({line.begin, wordEnd}) > limit)
                    lines.push_back({at, wordEnd});
                else
                    line.end = wordEnd;
                at = wordEnd;
            }
        }
        return lines;
    }

private:
    std::u32string _characters;
    std::vector<double> _pens;
};

/// The share of the spare room that lies before the text.
template <class Align>
double shareBefore(Align align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace

TextLayout layOutText(const TextField& field) {
    const TextStyle& style = field.style;
    const Size box = field.boxSize;
    TextLayout layout{.font = &findFont(style.font), .size = style.size};
    const Galley galley(*layout.font, field.text);
    const double lineHeight = layout.font->lineHeight();

    std::vector<Galley::Line> lines;
    for (;; layout.size -= shrinkStep) {
        lines = galley.wrap(box.width / layout.size);
        layout.lines = static_cast<int>(lines.size());
        layout.bounds = {0, 0, 0, layout.lines * lineHeight * layout.size};
        for (const Galley::Line& line : lines)
            layout.bounds.width = std::max(layout.bounds.width, galley.width(line) * layout.size);
        // The room that a line leaves above and below its letters may lie outside the box.
        const double lettersHeight = layout.bounds.height - (lineHeight - 1) * layout.size;
        layout.fits = layout.bounds.width <= box.width && lettersHeight <= box.height;
        if (layout.fits || !style.shrinkToFit || layout.size <= smallestSize)
            break;
    }
    layout.bounds.x = (box.width - layout.bounds.width) * shareBefore(style.hAlign);
    layout.bounds.y = (box.height - layout.bounds.height) * shareBefore(style.vAlign);

    double top = layout.bounds.y;
    for (const Galley::Line& line : lines) {
        const double left = (box.width - galley.width(line) * layout.size) * shareBefore(style.hAlign);
        for (size_t i = line.begin; i < line.end; ++i) {
            if (galley.at(i) != ' ')
                layout.glyphs.push_back({galley.at(i), {left + galley.width({line.begin, i}) * layout.size, top}});
        }
        top += lineHeight * layout.size;
    }
    return layout;
}

} // namespace engine
