/*
 * Gives the nodes of the display tree their geometry, hit testing, tweens and cleanup. Position,
 * scale, rotation and pivot become one matrix, which is chained through the parents to reach the
 * stage and undone to bring a touched point into an object's own coordinates. Objects that listen
 * to a broadcast share one list of plain pointers, so the destructor has to take them out of it.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"

namespace engine {

void BroadcastSignal::listen(Owner& owner, std::function<void()> callback) {
    Signal<>::listen(owner, std::move(callback));
    // An object is listed once, however many callbacks it has on either of its broadcast signals.
    // Clearing a signal does not take it out, so a listed object may have nothing left to call.
    std::vector<DisplayObject*>& listening = listeningObjects();
    if (std::find(listening.begin(), listening.end(), &_object) == listening.end())
        listening.push_back(&_object);
}

std::vector<DisplayObject*>& BroadcastSignal::listeningObjects() {
    static std::vector<DisplayObject*> listening;
    return listening;
}

DisplayObject::~DisplayObject() {
    std::erase(BroadcastSignal::listeningObjects(), this);
    --census.displayObjects;
}

void DisplayObject::setPosition(Point point) {
    x = point.x;
    y = point.y;
}

void DisplayObject::alignPivot(double across, double down) {
    const Rect bounds = localBounds();
    // With bounds that start at x = 10 and are 80 wide, the default share of 0.5 puts the pivot at
    // 10 + 80 * 0.5 = 50.
    pivot = {bounds.x + bounds.width * across, bounds.y + bounds.height * down};
}

double DisplayObject::width() const {
    return localBounds().width * std::abs(scaleX);
}

double DisplayObject::height() const {
    return localBounds().height * std::abs(scaleY);
}

void DisplayObject::setWidth(double width) {
    // An object without a width of its own keeps its scale, as there is nothing to divide by. One
    // that is 50 wide gets a scale of 2 for a width of 100, and a mirrored object loses its
    // mirroring.
    if (const double own = localBounds().width; own > 0)
        scaleX = width / own;
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        scaleY = height / own;
}

Matrix DisplayObject::transform() const {
    Matrix matrix{.a = scaleX, .d = scaleY};
    if (rotation != 0) {
        const double cosine = std::cos(rotation);
        const double sine = std::sin(rotation);
        matrix = {scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine};
    }
    // The shift makes the pivot land on (x, y). With pivot (50, 20), scale 2 and position (100,
    // 100), the pivot first goes to (100, 40), so the translation is (0, 60).
    const Point shift = matrix.apply(pivot);
    matrix.tx = x - shift.x;
    matrix.ty = y - shift.y;
    return matrix;
}

Matrix DisplayObject::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->detach(*this);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    if (!visible || !touchable)
        return nullptr;
    // The point arrives in the parent's coordinates. If undoing the transform gives no point, the
    // object is not hit.
    const auto local = transform().undo(point);
    return local ? hitTestInside(*local) : nullptr;
}

DisplayObject* DisplayObject::hitTestInside(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

Tween& DisplayObject::tween(double seconds, Ease easing) {
    auto tween = std::make_shared<Tween>(*this, seconds, easing);
    Runtime::current().scheduler().add(tween);
    // The local pointer ends here, so the reference is good only as long as the scheduler holds
    // the tween.
    return *tween;
}

void DisplayObject::stopTweens() {
    for (Tween* tween : Runtime::current().scheduler().tweensOf(*this))
        tween->cancel();
}

void DisplayObject::removeEventListeners() {
    touched.clear();
    enterFrame.clear();
    keyPressed.clear();
}

void DisplayObject::dispose() {
    release();
    removeEventListeners();
}

void DisplayObject::removeAndDispose() {
    // Disposal comes first because the parent may hold the last reference, and removal then frees
    // this object. Nothing here may touch it afterwards.
    dispose();
    removeFromParent();
}

const std::string& TouchEvent::targetName() const {
    return target->name;
}

std::string TouchEvent::parentName() const {
    return target->parent() ? target->parent()->name : "";
}

} // namespace engine
