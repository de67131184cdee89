#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Device.h"

namespace engine {

using Json = nlohmann::json;

/// Named JSON objects that outlast the program. The game changes them in place and never asks for a write.
class Stores {
public:
    /// Says what is wrong with a store's content, or gives an empty text.
    using Check = std::function<std::string(const Json&)>;

    explicit Stores(Storage& storage);
    ~Stores();

    /// The store's object, which lives as long as this does. A damaged file is set aside, and the store goes on from
    /// its last good copy or else empty.
    Json& open(const std::string& name, const Check& check);

    /// Writes every store that differs from its file. A write that fails is tried again by the next call.
    void writeChanged();

private:
    struct Store;

    Storage& _storage;
    std::map<std::string, std::unique_ptr<Store>> _stores;
};

} // namespace engine
