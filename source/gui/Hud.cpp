/*
 * Lays out the battle's bottom strip and turns the game's numbers into texts, bar widths and a
 * cooldown mask. The constructor builds everything but the skill's icon, mask and digits, which
 * addSkillIkon makes later inside a holder reserved for them. So addSkillIkon has to run before
 * the cooldown is shown or hidden. The rest of the update methods can be called from construction
 * on.
 */
#include "source/gui/Hud.h"

#include "source/World.h"
#include "source/framework/Counters.h"
#include "source/gui/SwitchButton.h"
#include "source/level/BaseLevel.h"

namespace {

constexpr int shutterTravel = 200;
constexpr engine::Size skillIconSize{67, 50};

TextStyle whiteDigits(double size, HAlign align) {
    return {.font = World::getFont("30pxWhite"), .size = size, .color = 0xFFFFFF, .hAlign = align};
}

} // namespace

Hud::Hud(std::shared_ptr<const TextureAtlas> atlas, int enemies) : _atlas(std::move(atlas)), _enemiesLeft(enemies) {
    // The order of adding is the drawing order: the skill holder lies lowest, then the shutters,
    // then the strip's background. An icon put into the holder later therefore still ends up
    // behind the shutters.
    _forGuiSkill = add<Sprite>();
    _forGuiSkill->setPosition({337, 404});
    _leftShutter = addPicture("shtorki_left", {333, 403});
    _rightShutter = addPicture("shtorki_right", {369, 403});
    addPicture("back_gui", {32, 381});
    for (const char* button : {"music", "sound", "pause"})
        createButtonGui(button);
    _hpBar = addPicture("hpBar", {182, 424});

    const TextStyle yellowDigits{
        .font = World::getFont("20pxYellow"), .size = 20, .color = 0xFFCC00, .hAlign = HAlign::right};
    _textLife = add<TextField>(Rect{182, 425, 153, 30}, "", whiteDigits(20, HAlign::center));
    _textMoney = add<TextField>(Rect{400, 425, 130, 30}, "0", yellowDigits);
    _textEnemy = add<TextField>(Rect{575, 425, 57, 30}, std::to_string(enemies), whiteDigits(20, HAlign::right));
}

std::shared_ptr<Image> Hud::addPicture(const std::string& pictureName, Point at) {
    auto image = World::getImageForTexture(_atlas->getTexture(pictureName), pictureName, at);
    addChild(image);
    return image;
}

void Hud::createButtonGui(const std::string& buttonName) {
    // The pause key has a second picture for hovering. Other names become switches, and whatever
    // is not "music" goes to the place at 99.
    if (buttonName == "pause")
        addChild(World::createButton(_atlas->getTexture("pause_gui_state"), {648, 423}, buttonName,
                                     _atlas->getTexture("pause_gui_over")));
    else
        placeSwitchButton(*this, *_atlas, buttonName, {buttonName == "music" ? 45.0 : 99.0, 423});
}

void Hud::addSkillIkon(const std::string& textureName) {
    // The shop's atlas, which is loaded too, has larger icons of the same names.
    const Texture icon = World::assets().getTextureAtlas("effect")->getTexture(textureName);
    _forGuiSkill->addChild(World::getImageForTexture(icon, "skill_ikon", {}));

    // The mask stands on its bottom edge, so that it shrinks from the top down.
    _skillMask = World::getImageForTexture(_atlas->getTexture("skill_test_mask"), "skill_mask", {0, 46});
    _skillMask->setWidth(skillIconSize.width);
    _skillMask->setHeight(skillIconSize.height);
    _skillMask->alignPivot(0, 1);
    _forGuiSkill->addChild(_skillMask);

    // The "25" is never seen as it stands: the text is hidden below, and showing it writes a new
    // number first.
    _skillText = _forGuiSkill->add<TextField>(Rect{4, 8, 55, 40}, "25", whiteDigits(30, HAlign::center));
    _skillText->name = "skillText";
    hideSkillCoolDown();
}

void Hud::showSkillCoolDown(int framesLeft, int fullFrames) {
    _skillMask->visible = _skillText->visible = true;
    // The cast avoids integer division: 150 of 600 frames gives 0.25, where integers would give 0.
    // fullFrames must not be 0.
    _skillMask->scaleY = static_cast<double>(framesLeft) / fullFrames;
    // Rounds up, so a single frame left still reads 1 and the digits reach 0 only when no frames
    // are left.
    _skillText->text = std::to_string((framesLeft + engine::framesPerSecond - 1) / engine::framesPerSecond);
}

void Hud::hideSkillCoolDown() {
    _skillMask->visible = _skillText->visible = false;
}

void Hud::openShtorki() {
    // The targets are relative to where the shutters stand: from 333 to 133 here, and from 369 to
    // 569 for the right one.
    BaseLevel::tweenOtherGui(*_leftShutter, Axis::x, _leftShutter->x, _leftShutter->x - shutterTravel, false, 2,
                             Ease::linear);
    BaseLevel::tweenOtherGui(*_rightShutter, Axis::x, _rightShutter->x, _rightShutter->x + shutterTravel, false, 2,
                             Ease::linear);
}

void Hud::closeShtorki() {
    // Jumps back by the same distance without a tween. It fits only after a complete opening; from
    // the closed state it would push the shutters across each other.
    _leftShutter->x += shutterTravel;
    _rightShutter->x -= shutterTravel;
}

void Hud::updateTextEnemy() {
    // Counted before the text is written, so enemiesLeft and the display agree.
    countDown(_enemiesLeft);
    _textEnemy->text = std::to_string(_enemiesLeft);
}

void Hud::updateTextMoney(int money) {
    _textMoney->text = std::to_string(money);
}

void Hud::updateTextLife(int health, int maximum) {
    _textLife->text = std::to_string(health) + " \\ " + std::to_string(maximum);
    // The maximum must not be 0. With 50 of 200 the text reads 50 and 200 around a backslash, and
    // the bar shrinks to 0.25.
    _hpBar->scaleX = static_cast<double>(health) / maximum;
}
