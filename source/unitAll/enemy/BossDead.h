#pragma once

#include <vector>

#include "source/framework/GameObject.h"

class Boss;

/// The death show: the beaten boss flickers under explosions, rays and lightning while the level shakes. It stands on
/// World, so that it holds still itself, and steps on World's frame instead of on a list. Its boss owns it.
class BossDead final : public GameObject {
public:
    /// `corner` is where the top-left corner of the beaten boss's picture goes.
    void init(const TextureAtlas& atlas, Point corner, Boss& boss);
    void update() override;

private:
    /// "Mercanie" is flicker.
    void mercanieBoss();
    void explode();
    void shine();
    void strikeLightning();
    void finish();

    /// Puts the clip on the show if it is not there, and plays it once from the start.
    void restart(const std::shared_ptr<MovieClip>& clip);
    void restartExplosion(const std::shared_ptr<MovieClip>& explosion);

    std::weak_ptr<Boss> _boss;
    bool _endsGame = false;
    int _frame = 0; ///< 1 on the frame after `init`.

    std::shared_ptr<Image> _bossImg;
    std::shared_ptr<const engine::Filter> _mercanieBossFilter;
    std::shared_ptr<MovieClip> _hit_1;
    std::shared_ptr<MovieClip> _hit_2;
    std::shared_ptr<MovieClip> _chainLight;
    std::vector<std::shared_ptr<Image>> _lights; ///< The rays, in the order in which they appear.
};
