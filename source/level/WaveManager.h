#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "source/level/WaveFile.h"

class BaseEnemy;

/// Builds all of a level's soldiers at once, and releases them wave by wave as a cursor passes their positions.
class WaveManager {
public:
    /// The entries are in ascending x.
    void init(const std::vector<WaveEntry>& entries);

    /// One battle frame.
    void update();

    /// Begins the next wave, or finds that none is left.
    void nextWay();

    /// Every soldier of the current wave has been released.
    bool waveEnd() const { return _waveEnd; }
    bool waveAllEnd() const { return _waveAllEnd; }

    void destroy();

private:
    struct Waiting {
        int x;
        std::shared_ptr<BaseEnemy> soldier;
    };
    using Wave = std::vector<Waiting>;

    void beginWave(double lead);

    std::deque<Wave> _wavesToCome;
    Wave _oneWave;
    double _pixelInner = 0; ///< The release cursor.
    bool _waveEnd = false;
    bool _waveAllEnd = false;
};
