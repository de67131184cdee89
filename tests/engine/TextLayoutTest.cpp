/*
 * Lays out short texts in the built-in battle font and checks line breaks, alignment, kerning and
 * shrinking. lay() uses the fixture's current style, so a test changes the style before calling
 * it, and lines() turns the glyphs back into a string that can be compared.
 */
#include <gtest/gtest.h>

#include "device/native/BuiltInAssets.h"
#include "engine/display/TextLayout.h"

namespace engine {
namespace {

class TextLayouts : public testing::Test {
protected:
    TextLayouts() { registerVectorFont(device::builtInAssets(), "battle", "font_battle"); }

    TextLayout lay(const std::string& text, Size box) const {
        return layOutText(TextField({0, 0, box.width, box.height}, text, style));
    }

    /// The characters, with a bar where a new line begins.
    static std::u32string lines(const TextLayout& layout) {
        std::u32string text;
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            if (i > 0 && layout.glyphs[i].pen.y > layout.glyphs[i - 1].pen.y)
                text += '|';
            text += layout.glyphs[i].character;
        }
        return text;
    }

    TextStyle style{.font = "battle", .size = 20};
};

TEST_F(TextLayouts, BreakBetweenWordsAndAtLineEndsAndDropNothing) {
    // Blanks leave no glyph, and the carriage return with its newline makes one break, not two.
    EXPECT_EQ(lines(lay("aa bb cc  dd\r\n\u00e9\u2014", {60, 200})), U"aabb|ccdd|\u00e9\u2014");
    const TextLayout cramped = lay("a 1234567890 b", {30, 5});
    // A word wider than the box stays whole on a line of its own, and fits reports the overflow.
    EXPECT_EQ(lines(cramped), U"a|1234567890|b");
    EXPECT_FALSE(cramped.fits);
}

TEST_F(TextLayouts, AlignWithoutCountingTrailingBlanksAndKern) {
    const Rect centred = lay("Hold  ", {200, 100}).bounds;
    EXPECT_DOUBLE_EQ(centred.centre().x, 100);
    EXPECT_DOUBLE_EQ(centred.centre().y, 50);
    style.hAlign = HAlign::right;
    style.vAlign = VAlign::top;
    const TextLayout cornered = lay("Hold", {200, 100});
    // This width was measured with two trailing blanks, so the match also shows that they add
    // nothing.
    EXPECT_EQ(cornered.glyphs[0].pen, (Point{200 - centred.width, 0}));
    EXPECT_LT(lay("AV", {99, 99}).bounds.width, lay("A", {99, 99}).bounds.width + lay("V", {99, 99}).bounds.width);
}

TEST_F(TextLayouts, ShrinkOnlyAsFarAsNeeded) {
    style.shrinkToFit = true;
    EXPECT_EQ(lay("Short", {100, 21}).size, 20);
    for (const char* text : {"Unbreakablelongword", "several words that need a second line"}) {
        const TextLayout shrunk = lay(text, {100, 30});
        EXPECT_TRUE(shrunk.fits);
        const TextStyle larger{.font = "battle", .size = shrunk.size + 1};
        // One unit larger, and without shrinking, the text must overflow; otherwise it was shrunk
        // too far.
        EXPECT_FALSE(layOutText(TextField({0, 0, 100, 30}, text, larger)).fits);
    }
}

} // namespace
} // namespace engine
