#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace device {

/// A resizable window with a renderer in it. SDL runs for as long as it exists.
class Window {
public:
    /// Throws, saying why in one line, when there is no display or no usable OpenGL ES 2.
    explicit Window(const std::string& title);

    /// Stretches the stage over the whole window.
    void draw(const engine::DisplayObject& stage, engine::Size stageSize);
    void replaceLostContext();

    /// In the units of the mouse's position.
    engine::Size size() const;

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { SDL_Quit(); }
    };

    void makeContext();

    Library _library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, &SDL_GL_DeleteContext};
    std::optional<engine::Renderer> _renderer;
};

} // namespace device
