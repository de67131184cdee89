/*
 * Turns the command line into one call of a playtest mode. Leading options are consumed first,
 * then the remaining words must match an entry in the mode table, which also supplies the usage
 * text. Bad usage and failures inside a mode both travel as exceptions to main, which prints them
 * as JSON and exits with 1.
 */
#include <deque>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "device/headless/MemoryStorage.h"
#include "device/native/FileStorage.h"
#include "tools/playtest/Modes.h"

namespace {

struct Mode {
    std::string_view name;
    std::string_view argument; ///< What the usage line calls it; empty when it takes none.
    bool (*start)(const playtest::Invocation&);
};

constexpr Mode modes[] = {
    {"run", "FILE", playtest::run}, {"gallery", "DIR", playtest::gallery}, {"monkey", "FRAMES", playtest::monkey},
    {"bench", "", playtest::bench}, {"campaign", "", playtest::campaign},
};

std::string usage() {
    std::string text = "usage: playtest [--saves DIR] [--seed N]";
    for (const Mode& mode : modes) {
        // The loop variable must stay a reference, because its address is what identifies the
        // first entry.
        text += (&mode == modes ? " " : " | ") + std::string(mode.name);
        if (!mode.argument.empty())
            text += " " + std::string(mode.argument);
    }
    return text;
}

// Takes its own copy of the words, since options are erased from the front as they are read.
bool start(std::deque<std::string> words) {
    std::unique_ptr<engine::Storage> saves = std::make_unique<device::MemoryStorage>();
    uint64_t seed = 1;
    // Options go in pairs and a repeated one overrides the last. A lone "--seed" skips the loop,
    // matches no mode and ends in the usage error.
    for (; words.size() >= 2 && words[0].starts_with("--"); words.erase(words.begin(), words.begin() + 2)) {
        if (words[0] == "--saves")
            saves = std::make_unique<device::FileStorage>(words[1]);
        else if (words[0] == "--seed")
            seed = playtest::parseNumber<uint64_t>(words[1]);
        else
            throw std::runtime_error(usage());
    }
    for (const Mode& mode : modes) {
        // The word count must fit exactly, so surplus or lacking arguments are refused. The
        // storage is lent to the mode and lives until it returns.
        if (words.size() == (mode.argument.empty() ? 1U : 2U) && words[0] == mode.name)
            return mode.start({*saves, seed, mode.argument.empty() ? "" : words[1], std::cout});
    }
    throw std::runtime_error(usage());
}

} // namespace

int main(int argc, char** argv) {
    try {
        return start({argv + 1, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        const playtest::Report report{{"error", error.what()}};
        // Replacing invalid UTF-8 matters here: the strict default would throw again inside this
        // handler and end the program without a report.
        std::cout << report.dump(-1, ' ', false, playtest::Report::error_handler_t::replace) << '\n';
        return 1;
    }
}
