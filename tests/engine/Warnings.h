#pragma once

#include <vector>

#include "engine/runtime/Log.h"

namespace engine {

/// Collects the warnings that are logged while it exists.
class Warnings {
public:
    Warnings()
        : _previous(setLogSink([this](LogLevel level, const std::string& line) {
              if (level == LogLevel::warning)
                  lines.push_back(line);
          })) {}
    ~Warnings() { setLogSink(_previous); }

    std::vector<std::string> lines;

private:
    LogSink _previous;
};

} // namespace engine
