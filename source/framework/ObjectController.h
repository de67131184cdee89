#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/runtime/Prefetch.h"

/// A list of live objects that have `update` and `destroy`.
template <class Member>
class ObjectController {
public:
    /// Oldest first.
    const std::vector<std::shared_ptr<Member>>& objects() const { return _objects; }

    void add(std::shared_ptr<Member> member) { _objects.push_back(std::move(member)); }

    void remove(const Member& member) {
        const auto isIt = [&member](const auto& each) { return each.get() == &member; };
        if (const auto found = std::find_if(_objects.begin(), _objects.end(), isIt); found != _objects.end())
            _objects.erase(found);
    }

    /// Walks the live list from last to first, so members may leave during the walk; new ones wait for the next.
    void update() {
        for (size_t position = _objects.size(); position-- > 0;) {
            if (position >= _objects.size())
                continue;
            if (position >= engine::prefetchAhead)
                engine::prefetch(_objects[position - engine::prefetchAhead].get());
            const auto member = _objects[position];
            member->update();
        }
    }

    void clear() {
        while (!_objects.empty()) {
            const auto member = _objects.front();
            member->destroy();
            if (!_objects.empty() && _objects.front() == member)
                _objects.erase(_objects.begin());
        }
    }

private:
    std::vector<std::shared_ptr<Member>> _objects;
};
