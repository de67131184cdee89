#pragma once

#include "source/framework/GameObject.h"

/// The card that introduces a soldier type. It slides in at the top right and leaves after seven seconds, paused or
/// not.
class ShowNewUnit final : public GameObject {
public:
    /// `damage` and `speed` are shares of a full bar.
    void init(int typeUnit, Frames frames, double damage, int health, double speed);

private:
    void addBar(int row, const std::string& barName, const std::string& label, double share);
};
