#pragma once

#include "source/framework/AntActor.h"

class BaseEnemy;

/// A shot of either side. It waits in its shooter's pool, flies once as a member of `allOther`, and destroys itself.
/// Unless a class says otherwise it flies straight, and after moving tests for a hit on every third frame.
class Projectile : public AntActor {
public:
    void update() override;

protected:
    /// Which point of the picture, halfway up, lies on the projectile's position.
    enum class Anchor { left, centre, right };

    using AntActor::AntActor;

    /// Shows a picture from any loaded atlas.
    std::shared_ptr<Image> showPicture(std::string_view picture, Anchor anchor);
    /// Starts the animation "go" from its first frame.
    void startClip(Anchor anchor);

    /// Enters the battle, moving by `step` each frame, and takes the phase of its tests.
    void launch(Point start, Point step);

    /// The hit test, and the test for having left the field.
    virtual void checkDist() {}

    /// The first enemy in the list that a shot of this speed touches, or null.
    std::shared_ptr<BaseEnemy> enemyInTheWay(double speed, const BaseEnemy* except = nullptr) const;

    bool isOffField() const { return x < 0 || x > fieldWidth || y < 0 || y > 500; }

    Point _step;
    int _framesBetweenTests = 2;
    int _checkDistTread = 0; ///< Frames to the next test.
};
