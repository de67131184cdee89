/*
 * Places objects on the level and takes them off again, with the class's own clean-up running
 * before either the list or the display is left.
 */
#include "source/framework/GameObject.h"

#include <utility>

#include "source/World.h"
#include "source/level/BaseLevel.h"

void GameObject::destroy() {
    if (std::exchange(_destroyed, true))
        return;
    // Leaving the list and the display can drop the other owners, so this reference keeps the
    // object alive to the end.
    const auto self = hold(*this);
    tearDown();
    leaveList();
    removeAndDispose();
}

void GameObject::leaveList() {
    if (const auto leave = std::exchange(_leaveList, nullptr))
        leave();
}

void GameObject::enterLevel(Point at) {
    setPosition(at);
    currentLevel().addChild(hold(*this));
}

void GameObject::enterBattle(Point at) {
    enterLevel(at);
    join(world().allOther, *this);
}
