#include "engine/runtime/Runtime.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr std::chrono::milliseconds storeWriteInterval(500);

Runtime* currentRuntime = nullptr;

void collectListening(DisplayObject& object, Signal<> DisplayObject::*event,
                      std::vector<std::shared_ptr<DisplayObject>>& found) {
    if ((object.*event).mayBeHeard())
        found.push_back(hold(object));
    for (const auto& child : object.children())
        collectListening(*child, event, found);
}

} // namespace

Runtime::Runtime(Device& device, Size stageSize)
    : _device(device),
      _stageSize(stageSize),
      _stores(device.storage()),
      _timers(device),
      _soundChannels(device.audio()),
      _stage(std::make_shared<Sprite>()),
      _touches(*_stage, {0, 0, stageSize.width, stageSize.height}),
      _lastStoreWrite(device.now()) {
    if (currentRuntime)
        throw std::logic_error("A runtime exists already");
    currentRuntime = this;
}

Runtime::~Runtime() {
    _stage->dispose();
    _stores.writeChanged();
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    return *currentRuntime;
}

void Runtime::frame() {
    if (!_active)
        return;
    _timers.fireDue();
    _soundChannels.reportEnded();
    _touches.dispatchQueued();
    for (; _keyPresses > 0; --_keyPresses)
        broadcast(&DisplayObject::keyPressed);
    broadcast(&DisplayObject::enterFrame);
    _scheduler.advance();

    // Stores are written only between frames, so whatever one frame changes reaches the disk together.
    if (_device.now() - _lastStoreWrite >= storeWriteInterval) {
        _lastStoreWrite = _device.now();
        _stores.writeChanged();
    }
}

void Runtime::queueTouch(int finger, TouchPhase phase, Point position) {
    if (_active)
        _touches.queue(finger, phase, position);
}

void Runtime::queueKeyPress() {
    if (_active)
        ++_keyPresses;
}

Point Runtime::stagePoint(double across, double down) const {
    constexpr double justInside = 0.9999;
    return {std::clamp(across, 0.0, justInside) * _stageSize.width,
            std::clamp(down, 0.0, justInside) * _stageSize.height};
}

void Runtime::sendToBackground() {
    _active = false;
    _keyPresses = 0;
    _touches.cancelAll();
    deactivated.emit();
    _stores.writeChanged();
}

void Runtime::bringToForeground() {
    _active = true;
    activated.emit();
}

void Runtime::broadcast(Signal<> DisplayObject::*event) {
    std::vector<std::shared_ptr<DisplayObject>> listening;
    collectListening(*_stage, event, listening);
    for (const auto& object : listening)
        (*object.*event).emit();
}

void after(Time delay, Owner& owner, std::function<void()> callback) {
    Runtime::current().timers().after(delay, owner, std::move(callback));
}

} // namespace engine
