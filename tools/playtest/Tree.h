#pragma once

#include "engine/display/DisplayObject.h"
#include "tools/playtest/Modes.h"

namespace playtest {

/// The object's C++ class, without its namespace.
std::string className(const engine::DisplayObject& object);

/// The object and everything inside it.
Report describeTree(const engine::DisplayObject& object);

} // namespace playtest
