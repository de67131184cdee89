#pragma once

#include <charconv>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Device.h"

namespace playtest {

/// A JSON object that keeps its keys in the order given.
using Report = nlohmann::ordered_json;

/// What the command line gives a mode.
struct Invocation {
    engine::Storage& saves;
    uint64_t seed;
    std::string argument; ///< Empty for a mode that takes none.
    std::ostream& output;

    /// Writes one line and flushes it.
    void print(const Report& report) const;
};

/// Throws unless the whole text is a number.
template <class Number>
Number parseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("Expected a number, not \"" + text + "\"");
    return number;
}

// Each mode has a file of its own and a row in main.cpp. It fails by returning false, or by throwing to say why.

/// Carries out the commands in a file, or on standard input, and answers each.
bool run(const Invocation& invocation);
bool runCommands(const Invocation& invocation, std::istream& commands);

/// Writes a picture of every screen, soldier, skill, box and boss, and a sheet of every clip.
bool gallery(const Invocation& invocation);

/// Random fingers, pauses and background notices, from saves at every stage of the game.
bool monkey(const Invocation& invocation);

/// Times the heaviest battle and a change of level.
bool bench(const Invocation& invocation);

/// A bot plays a fresh slot to the end of the game.
bool campaign(const Invocation& invocation);

} // namespace playtest
