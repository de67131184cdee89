/*
 * Keeps GPU textures in step with the live texture pages. `update` drops textures whose picture is
 * no longer live, starts decoding the new pictures, and uploads them on the calling thread, where
 * the context is current. It must run before `of` is asked for a new page.
 */
#include "engine/render/PageTextures.h"

#include <cstdlib>
#include <future>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// Deferred work runs inside the `get` that asks for it.
constexpr auto whenToDecode = std::launch::deferred; // A page has no threads.
#else
constexpr auto whenToDecode = std::launch::async;
#endif

using Pixels = std::unique_ptr<void, decltype(&std::free)>;

Pixels decode(const TexturePage* page) {
    qoi_desc format{};
    // Four channels are requested whatever the file holds, to match the GL_RGBA upload. The
    // decoder allocates with malloc, hence `free`.
    Pixels pixels(qoi_decode(page->qoi.data(), static_cast<int>(page->qoi.size()), &format, 4), &std::free);
    if (!pixels || static_cast<int>(format.width) != page->width || static_cast<int>(format.height) != page->height)
        throw std::runtime_error("A picture cannot be decoded");
    return pixels;
}

} // namespace

void PageTextures::update() {
    auto pages = TexturePage::livePages();
    std::erase_if(_textures, [&pages](const auto& entry) {
        return std::none_of(pages.begin(), pages.end(),
                            [&](const auto& page) { return page->qoi.data() == entry.first; });
    });

    // Largest first, so that the memory of each decoded page can serve the driver for the next.
    std::sort(pages.begin(), pages.end(),
              [](const auto& a, const auto& b) { return a->width * a->height > b->width * b->height; });
    std::vector<std::pair<const TexturePage*, std::future<Pixels>>> decoding;
    for (const auto& page : pages) {
        // This puts in a null entry at once, so a second page with the same picture is not decoded
        // again.
        if (_textures.try_emplace(page->qoi.data()).second)
            decoding.emplace_back(page.get(), std::async(whenToDecode, decode, page.get()));
    }
    for (auto& [page, pixels] : decoding) {
        const PixelSize size{page->width, page->height};
        // The decoded pixels are a temporary, freed at the end of this statement and so before the
        // next upload.
        _textures[page->qoi.data()] = std::make_unique<GlTexture>(size, GL_RGBA, pixels.get().get());
    }
}

size_t PageTextures::bytes() const {
    size_t sum = 0;
    for (const auto& entry : _textures)
        sum += entry.second->bytes();
    return sum;
}

} // namespace engine
