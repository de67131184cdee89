#pragma once

#include <gtest/gtest.h>

#include "device/headless/HeadlessDevice.h"
#include "device/headless/MemoryStorage.h"
#include "engine/display/Image.h"
#include "engine/runtime/Runtime.h"

namespace engine {

/// A texture with a size and nothing to draw.
inline Texture blankTexture(double width, double height) {
    return std::make_shared<TextureRegion>(TextureRegion{{width, height}});
}

/// A runtime with an empty stage of 740 x 460.
class EngineTest : public testing::Test {
protected:
    void runFrames(int count) {
        for (; count > 0; --count) {
            headless.advanceClock();
            runtime.frame();
        }
    }

    device::MemoryStorage storage;
    device::HeadlessDevice headless{storage};
    Runtime runtime{headless, {740, 460}};
    Sprite& stage = runtime.stage();
    Owner owner;
};

} // namespace engine
