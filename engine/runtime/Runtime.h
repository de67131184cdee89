#pragma once

#include <memory>

#include "engine/display/Scheduler.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchRouter.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/SoundChannels.h"
#include "engine/runtime/Stores.h"
#include "engine/runtime/Timers.h"

namespace engine {

/// Runs frames on a device. One exists at a time.
class Runtime {
public:
    /// The stage is stretched over the device's whole screen, each axis by its own factor.
    Runtime(Device& device, Size stageSize);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Releases the stage and writes the stores.
    ~Runtime();

    static Runtime& current();

    // For the device.

    /// Runs 1/30 s of the game, after which the device draws the stage. Does nothing in the background.
    void frame();
    /// Both wait for the next frame. The position is in stage units.
    void queueTouch(int finger, TouchPhase phase, Point position);
    void queueKeyPress();
    /// `across` and `down` run from 0 to 1 over the screen. A finger dragged off it stays at the edge.
    Point stagePoint(double across, double down) const;
    void sendToBackground();
    void bringToForeground();
    bool isActive() const { return _active; }

    // For the game.

    Device& device() { return _device; }
    Size stageSize() const { return _stageSize; }
    Sprite& stage() { return *_stage; }
    Scheduler& scheduler() { return _scheduler; }
    Timers& timers() { return _timers; }
    Stores& stores() { return _stores; }
    SoundChannels& soundChannels() { return _soundChannels; }

    Signal<> activated;
    Signal<> deactivated;

private:
    void broadcast(BroadcastSignal DisplayObject::*event);

    Device& _device;
    Size _stageSize;
    Stores _stores;
    Timers _timers;
    SoundChannels _soundChannels;
    Scheduler _scheduler;
    std::shared_ptr<Sprite> _stage;
    TouchRouter _touches;
    Time _lastStoreWrite;
    int _keyPresses = 0;
    bool _active = true;
};

/// Starts a real-time one-shot timer on the current runtime.
void after(Time delay, Owner& owner, std::function<void()> callback);

} // namespace engine
