#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::chrono::milliseconds storeWriteInterval(500);

Runtime* currentRuntime = nullptr;

/// Where an object stands in the tree below the stage: its place among its siblings, and its forebears' among theirs,
/// from the top down. Nothing when it is not on the stage.
std::optional<std::vector<size_t>> placeBelow(const DisplayObject& stage, const DisplayObject& object) {
    std::vector<size_t> place;
    for (const DisplayObject* at = &object; at != &stage; at = at->parent()) {
        if (!at->parent())
            return std::nullopt;
        const auto siblings = at->parent()->children();
        const auto found =
            std::find_if(siblings.begin(), siblings.end(), [at](const auto& each) { return each.get() == at; });
        place.push_back(static_cast<size_t>(found - siblings.begin()));
    }
    std::reverse(place.begin(), place.end());
    return place;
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

void Runtime::broadcast(BroadcastSignal DisplayObject::*event) {
    std::vector<DisplayObject*>& candidates = BroadcastSignal::listeningObjects();
    std::erase_if(candidates, [](const DisplayObject* each) {
        return !each->enterFrame.mayBeHeard() && !each->keyPressed.mayBeHeard();
    });
    // In the order of a walk through the tree, parents first, as if every object on the stage were asked in turn.
    std::vector<std::pair<std::vector<size_t>, std::shared_ptr<DisplayObject>>> listening;
    for (DisplayObject* object : candidates) {
        if ((object->*event).mayBeHeard()) {
            if (auto place = placeBelow(*_stage, *object))
                listening.emplace_back(std::move(*place), hold(*object));
        }
    }
    std::sort(listening.begin(), listening.end(),
              [](const auto& one, const auto& other) { return one.first < other.first; });
    for (const auto& [place, object] : listening)
        (*object.*event).emit();
}

void after(Time delay, Owner& owner, std::function<void()> callback) {
    Runtime::current().timers().after(delay, owner, std::move(callback));
}

} // namespace engine
