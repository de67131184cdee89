#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/display/Easing.h"
#include "engine/display/Filter.h"
#include "engine/display/Geometry.h"
#include "engine/display/Touch.h"
#include "engine/runtime/Signal.h"

namespace engine {

class Image;
class Sprite;
class TextField;
class Tween;

/// Draws the two kinds of object that show something of their own.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(const Image& image) = 0;
    virtual void paint(const TextField& field) = 0;
};

class DisplayObject;

/// An event that the runtime sends to every object on the stage. The objects that have listened to one are kept apart,
/// so that sending it needs no walk through the whole tree. The base is private, so that no one can listen past that
/// list through a plain Signal.
class BroadcastSignal : private Signal<> {
public:
    explicit BroadcastSignal(DisplayObject& object) : _object(object) {}

    void listen(Owner& owner, std::function<void()> callback);
    using Signal<>::clear;
    using Signal<>::emit;
    using Signal<>::isHeardBy;
    using Signal<>::mayBeHeard;
    using Signal<>::stopListening;

    /// Those that may be listening to either event, in no order. An object leaves when it is destroyed.
    static std::vector<DisplayObject*>& listeningObjects();

private:
    DisplayObject& _object;
};

/// A node of the display tree. It always lives in a shared_ptr.
class DisplayObject : public Owner {
public:
    DisplayObject() { ++census.displayObjects; }
    ~DisplayObject() override;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< In radians, clockwise.
    double alpha = 1;
    Point pivot; ///< The point of the object that lies at (x, y), and that it turns and scales about.
    bool visible = true;
    bool touchable = true;                ///< When false, the children take no touches either.
    std::shared_ptr<const Filter> filter; ///< Applies to the children too.

    /// Touches on this object and on those inside it.
    Signal<const TouchEvent&> touched;
    /// These two reach every object on the stage, parents first.
    BroadcastSignal enterFrame{*this};
    BroadcastSignal keyPressed{*this};

    Point position() const { return {x, y}; }
    void setPosition(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Puts the pivot at a share of the object's width and height: the centre unless told otherwise.
    void alignPivot(double across = 0.5, double down = 0.5);

    /// The size as scaled; rotation plays no part.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    /// In the object's own coordinates.
    virtual Rect localBounds() const = 0;
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }
    /// From the object's coordinates to its parent's, and to the stage's.
    Matrix transform() const;
    Matrix stageTransform() const;

    Sprite* parent() const { return _parent; }
    virtual std::span<const std::shared_ptr<DisplayObject>> children() const { return {}; }
    /// The parent lets go of the object, which is freed unless someone else holds it.
    void removeFromParent();

    /// The topmost visible, touchable object under a point in the parent's coordinates.
    DisplayObject* hitTest(Point point);

    /// Starts a tween of this object on the scheduler.
    Tween& tween(double seconds, Ease easing = Ease::linear);
    /// Drops this object's tweens without completing them.
    void stopTweens();

    void removeEventListeners();
    /// Ends the listeners, timers and animations of this object and of all inside it, and lets go of its children.
    /// It may be called twice.
    virtual void dispose();
    void removeAndDispose();

    virtual void paintWith(Painter& /*painter*/) const {}

protected:
    virtual DisplayObject* hitTestInside(Point local);

private:
    friend class Sprite;
    friend class TouchRouter;

    /// Tells the object of a finger on it, or, with no touch, that the finger has left.
    virtual void feel(const Touch* /*touch*/) {}

    Sprite* _parent = nullptr; ///< The parent clears this when it lets go.
};

} // namespace engine
