#pragma once

#include <functional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

/// A display object that holds others, drawn from the first to the last. It has no area of its own.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Puts the child on top, taking it from wherever it was.
    virtual void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, size_t index);

    /// Makes a child, adds it and returns it.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing when the object is not a child.
    virtual void removeChild(DisplayObject& child);
    void removeChildren();

    std::span<const std::shared_ptr<DisplayObject>> children() const override { return _children; }
    size_t getChildIndex(const DisplayObject& child) const;

    /// The lowest direct child of that name, or null.
    template <class T = DisplayObject>
    std::shared_ptr<T> getChildByName(std::string_view childName) const {
        for (const auto& child : _children) {
            if (child->name == childName)
                return std::dynamic_pointer_cast<T>(child);
        }
        return nullptr;
    }

    /// A stable sort; `compare` gives a negative number when the first is to be drawn first.
    void sortChildren(const std::function<int(const DisplayObject&, const DisplayObject&)>& compare);

    Rect localBounds() const override;
    void dispose() override;

protected:
    DisplayObject* hitTestInside(Point local) override;

private:
    friend class DisplayObject;

    void detach(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> _children;
};

} // namespace engine
