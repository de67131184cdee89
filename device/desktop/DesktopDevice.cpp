/*
 * Runs the game in a desktop window from a loop of its own. Each pass sleeps, empties SDL's event
 * queue into the runtime, and then advances and draws a frame if the game is active and the pacer
 * grants one. Mouse and touch screen both become touches at stage points. Going to the background
 * and back passes through setActive, which keeps the runtime, the sound and the held pointers in
 * step.
 */
#include "device/desktop/DesktopDevice.h"

#include <thread>

#include "device/native/BuiltInAssets.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Log.h"

namespace device {
namespace {

using engine::TouchPhase;
using std::chrono::milliseconds;

// Fingers on a touch screen are numbered from 1, so none of them can be taken for the mouse.
constexpr int mouseFinger = 0;
/// How late the system may be in waking a sleeper.
constexpr milliseconds wakeUpGrain(4);
/// How long to sleep between looks at the events. SDL's own wait may poll a thousand times a second.
constexpr milliseconds backgroundNap(60);

} // namespace

// The window is built before the audio and destroyed after it, so SDL is running for as long as
// the audio needs it. The dialog's callback turns false once a quit is waiting; it only peeks at
// the queue, so run still finds the event.
DesktopDevice::DesktopDevice(const std::string& title, engine::Storage& storage)
    : _storage(storage), _window(title), _audio(builtInAssets()), _fileDialog([] { return !SDL_QuitRequested(); }) {}

void DesktopDevice::run(engine::Runtime& runtime) {
    engine::FramePacer pacer(wakeUpGrain);
    for (;;) {
        // When the frame is already due the difference is zero or negative, and the sleep returns
        // at once.
        std::this_thread::sleep_for(runtime.isActive() ? pacer.nextFrame() - now() : engine::Time(backgroundNap));
        // The whole queue is emptied before the frame, so that the frame acts on the latest input.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT)
                return;
            handle(event, runtime);
        }
        // Asked again because the events just handled may have put the game in the background.
        if (runtime.isActive() && pacer.takeFrame(now())) {
            runtime.frame();
            _window.draw(runtime.stage(), runtime.stageSize());
        }
    }
}

void DesktopDevice::handle(const SDL_Event& event, engine::Runtime& runtime) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            handleWindow(event.window, runtime);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const TouchPhase phase = event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended;
                handleMouse(phase, event.button.x, event.button.y, runtime);
            }
            break;
        case SDL_MOUSEMOTION:
            handleMouse(_mouseDown ? TouchPhase::moved : TouchPhase::hover, event.motion.x, event.motion.y, runtime);
            break;
        case SDL_FINGERDOWN:
            handleFinger(TouchPhase::began, event.tfinger, runtime);
            break;
        case SDL_FINGERMOTION:
            handleFinger(TouchPhase::moved, event.tfinger, runtime);
            break;
        case SDL_FINGERUP:
            handleFinger(TouchPhase::ended, event.tfinger, runtime);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0)
                runtime.queueKeyPress();
            break;
        case SDL_RENDER_DEVICE_RESET:
            _window.replaceLostContext();
            break;
        default:
            break;
    }
}

void DesktopDevice::handleWindow(const SDL_WindowEvent& event, engine::Runtime& runtime) {
    switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        // Losing the focus is enough to pause the game, even with the window still in sight.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setActive(false, runtime);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setActive(true, runtime);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The desktop has lost the picture, and in the background no frame will bring another.
            if (!runtime.isActive())
                _window.draw(runtime.stage(), runtime.stageSize());
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // Moves the hover far outside the window, so that nothing stays under a pointer that
            // has gone. A drag in progress is left alone.
            if (!_mouseDown)
                runtime.queueTouch(mouseFinger, TouchPhase::hover, {-1e4, -1e4});
            break;
        default:
            break;
    }
}

void DesktopDevice::handleMouse(TouchPhase phase, int x, int y, engine::Runtime& runtime) {
    // With no window manager, nothing but a click says that the player is back.
    if (phase == TouchPhase::began)
        setActive(true, runtime);
    // Hover and ended both clear this, so a motion after the release is a hover again.
    _mouseDown = phase == TouchPhase::began || phase == TouchPhase::moved;
    const engine::Size size = _window.size();
    // The size is in floating point, so this gives a fraction: x = 185 in a window 370 wide is
    // 0.5.
    runtime.queueTouch(mouseFinger, phase, runtime.stagePoint(x / size.width, y / size.height));
}

// Only a finger that lands on a direct touch device, a screen, gets an entry. Those of a touchpad
// never do, so their motions and lifts find nothing and are dropped.
void DesktopDevice::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event, engine::Runtime& runtime) {
    const std::pair key{event.touchId, event.fingerId};
    if (phase == TouchPhase::began && SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        setActive(true, runtime);
        // Each landing gets a new number, even when SDL uses a finger's identifier again.
        _fingers[key] = ++_lastFinger;
    }
    const auto finger = _fingers.find(key);
    if (finger == _fingers.end())
        return;
    // SDL already gives a finger's position as a fraction of the window, so there is no division
    // by its size.
    runtime.queueTouch(finger->second, phase, runtime.stagePoint(event.x, event.y));
    if (phase == TouchPhase::ended)
        _fingers.erase(finger);
}

void DesktopDevice::setActive(bool active, engine::Runtime& runtime) {
    // One change can arrive as several events, such as a loss of focus and a minimizing; only the
    // first has an effect.
    if (active == runtime.isActive())
        return;
    if (active) {
        runtime.bringToForeground();
        _audio.resume();
    } else {
        runtime.sendToBackground();
        _audio.suspend();
        // Releases may not arrive in the background, so held pointers are forgotten. A finger that
        // stays down through it must lift and land again to count.
        _fingers.clear();
        _mouseDown = false;
    }
}

engine::Time DesktopDevice::now() const {
    // Counts from the device's construction on a steady clock, so setting the system's time does
    // not disturb the pacing.
    return std::chrono::duration_cast<engine::Time>(std::chrono::steady_clock::now() - _start);
}

const engine::AssetPack& DesktopDevice::assets() const {
    return builtInAssets();
}

void DesktopDevice::openPage(const std::string& address) {
    // SDL hands the address to the system's opener as one argument, with no shell.
    if (!address.empty() && SDL_OpenURL(address.c_str()) != 0)
        engine::logWarning("Cannot open the web page");
}

} // namespace device
