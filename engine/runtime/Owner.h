#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Census.h"

namespace engine {

class Binding;

/// Something that listeners, timers and animations belong to. They end when it is released or freed, so their
/// callbacks may capture its `this`; while one runs, an owner that lives in a shared_ptr is held.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Cancels everything bound to this owner, now and from now on.
    void release();
    bool isReleased() const { return _released; }

private:
    friend class Binding;

    std::vector<Binding*> _bindings;
    bool _released = false;
};

/// The shared_ptr that already holds an object. Not for use in the object's constructor.
template <class T>
std::shared_ptr<T> hold(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

/// A tie between an owner and something that will call it later. Either side may end it.
class Binding {
public:
    /// `tally` is the census figure that counts this binding while it is active, if any does.
    explicit Binding(Owner& owner, int Census::*tally = nullptr);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    virtual ~Binding();

    void cancel();
    bool isActive() const { return _owner != nullptr; }
    bool belongsTo(const Owner& owner) const { return _owner == &owner; }

    /// Only for telling the processor what it will read soon.
    const void* ownerAddress() const { return _owner; }
    /// Keeps the owner of an active binding alive for the length of a call.
    std::shared_ptr<Owner> holdOwner() const { return _owner->weak_from_this().lock(); }

private:
    Owner* _owner;
    int Census::*_tally;
};

} // namespace engine
