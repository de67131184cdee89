#include <random>

#include "device/browser/BrowserDevice.h"
#include "engine/runtime/Random.h"
#include "source/StartEngine.h"

int main() {
    try {
        engine::seedRandom(std::random_device()());
        // Both outlive this function: the page goes on calling them.
        static device::BrowserDevice browser;
        static StartEngine game(browser, {});
        browser.run(game.runtime());
    } catch (const std::exception& error) {
        page_fail(error.what());
    }
}
