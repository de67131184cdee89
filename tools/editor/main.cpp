/*
 * Runs the game in editor mode in a desktop window, with saves held in memory so that they vanish
 * on exit. The storage is declared before the device that takes it, and so outlives it.
 */
#include <cstdio>
#include <random>

#include "device/desktop/DesktopDevice.h"
#include "device/headless/MemoryStorage.h"
#include "engine/runtime/Random.h"
#include "source/StartEngine.h"

int main() {
    try {
        engine::seedRandom(std::random_device()());
        device::MemoryStorage throwawaySaves;
        device::DesktopDevice desktop("Rustline wave editor", throwawaySaves);
        StartEngine game(desktop, {.editor = true});
        desktop.run(game.runtime());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wave-editor: %s\n", error.what());
        return 1;
    }
}
