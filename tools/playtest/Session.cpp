/*
 * Runs the game on a headless device whose clock moves only in wait, one step before each frame.
 * Touches are queued and take effect as frames run, while lookups and pictures use the stage as it
 * stands at that moment. The seed and the observers are in place before the game is built, so they
 * cover its start as well.
 */
#include "tools/playtest/Session.h"

#include <stdexcept>

#include "engine/runtime/Random.h"
#include "engine/services/Services.h"
#include "source/StartEngine.h"

namespace playtest {
namespace {

constexpr engine::PixelSize screenSize{1480, 920};

class ObservedTracker final : public engine::PageTracker {
public:
    explicit ObservedTracker(std::function<void(const std::string&)> onPage) : _onPage(std::move(onPage)) {}

    void start(const std::string&, const std::string&) override {}
    void trackPageview(const std::string& page) override { _onPage(page); }

private:
    std::function<void(const std::string&)> _onPage;
};

// Searches children from last to first and before their parent, since later ones are drawn on top.
// An invisible object rules out its whole branch.
engine::DisplayObject* findTopmost(engine::DisplayObject& object, std::string_view name) {
    if (!object.visible)
        return nullptr;
    const auto children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (engine::DisplayObject* found = findTopmost(**child, name))
            return found;
    }
    return object.name == name ? &object : nullptr;
}

} // namespace

Session::Session(engine::Storage& saves, uint64_t seed, Observers observers)
    : _device(saves), _onFrame(std::move(observers.onFrame)) {
    // Must precede the game, whose start may already draw random numbers.
    engine::seedRandom(seed);
    _device.audio().onPlay = std::move(observers.onSound);
    StartOptions options;
    if (observers.onPage)
        options.services.tracker = std::make_shared<ObservedTracker>(std::move(observers.onPage));
    _game = std::make_unique<StartEngine>(_device, options);
}

Session::~Session() = default;

engine::Runtime& Session::runtime() {
    return _game->runtime();
}

engine::DisplayObject& Session::world() {
    // Relies on the stage's first child being the world.
    return *runtime().stage().children().front();
}

// Zero or a negative count does nothing. The observer runs after the frame, which is already
// counted.
void Session::wait(int64_t frames) {
    for (; frames > 0; --frames) {
        ++_frame;
        _device.advanceClock();
        runtime().frame();
        if (_onFrame)
            _onFrame();
    }
}

void Session::touch(engine::TouchPhase phase, engine::Point at, int finger) {
    runtime().queueTouch(finger, phase, at);
}

void Session::tap(engine::Point at, int finger) {
    // Both phases are queued before the one frame, so the finger comes down and lifts within it.
    touch(engine::TouchPhase::began, at, finger);
    touch(engine::TouchPhase::ended, at, finger);
    wait(1);
}

// Aims at the centre without asking what lies over it; isLive answers that.
void Session::press(std::string_view name, int finger) {
    const engine::DisplayObject* object = find(name);
    if (!object)
        throw std::runtime_error("Nothing visible is called " + std::string(name));
    tap(object->stageBounds().centre(), finger);
}

engine::DisplayObject* Session::find(std::string_view name) {
    return findTopmost(runtime().stage(), name);
}

bool Session::isLive(std::string_view name) {
    const engine::DisplayObject* control = find(name);
    if (!control)
        return false;
    const engine::Point middle = control->stageBounds().centre();
    if (!engine::Rect{0, 0, runtime().stageSize().width, runtime().stageSize().height}.contains(middle))
        return false;
    const engine::DisplayObject* hit = runtime().stage().hitTest(middle);
    // The hit may be a part of the control, so its parents are climbed until the control or the
    // root is passed.
    while (hit && hit != control)
        hit = hit->parent();
    return hit != nullptr;
}

device::OffscreenDisplay& Session::display() {
    // Made for the first picture, so a session that draws none goes without.
    if (!_display)
        _display = std::make_unique<device::OffscreenDisplay>(screenSize);
    return *_display;
}

void Session::draw() {
    display().draw(runtime().stage(), runtime().stageSize());
}

void Session::shot(const std::filesystem::path& file) {
    // Draws afresh, so changes made since the last frame are in the picture.
    draw();
    display().capture().writePng(file);
}

} // namespace playtest
