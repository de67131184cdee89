/*
 * Builds the achievement pop-up from the shop atlas, puts it over the current screen and runs it
 * as a chain of timed steps. The end of the clip starts a two-second wait, then the reward
 * replaces the name, and after two more seconds the whole sprite fades and disposes of itself.
 * Nothing outside has to drive it once it has been set up.
 */
#include "source/achive/AchiveAnimation.h"

#include "source/World.h"
#include "source/gui/StaticParam.h"

namespace {

constexpr Point medalCentre{fieldWidth / 2.0, 42};
/// On the ribbon that the clip unrolls below the medal.
constexpr Rect textBox{-69, 33, 138, 24};
constexpr auto readingTime = 2000ms;

} // namespace

void AchiveAnimation::init(const std::string& key) {
    const auto atlas = World::assets().getTextureAtlas("shop");
    setPosition(medalCentre);
    touchable = false; // It covers two of the shop's tabs.

    // The sprite itself stands at y 42, so -42 brings the plaque's top edge back to y 0 of the
    // parent.
    const auto plaque = add<Image>(atlas->getTexture("achievementPlaque"), Point{0, -medalCentre.y});
    plaque->alignPivot(0.5, 0);

    const auto medal = World::getImageForTexture(atlas->getTexture("achive_" + key), "ikon", {});
    medal->alignPivot();
    medal->setScale(0);
    addChild(medal);

    const auto clip = add<MovieClip>(atlas->getTextures("AchiveAnim"));
    clip->alignPivot();
    // The reward step waits for the clip's complete event, so the clip plays through just once.
    clip->loop = false;
    clip->play();

    const TextStyle style{.font = World::getFont("achive"), .size = 17, .color = 0xFFFFFF, .shrinkToFit = true};
    _text = add<TextField>(textBox, StaticParam::getAchiveName(key), style);
    _text->alpha = 0;

    world().addChild(hold(*this));
    medal->tween(2, Ease::easeOutElastic).scaleTo(1);
    _text->tween(1).fadeTo(1);
    clip->complete.listen(*this, [this, reward = StaticParam::getAchiveCost(key)] {
        after(readingTime, *this, [this, reward] { showReward(reward); });
    });
    playSound("achive");
}

void AchiveAnimation::showReward(int reward) {
    _text->text = std::to_string(reward) + " coins";
    after(readingTime, *this, [this] { tween(1).fadeTo(0).onComplete(*this, [this] { destroy(); }); });
}
