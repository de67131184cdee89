#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace engine {

// The browser build's standard library has no range algorithms. `key` is a function or a pointer to a member.

/// The first item whose key is `wanted`, or the end.
template <class Items, class Value, class Key>
auto findBy(Items& items, const Value& wanted, Key key) {
    return std::find_if(std::begin(items), std::end(items),
                        [&](const auto& item) { return std::invoke(key, item) == wanted; });
}

/// The first of the items with the least key, or the end when there are none.
template <class Items, class Key>
auto leastBy(Items& items, Key key) {
    return std::min_element(std::begin(items), std::end(items), [&key](const auto& first, const auto& second) {
        return std::invoke(key, first) < std::invoke(key, second);
    });
}

} // namespace engine
