/*
 * Draws small scenes on an offscreen display and checks single pixels, pixel counts, draw calls
 * and texture memory. The tests put squares and text on the stage, shoot draws it and reads the
 * picture back, and alike compares colours. The display is optional so that a test can replace it
 * while the stage stays.
 */
#include <numbers>

#include <qoi.h>

#include "EngineTest.h"
#include "device/offscreen/OffscreenDisplay.h"
#include "engine/display/Image.h"

namespace engine {
namespace {

constexpr Color red = 0xFF0000;
constexpr Color green = 0x00FF00;
constexpr Color blue = 0x0000FF;
constexpr Color white = 0xFFFFFF;

bool alike(Color first, Color second) {
    // Compares red, green and blue apart and allows 3 steps in each, so 0x7F and 0x80 from
    // rounding a half count as equal.
    const auto apart = [=](int shift) { return std::abs(int(first >> shift & 0xFF) - int(second >> shift & 0xFF)); };
    return std::max({apart(16), apart(8), apart(0)}) <= 3;
}

/// The screen has the stage's size, so a unit is a pixel.
class Rendering : public EngineTest {
protected:
    Rendering() {
        registerVectorFont(headless.assets(), "battle", "font_battle");
        registerBitmapFont(headless.assets(), "20pxYellow");
    }

    /// A square of one colour, on a page of its own.
    Texture square(Color color, double side) {
        const uint8_t pixel[] = {uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), 0xFF};
        const qoi_desc format{1, 1, 4, QOI_SRGB};
        int length = 0;
        const auto& bytes = _encoded.emplace_back(static_cast<char*>(qoi_encode(pixel, &format, &length)), &std::free);
        const auto page = TexturePage::make({bytes.get(), static_cast<size_t>(length)}, 1, 1);
        // The page's single pixel is stretched over the whole side, so a large square takes no
        // more texture memory than a small one.
        return std::make_shared<TextureRegion>(
            TextureRegion{{side, side}, {{page, {0, 0, 1, 1}, {0, 0, side, side}, true}}});
    }

    device::Screenshot shoot() {
        display->draw(stage, runtime.stageSize());
        return display->capture();
    }

    int countPixels(Color color) {
        const device::Screenshot shot = shoot();
        int count = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 300; ++x)
                count += alike(shot.at(x, y), color);
        }
        return count;
    }

    std::optional<device::OffscreenDisplay> display{PixelSize{740, 460}};

private:
    std::vector<std::unique_ptr<char, decltype(&std::free)>> _encoded;
};

TEST_F(Rendering, AppliesTransformsOpacityTintAndFiltersDownTheTree) {
    stage.add<Image>(square(blue, 740));
    const auto faded = stage.add<Sprite>();
    faded->alpha = 0.5;
    faded->add<Image>(square(white, 200))->color = red;
    // Turned by half a circle about its corner, the square covers 280 to 300 across and 0 to 20
    // down; that is why 290 is green and 310 blue.
    stage.add<Image>(square(green, 20), Point{300, 20})->rotation = std::numbers::pi;
    stage.add<Image>(square(green, 20), Point{320, 0})->visible = false;

    const auto grey = stage.add<Sprite>();
    grey->filter = makeFilter(ColorMatrix().adjustSaturation(-1));
    grey->add<Image>(square(red, 20), Point{400, 0});
    // Its own filter comes first and turns red to green, then the parent's makes it grey: 0.587 of
    // 255 is 150, or 0x96. The plain red square gives 0.299 of 255, or 0x4C.
    grey->add<Image>(square(red, 20), Point{440, 0})->filter = makeFilter(ColorMatrix().adjustHue(2.0F / 3));
    const auto flashing = stage.add<Image>(square(0, 20), Point{480, 0});
    flashing->filter = makeFilter(ColorMatrix().adjustBrightness(1));
    // Black is brightened to white before the opacity counts, so half of it over blue gives
    // 0x7F7FFF.
    flashing->alpha = 0.5;
    stage.add<Image>(square(green, 40), Point{600, 0})->filter = makeFilter(Glow{red});

    const device::Screenshot shot = shoot();
    const std::pair<int, Color> expected[] = {{100, 0x7F0080}, {290, green},    {310, blue},
                                              {330, blue},     {410, 0x4C4C4C}, {450, 0x969696},
                                              {490, 0x7F7FFF}, {620, green},    {650, blue}};
    for (const auto& [x, color] : expected)
        EXPECT_PRED2(alike, shot.at(x, 10), color) << "at " << x;
    // Just past the green square's edge at 640 the glow is still strong; at 650 it has gone.
    EXPECT_GT(shot.at(641, 20) >> 16, 0x80U);
}

TEST_F(Rendering, MergesDrawCallsOnlyWhereThePictureStaysTheSame) {
    const Color colors[] = {red, green, blue, white};
    const Texture textures[] = {square(red, 20), square(green, 20), square(blue, 20), square(white, 20)};
    for (int i = 0; i < 24; ++i)
        stage.add<Image>(textures[i % 4], Point{30.0 * i, 0});
    stage.children()[4]->filter = makeFilter(ColorMatrix().adjustBrightness(1));
    const device::Screenshot apart = shoot();
    EXPECT_EQ(apart.at(125, 10), white);
    EXPECT_EQ(apart.at(245, 10), red);
    // The 24 squares on four pages take one call for each page, though one square has a filter, as
    // nothing overlaps.
    EXPECT_EQ(display->renderer().drawCalls(), 4);

    stage.children()[4]->filter = nullptr;
    for (int i = 0; i < 24; ++i)
        stage.children()[i]->x = 10 * i;
    const device::Screenshot overlapping = shoot();
    // Squares of 20 now stand 10 apart, so from the second on this pixel lies in two of them and
    // the later one must win.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(overlapping.at(10 * i + 5, 10), colors[i % 4]) << i;
}

TEST_F(Rendering, UploadsPagesBeforeTheyShowAndFreesThemWhenTheyGo) {
    shoot();
    const size_t before = display->renderer().textureBytes();
    Texture waiting = square(red, 10);
    shoot();
    // One pixel of four bytes, uploaded although no image on the stage uses it.
    EXPECT_EQ(display->renderer().textureBytes(), before + 4);
    waiting.reset();
    shoot();
    EXPECT_EQ(display->renderer().textureBytes(), before);
}

TEST_F(Rendering, OutlinesLightTextAndFollowsChangesToAField) {
    constexpr Color outline = 0x1D1220;
    stage.add<Image>(square(blue, 300));
    const auto field = stage.add<TextField>(Rect{0, 0, 300, 100}, "10", TextStyle{"battle", 50, white});
    const int twoDigits = countPixels(white);
    EXPECT_GT(twoDigits, 300);
    EXPECT_GT(countPixels(outline), 200);
    field->text = "1010";
    EXPECT_NEAR(countPixels(white), 2 * twoDigits, 0.2 * twoDigits);

    field->style.color = 0x402000;
    EXPECT_GT(countPixels(0x402000), 600);
    EXPECT_LT(countPixels(outline), 10);
    field->style = {"20pxYellow", 50, 0xFFCC00};
    EXPECT_GT(countPixels(0xFFCC00), 600);
    EXPECT_GT(countPixels(0x1D0E00), 400);
}

TEST_F(Rendering, ThePictureSurvivesAFloodOfGlyphsAndANewContext) {
    stage.add<Image>(square(blue, 300));
    const auto field = stage.add<TextField>(Rect{0, 0, 700, 400}, "Hold the line", TextStyle{"battle", 30, red});
    const auto first = shoot().rgba;
    const size_t bytes = display->renderer().textureBytes();
    // Walks through a hundred sizes of glyphs without drawing them; the check below lets the
    // texture memory grow by at most 8 MiB.
    for (field->style.size = 200; field->style.size < 300; ++field->style.size)
        display->renderer().prepare(stage, runtime.stageSize(), display->size());
    field->style.size = 30;
    EXPECT_TRUE(shoot().rgba == first);
    EXPECT_LE(display->renderer().textureBytes(), bytes + (8 << 20));

    // The old display goes with all it had uploaded, so the new one has to build its textures
    // afresh.
    display.emplace(PixelSize{740, 460});
    EXPECT_TRUE(shoot().rgba == first);
}

} // namespace
} // namespace engine
