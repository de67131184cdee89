#pragma once

#include "source/framework/GameObject.h"

class BaseEnemy;

/// A portrait ("roja", a mug) that slides into the top bar and types one line. Its owner calls `update` once a frame.
class TalkPanel : public GameObject {
public:
    /// Where a speaker's panel lies.
    struct Side {
        int enterX;
        int restX;
        int leaveX;
        Rect textBox;
        HAlign align;
        double firstTurnDegrees;
    };

    void update() override;

protected:
    void openForHero(std::string_view line);
    void open(const Side& side, const std::string& portrait, std::string_view line);
    bool isTyped() const { return _stage == Stage::typed; }

    /// The line is complete. Unless a panel does otherwise, it waits for a touch or a key and then closes.
    virtual void onTyped();
    /// The player has closed the panel, and it has gone.
    virtual void onClosed() {}

private:
    enum class Stage { delay, typing, typed };

    void wobble(bool shrinks);
    void close();

    Side _side{};
    Stage _stage = Stage::delay;
    int _delay = 20;
    std::string_view _toType;
    std::shared_ptr<Image> _portrait;
    std::shared_ptr<TextField> _text;
    std::shared_ptr<TextField> _prompt;
};

/// The hero's line before a level. The battle starts when it has closed.
class Hero_roja final : public TalkPanel {
public:
    void init(int level);

private:
    void onClosed() override;
};

/// A boss's line. The fight starts when it has closed.
class Boss_roja final : public TalkPanel {
public:
    void init(BaseEnemy& boss);

private:
    void onClosed() override;

    std::weak_ptr<BaseEnemy> _boss;
};

/// The hero's farewell after a defeat. It waits for nobody: he turns and runs while the enemies gloat.
class Hero_roja_lose final : public TalkPanel {
public:
    /// `rojaEnd` is called when he has gone.
    void init(std::function<void()> rojaEnd);
    void update() override;

private:
    void onTyped() override;

    std::function<void()> _rojaEnd;
    int _framesToRun = 120;
};
