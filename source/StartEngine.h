#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/services/Services.h"

struct StartOptions {
    /// A service that is left null gets its offline stand-in.
    engine::Services services;
    /// Opens the wave editor in place of the main menu.
    bool editor = false;
};

/// The whole game on one device. The device then drives `runtime()`.
class StartEngine {
public:
    explicit StartEngine(engine::Device& device, const StartOptions& options = {});

    engine::Runtime& runtime() { return _runtime; }

private:
    /// Makes World the root of the stage.
    void engineStart(const StartOptions& options);

    engine::Runtime _runtime;
};
