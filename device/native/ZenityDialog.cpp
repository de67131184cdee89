/*
 * Shows a file dialog by running zenity as a child process and reading the path that it prints.
 * Choosing starts the child with its output on a pipe, asks the callback again and again while
 * waiting, and gives a path only if the child ended successfully and printed one. Opening and
 * saving then read or replace the file at that path. Failures are logged as warnings and otherwise
 * look like a cancelled dialog.
 */
#include "device/native/ZenityDialog.h"

#include <array>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "device/native/Files.h"
#include "engine/runtime/Log.h"

namespace device {
namespace {

/// A running program and the reading end of its standard output.
struct Child {
    pid_t id = 0;
    int output = -1;
};

/// No shell is involved, so nothing in an argument is interpreted. Throws std::system_error.
Child start(std::vector<std::string> words) {
    // These pointers lead into the strings of words, which must stay unchanged until the child has
    // been started. The list ends with a null pointer, as posix_spawnp requires.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends of the pipe out of the new program. The copy that dup2 makes
    // on its standard output does not inherit the flag and stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category());
    Child child{.output = ends[0]};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&child.id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its writing end: as long as a copy is open, reading never meets the end
    // of the output, and finish would not notice that the child is done.
    close(ends[1]);
    if (error != 0) {
        close(child.output);
        throw std::system_error(error, std::generic_category());
    }
    return child;
}

/// What the child prints, if it ends successfully.
std::optional<std::string> finish(Child child, const std::function<bool()>& keepWaiting) {
    constexpr int patienceMs = 100;
    std::string text;
    for (pollfd watched{child.output, POLLIN};;) {
        if (!keepWaiting()) {
            kill(child.id, SIGTERM);
            break;
        }
        // A timeout or an interrupted poll leads back to the callback, which is thus asked about
        // every 100 ms in a quiet wait. A closed pipe counts as an event, and the read below then
        // returns 0.
        if (poll(&watched, 1, patienceMs) <= 0)
            continue;
        std::array<char, 1024> buffer{};
        const ssize_t count = read(child.output, buffer.data(), buffer.size());
        if (count <= 0)
            break;
        text.append(buffer.data(), count);
    }
    close(child.output);

    // Waiting also reaps a child that was told to terminate, so no zombie is left. The initial -1
    // stands if waitpid fails for a reason other than an interruption, and counts as failure; only
    // a normal exit with code 0 gives a status of 0.
    int status = -1;
    while (waitpid(child.id, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0 ? std::optional(text) : std::nullopt;
}

} // namespace

std::optional<std::string> ZenityDialog::choose(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"zenity", "--file-selection"});
    try {
        auto path = finish(start(std::move(arguments)), _keepWaiting);
        // The newline that ends the output is not part of the path. Just one is removed, so a file
        // name that itself ends in a newline survives.
        if (path && path->ends_with('\n'))
            path->pop_back();
        return path && !path->empty() ? path : std::nullopt;
    } catch (const std::system_error& error) {
        engine::logWarning("Cannot start zenity for the file dialog: " + error.code().message());
        return std::nullopt;
    }
}

std::optional<std::string> ZenityDialog::open(size_t largestSize) {
    const auto path = choose({"--title=Open"});
    if (!path)
        return std::nullopt;
    try {
        return readFile(*path, largestSize);
    } catch (const std::system_error& error) {
        engine::logWarning("Cannot open " + *path + ": " + error.code().message());
        return std::nullopt;
    }
}

void ZenityDialog::save(const std::string& proposedName, const std::string& content) {
    const auto path = choose({"--title=Save", "--save", "--confirm-overwrite", "--filename=" + proposedName});
    if (!path)
        return;
    try {
        replaceFile(*path, content);
    } catch (const std::system_error& error) {
        engine::logWarning("Cannot save " + *path + ": " + error.code().message());
    }
}

} // namespace device
