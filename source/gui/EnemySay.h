#pragma once

#include "source/framework/GameObject.h"

/// A taunt in a speech bubble. Its enemy owns it and counts its time, so it waits while the enemy is busy.
class TauntBubble : public GameObject {
protected:
    TauntBubble(int delay, int firstLine, double opacity, bool shrinkToFit);

    /// Counts the delay down, and then pops the bubble up over the enemy.
    void waitAndAppear(Sprite& enemy);

private:
    int _delay;
};

/// What some soldiers shout as they come on.
class EnemySayStart final : public TauntBubble {
public:
    EnemySayStart();

    /// False once the bubble has begun to shrink away, which it finishes by itself.
    bool advance(Sprite& enemy);

private:
    int _framesShown = 110;
};

/// What every enemy shouts over the fallen hero.
class EnemySay final : public TauntBubble {
public:
    EnemySay();
    void advance(Sprite& enemy) { waitAndAppear(enemy); }
};
