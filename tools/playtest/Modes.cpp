/*
 * Writes a report as one compact line, replacing invalid UTF-8 instead of throwing.
 */
#include "tools/playtest/Modes.h"

#include <nlohmann/json.hpp>

namespace playtest {

void Invocation::print(const Report& report) const {
    output << report.dump(-1, ' ', false, Report::error_handler_t::replace) << '\n' << std::flush;
}

} // namespace playtest
