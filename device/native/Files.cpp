#include "device/native/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace device {
namespace {

struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

using Stream = std::unique_ptr<std::FILE, Closer>;

[[noreturn]] void fail(int error) {
    throw std::system_error(error, std::generic_category());
}

} // namespace

std::string readFile(const std::filesystem::path& file, size_t largestSize) {
    // This throws for a folder, a pipe or a device, where reading could wait for ever.
    const auto size = std::filesystem::file_size(file);
    if (size > largestSize)
        fail(EFBIG);
    const Stream stream(std::fopen(file.c_str(), "rbe"));
    if (!stream)
        fail(errno);
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, stream.get()) != size)
        fail(EIO);
    return content;
}

void replaceFile(const std::filesystem::path& file, std::string_view content) {
    // The process's number keeps two running copies out of each other's temporary file.
    const std::string temporary = file.string() + ".part-" + std::to_string(getpid());
    unlink(temporary.c_str());
    const Stream stream(std::fopen(temporary.c_str(), "wbxe"));
    if (!stream)
        fail(errno);
    if (std::fwrite(content.data(), 1, content.size(), stream.get()) != content.size() ||
        std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0 ||
        std::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        fail(error);
    }
}

} // namespace device
