#pragma once

#include "source/framework/Engine.h"

/// Picture pages over the paused first level, turned by one key. Closing the last one resumes the level.
class HelpPages : public Sprite {
public:
    void init();

protected:
    /// `set` is the slot's flag for these pages.
    HelpPages(int set, std::vector<std::string> pictures) : _set(set), _pictures(std::move(pictures)) {}

private:
    void showPage(size_t index);
    void onGrown();
    void turnPage();
    void onClosed();

    int _set;
    std::vector<std::string> _pictures;
    size_t _pageIndex = 0;
    std::shared_ptr<Image> _page;
    std::shared_ptr<Button> _btnNext;
};

/// Steering and the rifle.
class Helps_1 final : public HelpPages {
public:
    static constexpr int set = 0;
    Helps_1() : HelpPages(set, {"stage_help_1_png", "stage_help_2_png"}) {}
};

/// Coins, boxes and the skill.
class Helps_2 final : public HelpPages {
public:
    static constexpr int set = 1;
    Helps_2() : HelpPages(set, {"stage_help_3_png", "stage_help_4_png", "stage_help_5_png"}) {}
};

/// The hint that pulses over the skill box for six seconds while the battle goes on.
class HelpSkill final : public Sprite {
public:
    void init();

private:
    void pulse(int pulsesLeft);
};
