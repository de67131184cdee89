#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "device/headless/HeadlessDevice.h"
#include "device/offscreen/OffscreenDisplay.h"
#include "engine/runtime/Runtime.h"

class StartEngine;

namespace playtest {

/// Told of what the game does that cannot be seen on the screen.
struct Observers {
    std::function<void(const engine::SoundRequest&)> onSound;
    std::function<void(const std::string&)> onPage;
    /// Called after every frame.
    std::function<void()> onFrame;
};

/// The real game on the headless device, from start-up to exit, played by touches. One exists at a time.
class Session {
public:
    /// No frame has run yet; the first one brings up the main menu.
    Session(engine::Storage& saves, uint64_t seed, Observers observers = {});
    ~Session();

    device::HeadlessDevice& device() { return _device; }
    engine::Runtime& runtime();
    /// The game's root object.
    engine::DisplayObject& world();

    /// How many thirtieths of a second have passed, in the background too.
    int64_t frame() const { return _frame; }
    void wait(int64_t frames);

    /// Queues a touch for the next frame.
    void touch(engine::TouchPhase phase, engine::Point at, int finger = 0);
    /// Puts a finger down and lifts it, and runs one frame.
    void tap(engine::Point at, int finger = 0);
    /// Taps the middle of what find() gives, whatever may lie over it. Throws when it gives nothing.
    void press(std::string_view name, int finger = 0);

    /// The topmost visible object of that name, or null.
    engine::DisplayObject* find(std::string_view name);
    /// Whether a press would reach it.
    bool isLive(std::string_view name);

    /// A screen of 1480 x 920 pixels. It is made when first asked for; until then no picture is decoded.
    device::OffscreenDisplay& display();
    void draw();
    /// Draws the stage and writes it as a PNG file.
    void shot(const std::filesystem::path& file);

private:
    device::HeadlessDevice _device;
    std::unique_ptr<StartEngine> _game;
    std::unique_ptr<device::OffscreenDisplay> _display;
    std::function<void()> _onFrame;
    int64_t _frame = 0;
};

} // namespace playtest
