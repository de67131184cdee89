#pragma once

#include <string>

#include "source/framework/Engine.h"

/// The pop-up that announces an achievement over whatever screen is showing: its medal and name, then its reward.
/// It runs its course whether or not the game is paused.
class AchiveAnimation final : public Sprite {
public:
    void init(const std::string& key);
    void destroy() { removeAndDispose(); }

private:
    void showReward(int reward);

    std::shared_ptr<TextField> _text;
};
