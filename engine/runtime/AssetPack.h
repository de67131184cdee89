#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The baked assets, by name. The pack is a run of entries, each a line "NAME SIZE" followed by that many bytes.
class AssetPack {
public:
    /// The bytes must outlive the pack. Throws when they are not a whole pack.
    explicit AssetPack(std::string_view bytes);

    bool contains(std::string_view name) const { return _entries.contains(name); }

    /// Throws when there is no such asset: that is a mistake in the build, not something to play on from.
    std::string_view get(std::string_view name) const;

    std::vector<std::string> names() const;

private:
    std::map<std::string_view, std::string_view> _entries;
};

} // namespace engine
