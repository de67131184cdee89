#include "engine/runtime/Stores.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

/// Copying and comparing JSON recurses, and no store nests anywhere near this deep.
constexpr int deepestNesting = 16;

std::string fileOf(const std::string& name) {
    return name + ".json";
}

std::string lastGoodCopyOf(const std::string& name) {
    return name + ".json.bak";
}

/// Reads `text` into `data` if it is sound, and otherwise says why it is not.
std::string parse(const std::string& text, const Stores::Check& check, Json& data) {
    bool tooDeep = false;
    const auto limitNesting = [&tooDeep](int depth, Json::parse_event_t, const Json&) {
        tooDeep = tooDeep || depth > deepestNesting;
        return !tooDeep;
    };
    Json parsed = Json::parse(text, limitNesting, false);
    if (tooDeep || !parsed.is_object())
        return "it is not a whole JSON object";
    std::string fault = check(parsed);
    if (fault.empty())
        data = std::move(parsed);
    return fault;
}

std::string asideName(const std::string& file, int number) {
    return file + ".damaged-" + std::to_string(number);
}

/// Moves the file to a name that is not taken, and gives that name.
std::optional<std::string> setAside(Storage& storage, const std::string& file) {
    // In a folder that cannot be searched, every name seems to be taken.
    constexpr int mostNames = 200;
    for (int number = 1; number <= mostNames; ++number) {
        const std::string name = asideName(file, number);
        if (!storage.read(name))
            return storage.rename(file, name) ? std::optional(name) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

struct Stores::Store {
    Json data = Json::object();
    Json written = Json::object();
    bool damagedFileInPlace = false; ///< It could not be set aside yet, and must not be written over.
    bool failing = false;
};

Stores::Stores(Storage& storage) : _storage(storage) {}

Stores::~Stores() = default;

Json& Stores::open(const std::string& name, const Check& check) {
    auto& store = _stores[name];
    if (store)
        return store->data;
    store = std::make_unique<Store>();

    const std::string file = fileOf(name);
    const auto text = _storage.read(file);
    const auto recover = [&] {
        const auto copy = _storage.read(lastGoodCopyOf(name));
        return copy && parse(*copy, check, store->data).empty();
    };
    if (!text) {
        // An earlier run may have set the file aside and then been unable to write its replacement.
        if (_storage.read(asideName(file, 1)))
            recover();
        return store->data;
    }
    const std::string fault = parse(*text, check, store->data);
    if (fault.empty()) {
        store->written = store->data;
        return store->data;
    }

    const bool recovered = recover();
    const auto aside = setAside(_storage, file);
    store->damagedFileInPlace = !aside;
    logWarning(file + " is damaged (" + fault + "): " + (aside ? "kept as " + *aside : "left as it is") +
               ", going on " + (recovered ? "from the last good copy" : "empty"));
    writeChanged();
    return store->data;
}

void Stores::writeChanged() {
    for (auto& [name, store] : _stores) {
        if (store->data == store->written)
            continue;
        const std::string file = fileOf(name);
        if (store->damagedFileInPlace)
            store->damagedFileInPlace = !setAside(_storage, file);

        const std::string text = store->data.dump(2) + "\n";
        const bool succeeded = !store->damagedFileInPlace && _storage.write(file, text);
        if (succeeded) {
            store->written = store->data;
            _storage.write(lastGoodCopyOf(name), text);
        } else if (!store->failing) {
            logWarning("Cannot write " + file + "; trying again as the game goes on");
        }
        store->failing = !succeeded;
    }
}

} // namespace engine
