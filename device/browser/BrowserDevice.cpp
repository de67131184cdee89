/*
 * Runs the game inside a web page, where the browser owns the loop. Construction takes the asset
 * pack from the page and makes the WebGL context; run then registers callbacks that carry this
 * object's pointer, and returns. From there on, input callbacks queue touches and key presses in
 * the runtime, and each animation callback may advance the game and draw it. The renderer lives
 * only as long as the graphics context: a loss drops it and a later frame builds another.
 */
#include "device/browser/BrowserDevice.h"

#include <cmath>
#include <stdexcept>

#include <emscripten.h>

namespace device {
namespace {

using engine::TouchPhase;

constexpr const char* canvas = "#game";
// The number under which the mouse enters the touch queue; real touches carry the browser's own
// identifiers.
constexpr int mouseFinger = -1;
/// Frames can start only when the display refreshes, which may be as seldom as 48 times a second.
constexpr std::chrono::milliseconds refreshGrain(21);

engine::Time fromMilliseconds(double count) {
    return std::chrono::duration_cast<engine::Time>(std::chrono::duration<double, std::milli>(count));
}

// The size comes first, because the buffer must exist before the page fills it.
std::string takePack() {
    std::string bytes(page_pack_size(), '\0');
    page_take_pack(bytes.data());
    return bytes;
}

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE makeContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Without alpha the page behind cannot show through the canvas.
    attributes.alpha = attributes.depth = attributes.antialias = attributes.enableExtensionsByDefault = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas, &attributes);
    // Failure comes back as zero or a negative number. The exception reaches main, which shows its
    // text on the page.
    if (context <= 0)
        throw std::runtime_error("Rustline needs WebGL, which this browser does not offer.");
    emscripten_webgl_make_context_current(context);
    return context;
}

/// In the page's pixels, which touches are measured in.
engine::Size canvasSize() {
    engine::Size size;
    emscripten_get_element_css_size(canvas, &size.width, &size.height);
    // At least 1 each way, because onStage divides by these even when the canvas has collapsed to
    // nothing.
    return {std::max(size.width, 1.0), std::max(size.height, 1.0)};
}

/// Gives the canvas one pixel for each of the screen's.
engine::PixelSize fitCanvas() {
    const engine::Size size = canvasSize();
    const double ratio = emscripten_get_device_pixel_ratio();
    // A canvas of 800 by 600 page pixels at a ratio of 1.5 gets 1200 by 900 of its own.
    const engine::PixelSize wanted{static_cast<int>(std::lround(size.width * ratio)),
                                   static_cast<int>(std::lround(size.height * ratio))};
    engine::PixelSize actual;
    emscripten_get_canvas_element_size(canvas, &actual.width, &actual.height);
    // Setting a canvas's size clears it even when the size is the same, so this is done only on a
    // change.
    if (actual != wanted)
        emscripten_set_canvas_element_size(canvas, wanted.width, wanted.height);
    return wanted;
}

} // namespace

// Members are built in the order of the header: the bytes before the pack made from them, and the
// pack before the audio that refers to it.
BrowserDevice::BrowserDevice()
    : _packBytes(takePack()), _assets(_packBytes), _audio(_assets), _context(makeContext()), _pacer(refreshGrain) {}

// The handler is a template argument, so each one gets a plain function of its own, which is what
// the C interface accepts. Returning true cancels the browser's default action.
template <auto handler, class Event>
EM_BOOL BrowserDevice::forward(int type, const Event* event, void* self) {
    return (static_cast<BrowserDevice*>(self)->*handler)(type, event);
}

void BrowserDevice::run(engine::Runtime& runtime) {
    // Must come before the callbacks are registered, since they use the pointer unchecked.
    _runtime = &runtime;
    const char* const window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_touchstart_callback(canvas, this, false, forward<&BrowserDevice::onTouch>);
    emscripten_set_touchmove_callback(canvas, this, false, forward<&BrowserDevice::onTouch>);
    emscripten_set_touchend_callback(canvas, this, false, forward<&BrowserDevice::onTouch>);
    emscripten_set_touchcancel_callback(canvas, this, false, forward<&BrowserDevice::onTouch>);
    emscripten_set_mousedown_callback(canvas, this, false, forward<&BrowserDevice::onMouse>);
    // Moves and releases are heard on the whole window, so a drag that leaves the canvas still
    // moves and ends.
    emscripten_set_mousemove_callback(window, this, false, forward<&BrowserDevice::onMouse>);
    emscripten_set_mouseup_callback(window, this, false, forward<&BrowserDevice::onMouse>);
    emscripten_set_keydown_callback(window, this, false, forward<&BrowserDevice::onKey>);
    emscripten_set_visibilitychange_callback(this, false, forward<&BrowserDevice::onVisibility>);
    emscripten_set_webglcontextlost_callback(canvas, this, false, forward<&BrowserDevice::onContext>);
    emscripten_set_webglcontextrestored_callback(canvas, this, false, forward<&BrowserDevice::onContext>);

    // By now main's try block has been left, so errors are caught here. Returning EM_FALSE ends
    // the loop, and no frame follows a failed one.
    const auto animate = [](double milliseconds, void* self) -> EM_BOOL {
        try {
            static_cast<BrowserDevice*>(self)->onAnimationFrame(fromMilliseconds(milliseconds));
            return EM_TRUE;
        } catch (const std::exception& error) {
            page_fail(error.what());
            return EM_FALSE;
        }
    };
    emscripten_request_animation_frame_loop(animate, this);
    page_started();
}

// The pacer is asked last, so a frame is taken from it only when it can be used.
void BrowserDevice::onAnimationFrame(engine::Time time) {
    // While nothing can be drawn the game waits, so that the player is not shot at in the dark.
    if (!_runtime->isActive() || emscripten_is_webgl_context_lost(_context) || !_pacer.takeFrame(time))
        return;
    if (!_renderer)
        _renderer.emplace();
    // The game advances before it is drawn, so the picture shows the new state. The canvas is
    // fitted on each drawn frame, which is how a resized page takes effect.
    _runtime->frame();
    _renderer->draw(_runtime->stage(), _runtime->stageSize(), fitCanvas());
}

bool BrowserDevice::onTouch(int type, const EmscriptenTouchEvent* event) {
    const TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? TouchPhase::began
                             : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::moved
                                                                  : TouchPhase::ended;
    for (const EmscriptenTouchPoint& touch : std::span(event->touches, event->numTouches)) {
        // The event also lists fingers that did nothing: with two down and one moving, only the
        // moving one is queued.
        if (touch.isChanged)
            _runtime->queueTouch(touch.identifier, phase, onStage(touch.clientX, touch.clientY));
    }
    // Using up a touch also keeps the browser from sending imitation mouse events for it, which
    // would queue it twice.
    return type != EMSCRIPTEN_EVENT_TOUCHCANCEL;
}

bool BrowserDevice::onMouse(int type, const EmscriptenMouseEvent* event) {
    // A move tells nothing new about the buttons, so its phase comes from the last press or
    // release of the main one.
    TouchPhase phase = _mouseDown ? TouchPhase::moved : TouchPhase::hover;
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (event->button != 0)
            return false;
        _mouseDown = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
        phase = _mouseDown ? TouchPhase::began : TouchPhase::ended;
    }
    _runtime->queueTouch(mouseFinger, phase, onStage(event->clientX, event->clientY));
    return false;
}

bool BrowserDevice::onKey(int /*type*/, const EmscriptenKeyboardEvent* event) {
    if (!event->repeat)
        _runtime->queueKeyPress();
    // The key is left to the browser, so its own shortcuts go on working.
    return false;
}

bool BrowserDevice::onVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event) {
    // A release may go unreported while the page is hidden, and later moves would then pass for a
    // drag.
    _mouseDown = false;
    if (event->hidden)
        _runtime->sendToBackground();
    else
        _runtime->bringToForeground();
    return false;
}

bool BrowserDevice::onContext(int type, const void* /*event*/) {
    // A restored context needs no work here: the next frame finds no renderer and builds one.
    if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST)
        _renderer.reset();
    return true; // Using up the notice of a loss asks the browser to restore the context.
}

engine::Point BrowserDevice::onStage(long x, long y) const {
    const engine::Size size = canvasSize();
    // The stage point is found from fractions of the canvas: x = 200 on a width of 800 gives 0.25.
    // A mouse outside the canvas can give less than 0 or more than 1.
    return _runtime->stagePoint(x / size.width, y / size.height);
}

engine::Time BrowserDevice::now() const {
    return fromMilliseconds(emscripten_get_now());
}

void BrowserDevice::openPage(const std::string& address) {
    if (!address.empty())
        page_open(address.c_str());
}

} // namespace device
