/*
 * Plays a boss's death by counting frames. `init` builds the pictures and clips and hooks `update`
 * to the world's frame; `update` then advances the count and lets each effect compare it with its
 * own start. At the last frame the show destroys itself and hands control back through `playDead`.
 * The boss owns the show, so the show refers back to it only weakly.
 */
#include "source/unitAll/enemy/BossDead.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/level/BaseLevel.h"
#include "source/level/FinalGame.h"
#include "source/unitAll/enemy/Boss.h"

namespace {

// The timeline, in frames of the show.
constexpr int secondExplosionFrame = 7;
constexpr int lightningFrame = 61;
constexpr int endOfGameFrame = 92;
constexpr int lastFrame = 151;
constexpr int framesBetweenShakes = 7;

struct Ray {
    int firstFrame;
    double degrees;
    Point foot;
};

constexpr Ray rays[] = {
    {16, 290, {75, 66}},
    {21, 50, {86, 52}},
    {26, -30, {77, 55}},
    {31, 90, {93, 62}},
};

/// Two frames off and two on, counted from 0.
bool isBlinking(int age) {
    // Ages 0 and 1 give false, 2 and 3 true, 4 false again. A negative age gives a remainder of 0
    // or below, and so false.
    return age % 4 >= 2;
}

bool hasEnded(const MovieClip& clip) {
    return clip.currentFrame() == clip.numFrames() - 1;
}

} // namespace

void BossDead::init(const TextureAtlas& atlas, Point corner, Boss& boss) {
    constexpr int explosionRate = 45;
    _boss = hold(boss);
    _endsGame = boss.typeUnit == StaticParam::BOSS_4;

    _bossImg = add<Image>(atlas.getTexture("boss1_dead_spr"));
    _mercanieBossFilter = engine::makeFilter(engine::ColorMatrix().adjustBrightness(1));
    for (auto* explosion : {&_hit_1, &_hit_2})
        *explosion = std::make_shared<MovieClip>(atlas.getTextures("hit_1/his_1"), explosionRate);
    _chainLight = std::make_shared<MovieClip>(atlas.getTextures("chainBonusLight_"));
    _chainLight->alignPivot();

    // The last boss stands further left in his picture.
    const Point shift{_endsGame ? -40.0 : 0.0, 0};
    for (const Ray& ray : rays) {
        // The rays are stored in the order of the table, because `shine` pairs the two by index.
        const auto& light = _lights.emplace_back(std::make_shared<Image>(atlas.getTexture("luchi"), ray.foot + shift));
        // The pivot lies at the middle of the lower edge, so the ray turns about its foot.
        light->alignPivot(0.5, 1);
        light->rotation = Amath::toRadians(ray.degrees);
    }

    setPosition(corner);
    world().addChild(hold(*this));
    world().enterFrame.listen(*this, [this] { update(); });
}

void BossDead::update() {
    ++_frame;
    mercanieBoss();
    explode();
    shine();
    strikeLightning();
    // A shot still in flight can kill the boss after the hero has fallen. That wins nothing.
    if (_frame == endOfGameFrame && _endsGame && !currentLevel().lost())
        std::make_shared<FinalGame>()->init();
    // Shakes on frames 1, 8, 15 and so on up to 148.
    if (_frame % framesBetweenShakes == 1)
        currentLevel().bummMapInner(6);
    if (_frame == lastFrame)
        finish();
}

void BossDead::mercanieBoss() {
    // Age 0 is frame 1, so the picture is plain on frames 1 and 2 and filtered on 3 and 4.
    _bossImg->filter = isBlinking(_frame - 1) ? _mercanieBossFilter : nullptr;
}

void BossDead::explode() {
    // Starts on a fixed frame, then again whenever the clip has run to its end. The second
    // explosion does the same from frame 7, but silently.
    if (_frame == 1 || hasEnded(*_hit_1)) {
        restartExplosion(_hit_1);
        playSound("explosuv", 0.7);
    }
    if (_frame == secondExplosionFrame || hasEnded(*_hit_2))
        restartExplosion(_hit_2);
}

void BossDead::restartExplosion(const std::shared_ptr<MovieClip>& explosion) {
    explosion->x = Amath::random(0, 85);
    explosion->y = Amath::random(-10, 40);
    restart(explosion);
}

void BossDead::shine() {
    for (size_t i = 0; i < _lights.size(); ++i) {
        // The first ray is added on frame 16, is full on 16 and 17, and half clear on 18 and 19.
        const int age = _frame - rays[i].firstFrame;
        if (age == 0)
            addChild(_lights[i]);
        _lights[i]->alpha = isBlinking(age) ? 0.5 : 1;
    }
}

void BossDead::strikeLightning() {
    if (_frame != lightningFrame && !hasEnded(*_chainLight))
        return;
    _chainLight->x = Amath::random(50, 80);
    _chainLight->y = Amath::random(45, 80);
    _chainLight->rotation = Amath::toRadians(Amath::randomInt(0, 360));
    restart(_chainLight);
    playSound("zabb");
}

void BossDead::restart(const std::shared_ptr<MovieClip>& clip) {
    if (!clip->parent())
        addChild(clip);
    // Without looping the clip rests on its last frame, which is what `hasEnded` looks for.
    clip->loop = false;
    clip->setCurrentFrame(0);
    clip->play();
}

// The boss keeps its pointer to the finished show, and so doesn't start a second one. If the boss
// is already gone, only the sound is played.
void BossDead::finish() {
    destroy();
    if (const auto boss = _boss.lock())
        boss->playDead();
    playSound("boss_dead");
}
