#pragma once

#include <chrono>
#include <map>

#include "device/desktop/MixerAudio.h"
#include "device/desktop/Window.h"
#include "device/native/ZenityDialog.h"
#include "engine/runtime/Runtime.h"

namespace device {

/// A window, the mouse or a touch screen, and the sound card. A program makes one, starts its game on it and calls run.
class DesktopDevice final : public engine::Device {
public:
    /// Throws, saying why in one line, when there is nothing to draw on.
    DesktopDevice(const std::string& title, engine::Storage& storage);

    /// Drives the runtime until the window is closed or the program is told to end (SIGINT, SIGTERM).
    void run(engine::Runtime& runtime);

    engine::Time now() const override;
    const engine::AssetPack& assets() const override;
    engine::Audio& audio() override { return _audio; }
    engine::Storage& storage() override { return _storage; }
    engine::FileDialog* fileDialog() override { return &_fileDialog; }
    void openPage(const std::string& address) override;

private:
    void handle(const SDL_Event& event, engine::Runtime& runtime);
    void handleWindow(const SDL_WindowEvent& event, engine::Runtime& runtime);
    void handleMouse(engine::TouchPhase phase, int x, int y, engine::Runtime& runtime);
    void handleFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event, engine::Runtime& runtime);
    void setActive(bool active, engine::Runtime& runtime);

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    engine::Storage& _storage;
    Window _window;
    MixerAudio _audio;
    ZenityDialog _fileDialog;
    /// The engine's number for each finger that is on a touch screen.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;
    int _lastFinger = 0;
    bool _mouseDown = false;
};

} // namespace device
