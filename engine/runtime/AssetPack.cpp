/*
 * Indexes the whole pack in one pass at construction; lookups then hand out views into the
 * caller's bytes without copying them.
 */
#include "engine/runtime/AssetPack.h"

#include <charconv>
#include <stdexcept>

namespace engine {

AssetPack::AssetPack(std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t blank = bytes.find(' ');
        const size_t lineEnd = bytes.find('\n');
        size_t size = 0;
        // A missing blank gives npos, which exceeds lineEnd and so fails here too. In "a 3\nxyz"
        // the blank is at 1 and the line ends at 3, so the next entry starts at 3 + 1 + 3 = 7.
        if (lineEnd == std::string_view::npos || blank > lineEnd ||
            std::from_chars(bytes.data() + blank + 1, bytes.data() + lineEnd, size).ec != std::errc() ||
            size > bytes.size() - lineEnd - 1)
            throw std::runtime_error("The asset pack is damaged");
        // A repeated name keeps its last entry.
        _entries[bytes.substr(0, blank)] = bytes.substr(lineEnd + 1, size);
        bytes.remove_prefix(lineEnd + 1 + size);
    }
}

std::string_view AssetPack::get(std::string_view name) const {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        throw std::runtime_error("No asset called " + std::string(name));
    return found->second;
}

std::vector<std::string> AssetPack::names() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries)
        names.emplace_back(entry.first);
    return names;
}

} // namespace engine
