#pragma once

#include "source/framework/AntActor.h"

/// A looping overlay that shows behind the second boss in her rage.
class Fury final : public AntActor {
public:
    /// `names` is the prefix of the clip, and `corner` its place measured from the boss's feet.
    Fury(std::shared_ptr<const TextureAtlas> atlas, std::string_view names, Point corner);
    void init(Sprite& boss);
};

/// The aiming ("navodka") line that announces the third boss's laser. One line serves for every aiming.
class Navodka_Laser final : public AntActor {
public:
    Navodka_Laser();

    /// Reaches from `start` through `end` and on past it.
    void init(Point start, Point end);
    void laserEnd();
    bool isUp() const { return parent() != nullptr; }
};
