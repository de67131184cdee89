/*
 * Plays the opening comic by fading in pictures that are all in place from the start but
 * transparent. The layout table fixes position and stacking, the reading order fixes which one
 * comes next, and the picture's name links the two. The last step marks the comic as played and
 * creates level 1.
 */
#include "source/gui/Komiks.h"

#include "source/World.h"
#include "source/gui/NextButton.h"

namespace {

struct Picture {
    const char* name;
    Point at;
};

/// From the bottom up: the second panel's slanted edge lies over the third.
constexpr std::array<Picture, 11> layout{{
    {"komiks_1_png", {8, 8}},
    {"komiks_3_png", {528, 8}},
    {"komiks_2_png", {348, 8}},
    {"komiks_4_png", {8, 268}},
    {"komiks_5_png", {258, 268}},
    {"say_1_png", {16, 305}},
    {"say_2_png", {527, 282}},
    {"say_3_png", {263, 275}},
    {"say_4_png", {551, 313}},
    {"say_5_png", {267, 310}},
    {"say_6_png", {561, 370}},
}};

// Each name must also stand in the layout, because the picture is looked up among the children by
// it.
constexpr std::array readingOrder{"komiks_1_png", "komiks_2_png", "komiks_3_png", "komiks_4_png",
                                  "say_1_png",    "komiks_5_png", "say_2_png",    "say_3_png",
                                  "say_4_png",    "say_5_png",    "say_6_png"};

} // namespace

void Komiks::init() {
    // Pictures that are still transparent take taps too.
    for (const Picture& picture : layout) {
        const auto image = add<Image>(World::assets().getPicture(picture.name), picture.at);
        image->name = picture.name;
        image->alpha = 0;
    }
    _btnNext = makeNextButton({668, 270});
    _btnNext->visible = false;
    addChild(_btnNext);

    touched.listen(*this, [this](const TouchEvent& event) { touchKomiks(event); });
    // Shows the first panel without a tap. Ten taps bring the other ten pictures, and the eleventh
    // shows the key.
    revealNext();
    world().addChild(hold(*this));
    world().endAlfa();
}

void Komiks::touchKomiks(const TouchEvent& event) {
    if (!event.ended())
        return;
    revealNext();
    if (event.target == _btnNext) {
        playSound("click");
        // A second tap on the key during the fade would otherwise start the change of level twice.
        touched.stopListening(*this);
        // The callback holds the comic itself, so that it still exists when destroy runs.
        world().shadowAndExecProcedut([self = hold(*this)] { self->destroy(); }, false);
    }
}

void Komiks::revealNext() {
    if (_inner < readingOrder.size())
        tweenOtherGui(*getChildByName(readingOrder.at(_inner++)));
    else
        _btnNext->visible = true;
}

void Komiks::tweenOtherGui(DisplayObject& picture) {
    picture.tween(1).fadeTo(1);
}

void Komiks::destroy() {
    removeAndDispose();
    // Recorded before the level is created.
    world().shopDataBase().setParamsFirst("komiksIsPlay", true);
    world().createLevel(1);
}
