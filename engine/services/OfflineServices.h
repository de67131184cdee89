#pragma once

#include <functional>

#include "engine/services/Services.h"

namespace engine {

/// Shows the game's own reel in place of a rewarded video, and says at its end whether it was watched through.
using ReelPlayer = std::function<void(std::function<void(bool completed)> onEnded)>;

/// Stand-ins that send nothing off the device. Page views go to the debug log, no advert is ever ready, there is no
/// reward button, and another reel is always on its way.
Services offlineServices(ReelPlayer playReel);

} // namespace engine
