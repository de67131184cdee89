#pragma once

#include "source/framework/Engine.h"

/// The strip along the bottom of a battle.
class Hud final : public Sprite {
public:
    Hud(std::shared_ptr<const TextureAtlas> atlas, int enemies);

    /// Makes the button "music", "sound" or "pause", or makes it anew.
    void createButtonGui(const std::string& buttonName);

    void addSkillIkon(const std::string& textureName);
    /// Darkens the share of the skill's icon that has still to cool down, and shows the seconds left.
    void showSkillCoolDown(int framesLeft, int fullFrames);
    void hideSkillCoolDown();

    /// The shutters cover the skill box until the skill may be used.
    void openShtorki();
    void closeShtorki();

    int enemiesLeft() const { return _enemiesLeft; }
    /// Counts one enemy off.
    void updateTextEnemy();
    void updateTextMoney(int money);
    void updateTextLife(int health, int maximum);

private:
    std::shared_ptr<Image> addPicture(const std::string& pictureName, Point at);

    std::shared_ptr<const TextureAtlas> _atlas;
    int _enemiesLeft;
    std::shared_ptr<Sprite> _forGuiSkill;
    std::shared_ptr<Image> _skillMask;
    std::shared_ptr<TextField> _skillText;
    std::shared_ptr<Image> _leftShutter;
    std::shared_ptr<Image> _rightShutter;
    std::shared_ptr<Image> _hpBar;
    std::shared_ptr<TextField> _textLife;
    std::shared_ptr<TextField> _textMoney;
    std::shared_ptr<TextField> _textEnemy;
};
