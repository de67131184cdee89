#pragma once

#include "engine/runtime/AssetPack.h"

namespace device {

/// The asset pack that is linked into the executable.
const engine::AssetPack& builtInAssets();

} // namespace device
