/*
 * Owner and binding point at each other, and whichever ends first undoes both links.
 */
#include "engine/runtime/Owner.h"

namespace engine {

Owner::~Owner() {
    release();
}

void Owner::release() {
    _released = true;
    // Each cancel removes its binding from the list, which is what ends the loop.
    while (!_bindings.empty())
        _bindings.back()->cancel();
}

Binding::Binding(Owner& owner, int Census::*tally) : _owner(owner.isReleased() ? nullptr : &owner), _tally(tally) {
    if (!_owner)
        return;
    _owner->_bindings.push_back(this);
    if (_tally)
        ++(census.*_tally);
}

Binding::~Binding() {
    cancel();
}

void Binding::cancel() {
    if (!_owner)
        return;
    std::erase(_owner->_bindings, this);
    // Makes a second cancel, such as the destructor's, leave the tally alone.
    _owner = nullptr;
    if (_tally)
        --(census.*_tally);
}

} // namespace engine
