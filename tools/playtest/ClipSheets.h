#pragma once

#include <functional>
#include <string>

namespace playtest {

/// Puts each clip of each atlas on the stage in turn, laid out frame by frame, and calls `onShown` with its name.
void showEachClip(const std::function<void(const std::string&)>& onShown);

} // namespace playtest
