/*
 * Keeps files as texts in a map, with a switch that refuses changes while reading goes on working.
 */
#pragma once

#include <map>

#include "engine/runtime/Device.h"

namespace device {

/// Files that last only as long as this object.
class MemoryStorage final : public engine::Storage {
public:
    std::map<std::string, std::string> files;
    bool readOnly = false;

    std::optional<std::string> read(const std::string& file) override {
        const auto found = files.find(file);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }

    bool write(const std::string& file, const std::string& text) override {
        if (!readOnly)
            files[file] = text;
        return !readOnly;
    }

    bool rename(const std::string& from, const std::string& to) override {
        // The check comes first because the subscript would add an empty file for an unknown name.
        // The source is erased only after the write succeeds, so a refused write leaves it in
        // place.
        return files.contains(from) && write(to, files[from]) && files.erase(from) > 0;
    }
};

} // namespace device
