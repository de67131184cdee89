/*
 * Passes each line to one sink shared by the whole program.
 */
#include "engine/runtime/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

void writeToStandardError(LogLevel level, const std::string& line) {
    // Read once, when the first line arrives here; later changes to the environment have no
    // effect.
    static const bool verbose = std::getenv("RUSTLINE_DEBUG") != nullptr;
    if (level == LogLevel::warning || verbose)
        std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink currentSink = writeToStandardError;

} // namespace

LogSink setLogSink(LogSink sink) {
    // An empty sink would make the next logged line throw std::bad_function_call.
    return std::exchange(currentSink, std::move(sink));
}

void logDebug(const std::string& line) {
    currentSink(LogLevel::debug, line);
}

void logWarning(const std::string& line) {
    currentSink(LogLevel::warning, line);
}

} // namespace engine
