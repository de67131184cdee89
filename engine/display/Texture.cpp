/*
 * Makes texture pages and keeps track of those still in use. The list holds weak pointers, so it
 * never keeps a page alive.
 */
#include "engine/display/Texture.h"

namespace engine {
namespace {

std::vector<std::weak_ptr<const TexturePage>> allPages;

} // namespace

std::shared_ptr<const TexturePage> TexturePage::make(std::string_view qoi, int width, int height) {
    auto page = std::make_shared<const TexturePage>(TexturePage{qoi, width, height});
    // Clearing out dead entries at each new page keeps the list from growing as screens come and
    // go.
    std::erase_if(allPages, [](const auto& each) { return each.expired(); });
    allPages.push_back(page);
    return page;
}

std::vector<std::shared_ptr<const TexturePage>> TexturePage::livePages() {
    std::vector<std::shared_ptr<const TexturePage>> pages;
    for (const auto& each : allPages) {
        if (auto page = each.lock())
            pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace engine
