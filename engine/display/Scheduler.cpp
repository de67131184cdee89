/*
 * Moves tweens and other animations on, one step per call of Scheduler::advance. A tween counts
 * frames, eases its progress and writes the target's properties directly; on its last frame it
 * cancels itself and then reports completion. Cancelled animations stay in the list until the end
 * of a pass, which lets callbacks add and cancel freely.
 */
#include "engine/display/Scheduler.h"

#include <cmath>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Prefetch.h"

namespace engine {

Tween::Tween(DisplayObject& target, double seconds, Ease easing)
    : Animation(target),
      _target(target),
      _easing(easing),
      _frames(static_cast<int>(std::lround(seconds * framesPerSecond))) {}

// To be called before the first advance, since the starting value is only read there.
Tween& Tween::animate(double DisplayObject::*property, double to) {
    _changes.push_back({property, 0, to});
    return *this;
}

Tween& Tween::onComplete(Owner& owner, std::function<void()> callback) {
    _completed.listen(owner, std::move(callback));
    return *this;
}

void Tween::advance() {
    if (_elapsed == 0) {
        for (Change& change : _changes)
            change.from = _target.*change.property;
    }
    // A tween of no length ends on its first advance, so the division below never meets zero
    // frames.
    const bool ends = ++_elapsed >= _frames;
    // The end is set to 1 outright because easeOutElastic stops slightly off it. With 1, std::lerp
    // gives exactly the wanted value.
    const double progress = ends ? 1 : ease(_easing, static_cast<double>(_elapsed) / _frames);
    for (const Change& change : _changes)
        _target.*change.property = std::lerp(change.from, change.to, progress);
    if (ends) {
        // Cancelled first, so that handlers find the tween already inactive.
        cancel();
        _completed.emit();
    }
}

void Scheduler::purge() {
    // Only cancels, as a callback may call this while advance is walking the list.
    for (const auto& animation : _animations)
        animation->cancel();
}

std::vector<Tween*> Scheduler::tweensOf(const DisplayObject& target) const {
    std::vector<Tween*> tweens;
    for (const auto& animation : _animations) {
        if (auto* tween = animation->belongsTo(target) ? dynamic_cast<Tween*>(animation.get()) : nullptr)
            tweens.push_back(tween);
    }
    return tweens;
}

void Scheduler::advance() {
    // Callbacks only ever append or cancel, so the indices hold.
    // Each animation is read before its owner, so it is asked for that much earlier.
    for (size_t i = 0, count = _animations.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (i + 2 * prefetchAhead < count)
            prefetch(_animations[i + 2 * prefetchAhead].get());
        if (i + prefetchAhead < count)
            prefetch(_animations[i + prefetchAhead]->ownerAddress());
        // Refers to the animation and not to its slot, since a callback that adds one may make the
        // vector reallocate.
        Animation& animation = *_animations[i];
        if (animation.isActive()) {
            // Kept in a local to last through the call: MovieClip::advance still reads its clip
            // after handlers have run.
            const auto owner = animation.holdOwner();
            animation.advance();
        }
    }
    std::erase_if(_animations, [](const auto& animation) { return !animation->isActive(); });
}

} // namespace engine
