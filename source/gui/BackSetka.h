#pragma once

#include "source/framework/Engine.h"

/// The dark mesh ("setka") that creeps down the field while play stands still, paused or not.
class BackSetka final : public Sprite {
public:
    /// Puts the mesh on top of what `par` holds.
    void init(Sprite& par);
    /// Fades out, and then goes.
    void destroy();
};

/// Covers the field for a scene or a menu: the mesh, and a bar ("paloski") sliding in at the top and at the bottom.
void closeCurtain(Sprite& parent, int lowerBarTop);

/// Fades the parent's mesh out and slides its bars away.
void openCurtain(Sprite& parent);
