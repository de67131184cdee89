#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

struct TextStyle {
    std::string font; ///< The name of a registered font; empty for the default one.
    double size = 12;
    Color color = 0x000000;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    bool shrinkToFit = false;

    bool operator==(const TextStyle&) const = default;
};

/// Text in a box. Lines break at '\n' and between words.
class TextField : public DisplayObject {
public:
    /// `box` gives the place and the size.
    TextField(Rect box, std::string content, TextStyle textStyle)
        : text(std::move(content)), style(std::move(textStyle)), boxSize{box.width, box.height} {
        setPosition({box.x, box.y});
    }

    std::string text;
    TextStyle style;
    Size boxSize;

    Rect localBounds() const override { return {0, 0, boxSize.width, boxSize.height}; }
    void paintWith(Painter& painter) const override { painter.paint(*this); }
};

} // namespace engine
