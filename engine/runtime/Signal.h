#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Owner.h"

namespace engine {

/// An event with at most one listener for each owner, called in the order in which they began to listen.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    /// Does nothing when this owner is listening already.
    void listen(Owner& owner, std::function<void(Args...)> callback) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->isActive(); });
        if (!isHeardBy(owner))
            _listeners.push_back(std::make_shared<Listener>(owner, std::move(callback)));
    }

    void stopListening(const Owner& owner) {
        for (const auto& listener : _listeners) {
            if (listener->belongsTo(owner))
                listener->cancel();
        }
    }

    void clear() {
        for (const auto& listener : _listeners)
            listener->cancel();
        _listeners.clear();
    }

    bool isHeardBy(const Owner& owner) const {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [&owner](const auto& listener) { return listener->belongsTo(owner); });
    }

    bool mayBeHeard() const { return !_listeners.empty(); }

    /// A listener added during the call waits for the next one; one removed during it is not called.
    void emit(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->isActive()) {
                const auto owner = listener->holdOwner();
                listener->callback(args...);
            }
        }
    }

private:
    struct Listener final : Binding {
        Listener(Owner& owner, std::function<void(Args...)> function)
            : Binding(owner, &Census::listeners), callback(std::move(function)) {}

        std::function<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace engine
