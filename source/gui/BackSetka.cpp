/*
 * Covers a parent with a creeping mesh and two bars, and uncovers it again. No handle is kept
 * between the two: opening finds the pieces by name among the parent's children, so it needs the
 * same parent and the same names as closing. The mesh moves itself every frame, while the bars are
 * moved by the level's tween.
 */
#include "source/gui/BackSetka.h"

#include "source/World.h"
#include "source/level/BaseLevel.h"

namespace {

constexpr const char* meshName = "shadow_boss";
constexpr int stripCount = 5;
constexpr double stripHeight = 100;
constexpr double creepDistance = 40;
constexpr double creepSpeed = 0.5;
constexpr double curtainSeconds = 0.5;

struct Bar {
    const char* name;
    int travel; ///< From its place to where it is out of sight.
};

// The sign gives the side: this bar starts 200 units above its place, the lower one 200 below.
constexpr Bar upperBar{"paloski_1", -200};
constexpr Bar lowerBar{"paloski_2", 200};

void slideIn(Sprite& parent, const Bar& bar, int top) {
    const auto image = World::getImageForTexture(World::assets().getTexture("paloski"), bar.name, {});
    parent.addChild(image);
    BaseLevel::tweenOtherGui(*image, Axis::y, top + bar.travel, top, false, curtainSeconds, Ease::easeOut);
}

} // namespace

void BackSetka::init(Sprite& par) {
    name = meshName;
    touchable = false;
    const Texture mesh = World::assets().getTexture("setkaBack");
    for (int strip = 0; strip < stripCount; ++strip)
        add<Image>(mesh, Point{0, strip * stripHeight - creepDistance});
    par.addChild(hold(*this));
    enterFrame.listen(*this, [this] {
        y += creepSpeed;
        // From -40 the mesh takes 80 frames to reach 0, and the frame after that sends it back to
        // -40.
        if (y > 0)
            y = -creepDistance;
    });
}

void BackSetka::destroy() {
    tween(curtainSeconds).fadeTo(0).onComplete(*this, [this] { removeAndDispose(); });
}

void closeCurtain(Sprite& parent, int lowerBarTop) {
    std::make_shared<BackSetka>()->init(parent);
    slideIn(parent, upperBar, 0);
    slideIn(parent, lowerBar, lowerBarTop);
}

void openCurtain(Sprite& parent) {
    // Each piece is looked up separately, so a parent that lacks one is simply left without that
    // step.
    if (const auto mesh = parent.getChildByName<BackSetka>(meshName))
        mesh->destroy();
    for (const Bar& bar : {upperBar, lowerBar}) {
        if (const auto image = parent.getChildByName(bar.name))
            BaseLevel::tweenOtherGui(*image, Axis::y, image->y, image->y + bar.travel, true, curtainSeconds,
                                     Ease::easeOut);
    }
}
