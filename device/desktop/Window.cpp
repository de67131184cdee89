#include "device/desktop/Window.h"

#include <stdexcept>

#include <X11/Xlib.h>

#include "device/desktop/Hush.h"
#include "device/native/Heap.h"

namespace device {
namespace {

constexpr engine::PixelSize smallestSize{370, 230};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The size at which the art was baked, or the largest quarter step down from it that the desktop has room for.
engine::PixelSize openingSize() {
    constexpr int titleBar = 40;
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    const int times =
        std::clamp(std::min(room.w / smallestSize.width, (room.h - titleBar) / smallestSize.height), 2, 4);
    return {smallestSize.width * times, smallestSize.height * times};
}

} // namespace

Window::Library::Library() {
    keepFreedMemory();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
    // With no GL driver, Xlib's own handler would end the program before SDL could report the failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Hush hush;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open a window on");
    SDL_StopTextInput();
}

Window::Window(const std::string& title) {
    const Hush hush;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const engine::PixelSize size = openingSize();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        fail("Cannot open an OpenGL ES 2 window");
    SDL_SetWindowMinimumSize(_window.get(), smallestSize.width, smallestSize.height);
    makeContext();
}

void Window::makeContext() {
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        fail("Cannot make an OpenGL ES 2 context");
    SDL_GL_SetSwapInterval(1);
    _renderer.emplace();
}

void Window::replaceLostContext() {
    _renderer.reset();
    _context.reset();
    makeContext();
}

void Window::draw(const engine::DisplayObject& stage, engine::Size stageSize) {
    engine::PixelSize pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.width, &pixels.height);
    _renderer->draw(stage, stageSize, pixels);
    SDL_GL_SwapWindow(_window.get());
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

} // namespace device
