/*
 * Embeds the asset pack in the executable's read-only data when this is assembled, and builds one
 * shared pack from the bytes between the two labels on first use.
 */
#include "device/native/BuiltInAssets.h"

asm(".pushsection .rodata\n"
    "assetPackBegin: .incbin \"" RUSTLINE_ASSET_PACK
    "\"\n"
    "assetPackEnd:\n"
    ".popsection\n");

extern "C" const char assetPackBegin[];
extern "C" const char assetPackEnd[];

namespace device {

const engine::AssetPack& builtInAssets() {
    static const engine::AssetPack pack({assetPackBegin, assetPackEnd});
    return pack;
}

} // namespace device
