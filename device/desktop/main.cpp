/*
 * Builds the storage, the device and the game in that order, each used by the next, and runs until
 * the player quits; a standard exception becomes one line and exit code 1.
 */
#include <cstdio>
#include <random>

#include "device/desktop/DesktopDevice.h"
#include "device/native/FileStorage.h"
#include "engine/runtime/Random.h"
#include "source/StartEngine.h"

int main() {
    try {
        engine::seedRandom(std::random_device()());
        device::FileStorage saves(device::userDataFolder("rustline"));
        device::DesktopDevice desktop("Rustline", saves);
        StartEngine game(desktop, {});
        desktop.run(game.runtime());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rustline: %s\n", error.what());
        return 1;
    }
}
