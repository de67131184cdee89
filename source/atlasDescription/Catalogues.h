/*
 * Names the asset groups that the screens load, one catalogue for each atlas, with the wave files
 * of all levels added to the level's own. The catalogues are inline constants, so every source
 * file that includes them shares the same objects.
 */
#pragma once

#include <string>

#include "engine/display/AssetManager.h"

// Also sets the length of the stored star list, which is checked exactly, and the highest
// "levelOpen". Changing it makes filled slots stored earlier fail their check.
constexpr int levelCount = 20;

/// The asset that holds a level's waves.
inline std::string waveFileName(int level) {
    return "wawe_level_" + std::to_string(level) + "_xml";
}

inline const engine::Catalogue AtlasesMainMenu{{"mainmenu"}};
inline const engine::Catalogue AtlasesShopNew{{"shop"}};
inline const engine::Catalogue AtlasesEffect{{"effect"}};
inline const engine::Catalogue AtlasesWinLose{{"winAndLoss"}};
inline const engine::Catalogue AtlasesSolder_1_3{{"solder_1_3"}};
inline const engine::Catalogue AtlasesSolder_4_6{{"solder_4_6"}};
inline const engine::Catalogue AtlasesSolder_7_9{{"solder_7_9"}};
inline const engine::Catalogue AtlasesSolder_10_12{{"solder_10_12"}};
inline const engine::Catalogue AtlasesBoss_1{{"boss_1"}};
inline const engine::Catalogue AtlasesBoss_2{{"boss_2"}};
inline const engine::Catalogue AtlasesBoss_3{{"boss_3"}};
inline const engine::Catalogue AtlasesBoss_4{{"boss_4"}};
/// The wave editor's pictures.
inline const engine::Catalogue AtlasesConstruktor{{"constr"}};

/// The HUD, the barricade and the waves of all the levels.
inline const engine::Catalogue AtlasesLevel_1 = [] {
    // Adds "wawe_level_1_xml" to "wawe_level_20_xml" to the atlas.
    engine::Catalogue catalogue{{"level_1"}};
    for (int level = 1; level <= levelCount; ++level)
        catalogue.xmlFiles.push_back(waveFileName(level));
    return catalogue;
}();
