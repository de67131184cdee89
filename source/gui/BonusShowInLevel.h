#pragma once

#include "source/framework/GameObject.h"

/// The panel that announces a bonus box, in one of four places at the top left. A lasting effect gets a shrinking bar.
class BonusShowInLevel final : public GameObject {
public:
    /// `kind` is the box's group and tier, as in "baf_2".
    void init(std::string_view kind, int frames);
    void update() override;

private:
    /// Gives back the place, and the box's share of the level's limit.
    void tearDown() override;

    std::shared_ptr<Image> _line;
    std::optional<Point> _point;
    int _numCount = 0;
    int _numInner = 0; ///< Frames left.
    bool _end = false;
};
