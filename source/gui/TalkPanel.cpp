/*
 * Runs a talk panel through its stages: open() builds it and slides it in, update() waits and then
 * types the line, and onTyped() offers to close it. close() slides it out and calls onClosed(),
 * where the hero's and the boss's panels hand control back to the level. The defeat panel goes its
 * own way after typing: it runs the hero off and calls its callback.
 */
#include "source/gui/TalkPanel.h"

#include "source/World.h"
#include "source/framework/Amath.h"
#include "source/gui/Story.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/enemy/BaseEnemy.h"
#include "source/unitAll/my/Hero.h"

namespace {

constexpr TalkPanel::Side heroSide{.enterX = -230,
                                   .restX = 20,
                                   .leaveX = -250,
                                   .textBox = {70, 10, 670, 30},
                                   .align = HAlign::left,
                                   .firstTurnDegrees = 10};
// Mirrors the hero's side. The text box lies left of the portrait, so at rest it spans x 170 to
// 640.
constexpr TalkPanel::Side bossSide{.enterX = 850,
                                   .restX = 650,
                                   .leaveX = 850,
                                   .textBox = {-480, 10, 470, 30},
                                   .align = HAlign::right,
                                   .firstTurnDegrees = -10};

constexpr double slideSeconds = 0.5;

TextStyle white(double size, HAlign align) {
    return {.font = World::getFont(), .size = size, .color = 0xFFFFFF, .hAlign = align};
}

} // namespace

void TalkPanel::openForHero(std::string_view line) {
    open(heroSide, "roja_hero_" + std::to_string(StaticParam::heroLook()), line);
}

void TalkPanel::open(const Side& side, const std::string& portrait, std::string_view line) {
    _side = side;
    // A view, not a copy: the characters must live until the typing ends, as literals do.
    _toType = line;
    _portrait = add<Image>(World::assets().getTexture(portrait), Point{28, 26});
    _portrait->alignPivot();
    _text = add<TextField>(side.textBox, " ", white(16, side.align));
    enterLevel({0, 10});
    BaseLevel::tweenOtherGui(*this, Axis::x, side.enterX, side.restX, false, slideSeconds);
}

void TalkPanel::update() {
    // The delay is counted down in the first stage alone; a delay of 2 lets two frames pass and
    // starts typing on the third.
    if (_stage == Stage::delay && _delay-- == 0) {
        _stage = Stage::typing;
        playSound("typeText");
        wobble(true);
    } else if (_stage == Stage::typing && !_toType.empty()) {
        // One char a frame, so a character of several bytes would be split. The 15 characters of
        // the farewell take 15 frames, and the next frame calls onTyped().
        _text->text += _toType.front();
        _toType.remove_prefix(1);
    } else if (_stage == Stage::typing) {
        _stage = Stage::typed;
        onTyped();
    }
}

void TalkPanel::wobble(bool shrinks) {
    const double turn = Amath::toRadians(shrinks ? _side.firstTurnDegrees : -_side.firstTurnDegrees);
    // Each swing starts the opposite one until typing is over, so the portrait stops in the pose
    // of the swing then under way.
    _portrait->tween(0.2).rotateTo(turn).scaleTo(shrinks ? 0.9 : 1).onComplete(*this, [this, shrinks] {
        if (!isTyped())
            wobble(!shrinks);
    });
}

void TalkPanel::onTyped() {
    // Listening starts after the typing, so an earlier tap does not skip the line.
    world().touched.listen(*this, [this](const TouchEvent& event) {
        if (event.ended())
            close();
    });
    world().keyPressed.listen(*this, [this] { close(); });
    _prompt = currentLevel().add<TextField>(Rect{260, 415, 260, 40}, "Tap to continue", white(24, HAlign::center));
}

void TalkPanel::close() {
    // Stops listening first, or a second tap during the slide would close the panel twice.
    world().touched.stopListening(*this);
    world().keyPressed.stopListening(*this);
    _text->visible = false;
    // The prompt was added to the level, so it does not go away with the panel.
    _prompt->removeAndDispose();
    BaseLevel::tweenOtherGui(*this, Axis::x, x, _side.leaveX, false, slideSeconds, Ease::easeInBack);
    // Twice the length of the slide, so the panel has left before it is destroyed.
    after(1000ms, *this, [this] {
        destroy();
        onClosed();
    });
}

void Hero_roja::init(int level) {
    openForHero(story::heroLine(level));
}

void Hero_roja::onClosed() {
    currentLevel().setHeroRojaEnd();
}

void Boss_roja::init(BaseEnemy& boss) {
    _boss = hold(boss);
    open(bossSide, "roja_boss_" + std::to_string(boss.bossNumber()), story::bossLine(boss.bossNumber()));
    switchMusic("boss_mus");
}

void Boss_roja::onClosed() {
    // The panel does not keep the boss alive; if he is gone, the level still goes on.
    if (const auto boss = _boss.lock())
        boss->startBoss(true);
    currentLevel().pauseForBossEnd();
}

void Hero_roja_lose::init(std::function<void()> rojaEnd) {
    _rojaEnd = std::move(rojaEnd);
    currentLevel().hero().switchAnim("idle");
    openForHero(story::farewell);
}

void Hero_roja_lose::update() {
    constexpr int runningSpeed = 2;
    if (!isTyped()) {
        // The base update does the typing; after that the hero moves 2 pixels left a frame until
        // _framesToRun is used up.
        TalkPanel::update();
    } else if (_framesToRun-- > 0) {
        currentLevel().hero().x -= runningSpeed;
    } else {
        destroy();
        _rojaEnd();
    }
}

// Replaces the base version, so there is no prompt and no tap to wait for. The hero is mirrored
// because he runs left.
void Hero_roja_lose::onTyped() {
    Hero& hero = currentLevel().hero();
    hero.scaleX = -1;
    hero.switchAnim("run");
    for (const auto& enemy : world().allEnemy.objects())
        enemy->heroLose();
}
