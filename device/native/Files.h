#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace device {

/// The content of an ordinary file of at most `largestSize` bytes. Throws std::system_error for anything else.
std::string readFile(const std::filesystem::path& file, size_t largestSize);

/// Writes a temporary file beside `file`, syncs it and renames it, so that a crash or a full disk leaves the old
/// content whole. Throws std::system_error when it fails.
void replaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace device
