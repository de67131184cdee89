/*
 * Builds the hero's texture atlas from the parts that match the current look and the bought weapon
 * levels. Body poses are copied under new names, while each weapon frame is put together from five
 * part pictures and one frame of the muzzle flash. The result is a snapshot stored as "myHero", so
 * a later change of look or weapon level shows only after another build.
 */
#include "source/World.h"
#include "source/gui/StaticParam.h"

namespace {

/// How far the rifle is thrown back on each frame of a shot.
constexpr std::array recoil{0.0, -3.5, -2.5, -1.5, -0.5, 0.0};

Frames getBodyClipHero(const TextureAtlas& parts, const std::string& pose) {
    return parts.getTextures("Hero_skin_" + std::to_string(StaticParam::heroLook()) + "_" + pose);
}

Texture getHandClipHero(const TextureAtlas& parts) {
    return parts.getTexture("hand_" + std::to_string(StaticParam::heroLook()));
}

/// The parts share one frame rectangle, so a rifle is simply their pictures stacked under the muzzle flash.
std::vector<Texture> assembleGun(const TextureAtlas& parts) {
    const auto bought = [&parts](const std::string& prefix, WeaponPart part) {
        // Picture numbers start at 1 while levels are raised by one here, so level 0 of the first
        // part uses "l_1".
        return parts.getTexture(prefix + std::to_string(world().shopDataBase().weaponLevel(part) + 1));
    };
    const std::array stack{bought("l_", WeaponPart::lanche), bought("b_", WeaponPart::crit),
                           bought("m_", WeaponPart::damage), bought("gb_", WeaponPart::fireRate),
                           getHandClipHero(parts)};

    std::vector<Texture> frames;
    // The flash clip sets the number of weapon frames.
    for (const Texture& flash : *parts.getTextures("GunAnimation")) {
        engine::TextureRegion frame{flash->size};
        for (const Texture& part : stack) {
            frame.pieces.push_back(part->pieces.front());
            // The size of the list so far is the index of the frame being built, so the second
            // frame moves its parts by -3.5. A flash clip of more than six frames would make at
            // throw.
            frame.pieces.back().target.x += recoil.at(frames.size());
        }
        // Added last and without the recoil, so the flash stays put while the parts under it jump
        // back.
        frame.pieces.push_back(flash->pieces.front());
        frames.push_back(std::make_shared<engine::TextureRegion>(std::move(frame)));
    }
    return frames;
}

void addFrames(TextureAtlas& atlas, const std::string& animation, const std::vector<Texture>& frames) {
    constexpr size_t digits = 5;
    for (size_t index = 0; index < frames.size(); ++index) {
        const std::string number = std::to_string(index);
        // Pads the index to five digits, so 7 becomes "weapon_00007" and names sort in frame order
        // even past 9.
        atlas.add(animation + "_" + std::string(digits - number.size(), '0') + number, frames[index]);
    }
}

} // namespace

void StaticParam::createTextureAtlasMyHero() {
    const TextureAtlas parts(World::assets().pack(), "hero");
    auto atlas = std::make_shared<TextureAtlas>();
    addFrames(*atlas, "idle_Hero", *getBodyClipHero(parts, "idle"));
    addFrames(*atlas, "run_Hero", *getBodyClipHero(parts, "run"));
    addFrames(*atlas, "weapon", assembleGun(parts));
    World::assets().addTextureAtlas("myHero", atlas);
}
