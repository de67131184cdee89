/*
 * Sorts the frames of each atlas into clips by name and lays every clip out as a grid on a single
 * sheet added to the current stage. The callback runs while a clip's grid stands there, and the
 * next clip clears it, so a caller must take its picture inside the callback. World and
 * Runtime::current() must already be up.
 */
#include "tools/playtest/ClipSheets.h"

#include <regex>

#include "source/World.h"

namespace playtest {
namespace {

using Clips = std::map<std::string, std::vector<Texture>>;

Clips clipsOf(const TextureAtlas& atlas) {
    // Exactly four digits end the name and the rest is the clip: "run/a0012" goes to "run/a".
    const std::regex frameName(R"((.*)\d{4})");
    Clips clips;
    for (const auto& [name, texture] : atlas.textures()) {
        if (std::smatch parts; std::regex_match(name, parts, frameName))
            clips[parts[1]].push_back(texture);
    }
    // A single frame is no clip.
    std::erase_if(clips, [](const auto& clip) { return clip.second.size() < 2; });
    return clips;
}

/// Every frame gets a cell of the same size, so that feet which jump can be seen to.
void layOut(const std::vector<Texture>& frames, Sprite& sheet) {
    constexpr double largestScale = 2;
    Rect cell = frames.front()->pieces.front().target;
    for (const Texture& frame : frames)
        cell = cell.united(frame->pieces.front().target);

    const int count = static_cast<int>(frames.size());
    int columns = 1;
    double scale = 0;
    // Seven frames at three across need (7 + 3 - 1) / 3 = 3 rows. On equal scales the wider grid
    // wins, because of the >= below.
    for (int across = 1; across <= count; ++across) {
        const int down = (count + across - 1) / across;
        const double fit =
            std::min({fieldWidth / (across * cell.width), fieldHeight / (down * cell.height), largestScale});
        if (fit >= scale) {
            scale = fit;
            columns = across;
        }
    }
    const auto grid = sheet.add<Sprite>();
    grid->setScale(scale);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Taking off the cell's own corner keeps frames aligned: with cell.x at -20 and a width of
        // 100, column 2 starts at 220.
        grid->add<Image>(frames[index], Point{index % columns * cell.width - cell.x, row * cell.height - cell.y});
    }
}

} // namespace

void showEachClip(const std::function<void(const std::string&)>& onShown) {
    const engine::AssetPack& pack = World::assets().pack();
    const auto sheet = engine::Runtime::current().stage().add<Sprite>();
    const auto ground =
        std::make_shared<Image>(World::assets().getPicture("level_2_back_png"), Point{-fieldWidth / 2.0, -fieldHeight});
    ground->setScale(2.2);
    for (const std::string& asset : pack.names()) {
        if (!pack.contains(asset + "_xml") || asset.find("px") != std::string::npos) // Bitmap fonts are no atlases.
            continue;
        for (const auto& [name, frames] : clipsOf(TextureAtlas(pack, asset))) {
            sheet->removeChildren();
            // removeChildren has taken the ground off too, and it must go back before the grid to
            // lie beneath it.
            sheet->addChild(ground);
            layOut(frames, *sheet);
            // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
            onShown(asset + "-" + name.substr(name.find('/') + 1));
        }
    }
    sheet->removeAndDispose();
}

} // namespace playtest
