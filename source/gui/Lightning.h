#pragma once

#include "source/framework/AntActor.h"

class BaseEnemy;

/// A clip of the effect atlas, stretched and turned to reach from one point to another.
class StretchedLink : public AntActor {
protected:
    explicit StretchedLink(std::string_view prefix);
    void span(Point start, Point end);
};

/// A link that crackles for a number of frames, from a random frame of its clip.
class LightningLink : public StretchedLink {
public:
    void init(Point start, Point end);
    void update() override;

protected:
    LightningLink(std::string_view prefix, int frames) : StretchedLink(prefix), _inner(frames) {}

private:
    int _inner; ///< Frames left.
};

/// A link of the ball lightning's chain.
struct ChainLight_light final : LightningLink {
    ChainLight_light() : LightningLink("chainLingt_light", 15) {}
};

/// A link of the lightning box's chain.
struct ChainLightBonus_light final : LightningLink {
    ChainLightBonus_light() : LightningLink("chainBonusLight", 15) {}
};

/// One zap of the plasma ball.
struct Plazma_light final : LightningLink {
    Plazma_light() : LightningLink("plazma_light", 8) { alignPivot(0); }
};

/// One beam of the laser skill. It shows for one play of its clip.
class LightsLine final : public StretchedLink, public IBullet {
public:
    LightsLine() : StretchedLink("laserSkill") {}
    void init(Point start, Point end);
    void update() override;
};

/// A chain of lightning: a full hit on one enemy, and then half a hit with each link, to the nearest enemy that no link
/// has struck yet. That is at first the one who took the full hit, so the first link has no length.
struct LightningChain {
    int mostLinks;
    bool bonus; ///< Whether it counts as damage from a bonus box.
    std::shared_ptr<LightningLink> (*makeLink)();

    void strike(BaseEnemy& first, int damage) const;
};
