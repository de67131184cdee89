/*
 * Keeps an ordered list of shared children, each with a plain pointer back to its parent. Adding
 * and removing change both sides together, so a child's parent is the sprite whose list holds it.
 * Drawing order is list order, so hit testing walks it backwards.
 */
#include "engine/display/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Prefetch.h"

namespace engine {

Sprite::~Sprite() {
    // Children may be held elsewhere and outlive the sprite, so their parent pointers must be
    // cleared.
    removeChildren();
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), _children.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, size_t index) {
    child->removeFromParent();
    child->_parent = this;
    // The index is clamped after the child has left its old place. In A, B, C, addChild(A) passes
    // 3, which becomes 2 and gives B, C, A.
    _children.insert(_children.begin() + static_cast<ptrdiff_t>(std::min(index, _children.size())), std::move(child));
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent == this)
        detach(child);
}

void Sprite::detach(DisplayObject& child) {
    // The child must be in the list, which removeChild makes sure of by its parent; otherwise this
    // would be the end iterator.
    const auto place = _children.begin() + static_cast<ptrdiff_t>(getChildIndex(child));
    const auto leaving = std::move(*place); // If this frees the child, it does so once the list is whole again.
    _children.erase(place);
    leaving->_parent = nullptr;
}

void Sprite::removeChildren() {
    // The list is already empty when children are freed, at the end of the loop.
    for (const auto& child : std::exchange(_children, {}))
        child->_parent = nullptr;
}

// Gives the number of children when the object is not among them.
size_t Sprite::getChildIndex(const DisplayObject& child) const {
    const auto isIt = [&child](const auto& each) { return each.get() == &child; };
    return std::find_if(_children.begin(), _children.end(), isIt) - _children.begin();
}

void Sprite::sortChildren(const std::function<int(const DisplayObject&, const DisplayObject&)>& compare) {
    std::stable_sort(_children.begin(), _children.end(),
                     [&compare](const auto& first, const auto& second) { return compare(*first, *second) < 0; });
}

Rect Sprite::localBounds() const {
    // Starts out empty instead of as a zero rectangle, which would draw the origin in: a lone
    // child at (50, 50) must not give bounds from (0, 0).
    std::optional<Rect> bounds;
    for (const auto& child : _children) {
        const Rect each = child->transform().apply(child->localBounds());
        bounds = bounds ? bounds->united(each) : each;
    }
    return bounds.value_or(Rect{});
}

void Sprite::dispose() {
    DisplayObject::dispose();
    // The copy keeps the children alive once detached, and whatever their dispose does to the tree
    // cannot disturb the loop.
    const auto children = _children;
    removeChildren();
    for (const auto& child : children)
        child->dispose();
}

DisplayObject* Sprite::hitTestInside(Point local) {
    for (size_t i = _children.size(); i-- > 0;) {
        // The indices are unsigned, so the test comes before the subtraction.
        if (i >= prefetchAhead)
            prefetch(_children[i - prefetchAhead].get());
        if (DisplayObject* hit = _children[i]->hitTest(local))
            return hit;
    }
    return nullptr;
}

} // namespace engine
