#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace device {

/// What was on a screen.
struct Screenshot {
    engine::PixelSize size;
    std::vector<uint8_t> rgba; ///< From the bottom row up.

    /// Counted from the top left corner.
    engine::Color at(int x, int y) const;
    /// Throws when the file cannot be written.
    void writePng(const std::filesystem::path& file) const;
};

/// The real renderer in a context that needs no window system. One exists at a time.
class OffscreenDisplay {
public:
    /// Throws when there is no usable driver.
    explicit OffscreenDisplay(engine::PixelSize size);
    ~OffscreenDisplay();

    engine::PixelSize size() const { return _size; }
    engine::Renderer& renderer() { return _renderer; }

    /// Returns when the last pixel is drawn.
    void draw(const engine::DisplayObject& stage, engine::Size stageSize);
    Screenshot capture() const;

private:
    class Context;

    engine::PixelSize _size;
    std::unique_ptr<Context> _context;
    engine::Renderer _renderer;
};

} // namespace device
