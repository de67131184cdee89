#pragma once

#include <emscripten/html5.h>

#include "device/browser/LocalStorage.h"
#include "device/browser/WebAudio.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Runtime.h"

namespace device {

/// A canvas that fills a web page. The browser calls into it for as long as the page is open, so it is never destroyed.
class BrowserDevice final : public engine::Device {
public:
    /// Throws, saying why in one line, when there is no WebGL.
    BrowserDevice();

    /// Returns at once; the browser's events drive the runtime from then on.
    void run(engine::Runtime& runtime);

    engine::Time now() const override;
    const engine::AssetPack& assets() const override { return _assets; }
    engine::Audio& audio() override { return _audio; }
    engine::Storage& storage() override { return _storage; }
    engine::FileDialog* fileDialog() override { return nullptr; }
    void openPage(const std::string& address) override;

private:
    /// Passes a browser event to a member function, which says whether it has used the event up.
    template <auto handler, class Event>
    static EM_BOOL forward(int type, const Event* event, void* self);

    void onAnimationFrame(engine::Time time);
    bool onTouch(int type, const EmscriptenTouchEvent* event);
    bool onMouse(int type, const EmscriptenMouseEvent* event);
    bool onKey(int type, const EmscriptenKeyboardEvent* event);
    bool onVisibility(int type, const EmscriptenVisibilityChangeEvent* event);
    bool onContext(int type, const void* event);

    engine::Point onStage(long x, long y) const;

    std::string _packBytes;
    engine::AssetPack _assets;
    WebAudio _audio;
    LocalStorage _storage;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
    std::optional<engine::Renderer> _renderer;
    engine::FramePacer _pacer;
    engine::Runtime* _runtime = nullptr;
    bool _mouseDown = false;
};

} // namespace device
