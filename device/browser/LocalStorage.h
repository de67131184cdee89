/*
 * Keeps each file as one text item in the browser, through the page's storage functions.
 */
#pragma once

#include <cstdlib>
#include <memory>

#include "device/browser/Page.h"
#include "engine/runtime/Device.h"

namespace device {

/// Files as items of the browser's localStorage.
class LocalStorage final : public engine::Storage {
public:
    std::optional<std::string> read(const std::string& file) override {
        // The caller owns the text, so the pointer frees it once the string has its copy.
        const std::unique_ptr<char, decltype(&std::free)> text(storage_read(file.c_str()), &std::free);
        return text ? std::optional<std::string>(text.get()) : std::nullopt;
    }

    bool write(const std::string& file, const std::string& text) override {
        return storage_write(file.c_str(), text.c_str());
    }

    bool rename(const std::string& from, const std::string& to) override {
        const auto text = read(from);
        // The old item is removed only after the new one is written, so a failed write loses
        // nothing.
        return text && write(to, *text) && storage_remove(from.c_str());
    }
};

} // namespace device
