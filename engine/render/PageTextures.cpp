#include "engine/render/PageTextures.h"

#include <cstdlib>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

namespace engine {
namespace {

std::unique_ptr<GlTexture> upload(const TexturePage& page) {
    qoi_desc format{};
    const std::unique_ptr<void, decltype(&std::free)> pixels(
        qoi_decode(page.qoi.data(), static_cast<int>(page.qoi.size()), &format, 4), &std::free);
    const PixelSize size{static_cast<int>(format.width), static_cast<int>(format.height)};
    if (!pixels || size != PixelSize{page.width, page.height})
        throw std::runtime_error("A picture cannot be decoded");
    return std::make_unique<GlTexture>(size, GL_RGBA, pixels.get());
}

} // namespace

void PageTextures::update() {
    const auto pages = TexturePage::livePages();
    std::erase_if(_textures, [&pages](const auto& entry) {
        return std::none_of(pages.begin(), pages.end(),
                            [&](const auto& page) { return page->qoi.data() == entry.first; });
    });
    for (const auto& page : pages) {
        if (!_textures.contains(page->qoi.data()))
            _textures.emplace(page->qoi.data(), upload(*page));
    }
}

size_t PageTextures::bytes() const {
    size_t sum = 0;
    for (const auto& entry : _textures)
        sum += entry.second->bytes();
    return sum;
}

} // namespace engine
