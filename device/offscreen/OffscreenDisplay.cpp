/*
 * Draws a display tree with the real renderer into an EGL surface in memory and reads the pixels
 * back. Constructing the display makes its context current on the calling thread, so drawing and
 * capturing belong on that thread. A capture copies the pixels into a screenshot, which can then
 * be examined or written as a PNG without the context.
 */
#include "device/offscreen/OffscreenDisplay.h"

#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <png.h>

#include "device/native/Heap.h"

namespace device {
namespace {

/// It stays open to the end of the program: closing it unloads the driver, which is slow to load again.
EGLDisplay openDisplay() {
    // The heap is set up before the driver is loaded, so that the driver's allocations follow the
    // same settings. Each new context passes through here; EGL gives the same display again, and
    // initializing it twice does no harm.
    keepFreedMemory();
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr))
        throw std::runtime_error("No EGL driver can draw without a window");
    return display;
}

} // namespace

engine::Color Screenshot::at(int x, int y) const {
    // Rows are stored from the bottom up while y counts down from the top. In a picture 4 wide and
    // 3 high, (1, 0) gives ((3 - 1 - 0) * 4 + 1) * 4 = 36.
    const size_t first = (static_cast<size_t>(size.height - 1 - y) * size.width + x) * 4;
    // Packed as 0xRRGGBB without the alpha: bytes 255, 128 and 0 give 0xFF8000.
    return rgba.at(first) << 16 | rgba.at(first + 1) << 8 | rgba.at(first + 2);
}

void Screenshot::writePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.width),
                    .height = static_cast<png_uint_32>(size.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A negative stride tells libpng that the buffer begins with the bottom row. A width of 640
    // gives -2560.
    const int upwardStride = -4 * size.width;
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), upwardStride, nullptr))
        throw std::runtime_error("Cannot write " + file.string() + ": " + image.message);
}

class OffscreenDisplay::Context {
public:
    explicit Context(engine::PixelSize size) {
        const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
        const EGLint dimensions[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

        std::vector<EGLConfig> configs(256);
        // If the query fails this stays 0, the list becomes empty, no context is made and the
        // constructor throws below.
        EGLint count = 0;
        eglChooseConfig(_display, wanted, configs.data(), static_cast<EGLint>(configs.size()), &count);
        configs.resize(count);
        // The wanted attributes say nothing of colour depth, so configs with more or fewer bits
        // may be listed. The first with exactly 8 red bits is taken.
        const auto config = std::find_if(configs.begin(), configs.end(), [this](EGLConfig each) {
            EGLint redBits = 0;
            return eglGetConfigAttrib(_display, each, EGL_RED_SIZE, &redBits) && redBits == 8;
        });
        if (config != configs.end()) {
            _surface = eglCreatePbufferSurface(_display, *config, dimensions);
            _context = eglCreateContext(_display, *config, EGL_NO_CONTEXT, version);
        }
        if (!_context || !eglMakeCurrent(_display, _surface, _surface, _context))
            throw std::runtime_error("Cannot make an OpenGL ES 2 context");
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        // The context is released first, because EGL puts off destroying a context or surface that
        // is still current.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
        eglDestroySurface(_display, _surface);
    }

private:
    EGLDisplay _display = openDisplay();
    EGLSurface _surface = EGL_NO_SURFACE;
    EGLContext _context = EGL_NO_CONTEXT;
};

// The context is declared before the renderer, so it is already current when the renderer is
// constructed and outlives it on destruction.
OffscreenDisplay::OffscreenDisplay(engine::PixelSize size) : _size(size), _context(std::make_unique<Context>(size)) {}

// The destructor is defined here because the unique_ptr needs the complete Context, which the
// header only declares.
OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::draw(const engine::DisplayObject& stage, engine::Size stageSize) {
    _renderer.draw(stage, stageSize, _size);
    glFinish();
}

Screenshot OffscreenDisplay::capture() const {
    Screenshot shot{_size, std::vector<uint8_t>(static_cast<size_t>(_size.width) * _size.height * 4)};
    // OpenGL returns the bottom row first, which is the order that Screenshot expects. Four-byte
    // pixels need no padding at the default row alignment, so the rows fill the buffer exactly.
    glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
    return shot;
}

} // namespace device
