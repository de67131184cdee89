/*
 * Keeps saved texts as files in one folder and works out where a user's data folder lies. File
 * system failures come back as return values: an absent file reads as nothing, an unreadable one
 * as empty text, and a failed write or rename as false.
 */
#include "device/native/FileStorage.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include "device/native/Files.h"
#include "engine/runtime/Log.h"

namespace device {
namespace {

// 4 MiB, or 4194304 bytes. A larger file makes readFile throw and so reads as empty text.
constexpr size_t largestFile = 4 << 20;

std::filesystem::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

std::optional<std::string> FileStorage::read(const std::string& file) {
    std::error_code ignored;
    // The link itself is examined, not its target, so a link that leads nowhere counts as present
    // and then fails in readFile.
    if (std::filesystem::symlink_status(_folder / file, ignored).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    try {
        return readFile(_folder / file, largestFile);
    } catch (const std::system_error& error) {
        engine::logDebug("Cannot read " + file + ": " + error.code().message());
        return "";
    }
}

bool FileStorage::write(const std::string& file, const std::string& text) {
    try {
        std::filesystem::create_directories(_folder);
        replaceFile(_folder / file, text);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool FileStorage::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(_folder / from, _folder / to, error);
    return !error;
}

std::filesystem::path userDataFolder(const std::string& name) {
    // An unset variable gives an empty path, which is not absolute, so it is passed over just as a
    // relative one is.
    if (const auto data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / name;
    auto home = pathFromEnvironment("HOME");
    if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr)
        home = user->pw_dir;
    return home / ".local/share" / name;
}

} // namespace device
