#pragma once

#include <functional>

#include "source/framework/Engine.h"
#include "source/framework/Markers.h"
#include "source/framework/ObjectController.h"

/// Something that takes part in a battle. It is made unplaced, so that it can wait in a pool; its `init` puts it on
/// the level and on a list, and `destroy` takes it off both. It takes no touches.
class GameObject : public Sprite {
public:
    GameObject() { touchable = false; }

    /// One frame, called by the list that the object is on.
    virtual void update() {}

    /// Ends the object's part in the game. It may be called twice, and on an object that was never placed.
    void destroy();
    bool isDestroyed() const { return _destroyed; }

protected:
    /// What a class has to undo besides leaving its list and the display. Runs once, first thing in `destroy`.
    virtual void tearDown() {}

    /// `self` is *this, as the type that the list holds.
    template <class Member, class Self>
    static void join(ObjectController<Member>& list, Self& self) {
        list.add(hold(self));
        static_cast<GameObject&>(self)._leaveList = [&list, &self] { list.remove(self); };
    }

    void leaveList();

    /// Adds the object to the running level at that point.
    void enterLevel(Point at);

    /// Enters the level and joins `allOther`.
    void enterBattle(Point at);

private:
    std::function<void()> _leaveList;
    bool _destroyed = false;
};
