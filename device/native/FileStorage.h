#pragma once

#include <filesystem>

#include "engine/runtime/Device.h"

namespace device {

/// Files in one folder, which is made when the first is written.
class FileStorage final : public engine::Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// A file that is there but cannot be read gives an empty text, so that it is taken for damaged and not for absent.
    std::optional<std::string> read(const std::string& file) override;
    bool write(const std::string& file, const std::string& text) override;
    bool rename(const std::string& from, const std::string& to) override;

private:
    std::filesystem::path _folder;
};

/// The folder `name` in the user's data folder, $XDG_DATA_HOME or else ~/.local/share.
std::filesystem::path userDataFolder(const std::string& name);

} // namespace device
