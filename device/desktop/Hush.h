#pragma once

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace device {

/// Discards standard error while it exists, unless RUSTLINE_DEBUG is set. Graphics and sound drivers list there
/// everything that they tried, which would bury the one line that tells the player what is wrong.
class Hush {
public:
    Hush() {
        if (std::getenv("RUSTLINE_DEBUG"))
            return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

    ~Hush() {
        dup2(_standardError, STDERR_FILENO);
        close(_standardError);
    }

private:
    int _standardError = dup(STDERR_FILENO);
};

} // namespace device
