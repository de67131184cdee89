#pragma once

#include <functional>

#include "source/framework/Engine.h"

/// The five-second advert for Mystery Tin that stands in for a rewarded video. It covers the whole game and keeps its
/// time in frames, so it waits while the game is in the background.
class Reel final : public Sprite {
public:
    /// `onEnded` is told, once, whether the reel was watched through or closed early.
    void init(std::function<void(bool completed)> onEnded);

private:
    void advance();
    void showProblem();
    void showProduct();
    void showResult();
    void end(bool completed);

    std::shared_ptr<Image> popUp(const std::string& pictureName, Point centre);
    void announce(const std::string& pictureName);

    std::function<void(bool)> _onEnded;
    int _frame = 0;
    std::shared_ptr<Image> _progress;
    std::shared_ptr<Image> _diner;
    std::shared_ptr<Image> _headline;
};
