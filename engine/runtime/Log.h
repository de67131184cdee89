#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { debug, warning };

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Replaces where lines go and returns the sink that was there. At first warnings go to standard error, and so do
/// debug lines when RUSTLINE_DEBUG is set in the environment.
LogSink setLogSink(LogSink sink);

void logDebug(const std::string& line);
void logWarning(const std::string& line);

} // namespace engine
