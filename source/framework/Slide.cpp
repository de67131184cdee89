/*
 * Slides an object with a tween and keeps its touches off meanwhile. The touchability to restore
 * travels in the tween's note, which also marks the tween as a slide, so that tweens of other
 * kinds on the object are left running.
 */
#include "source/framework/Slide.h"

#include <cmath>

namespace {

struct SlideNote {
    bool wasTouchable;
};

} // namespace

void slide(DisplayObject& object, Axis axis, double begin, double end, double seconds, Ease easing, AfterSlide then) {
    SlideNote note{object.touchable};
    // An earlier slide has already switched touches off, so the true original value survives only
    // in its note, which is copied before the cancel.
    for (engine::Tween* earlier : engine::Runtime::current().scheduler().tweensOf(object)) {
        if (const auto* earlierNote = std::any_cast<SlideNote>(&earlier->note)) {
            note = *earlierNote;
            earlier->cancel();
        }
    }

    const auto coordinate = axis == Axis::x ? &DisplayObject::x : &DisplayObject::y;
    object.touchable = false;
    object.*coordinate = std::trunc(begin);
    engine::Tween& tween = object.tween(seconds, easing).animate(coordinate, std::trunc(end));
    tween.note = note;
    tween.onComplete(object, [&object, note, then] {
        if (then == AfterSlide::stay)
            object.touchable = note.wasTouchable;
        else if (then == AfterSlide::remove)
            object.removeFromParent();
        else
            object.removeAndDispose();
    });
}
