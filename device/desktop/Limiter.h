#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace device {

/// The last stage of the mix: applies the master gain, and turns a loud moment down in place of letting it clip.
class Limiter {
public:
    /// Interleaved stereo, in place.
    void process(std::span<float> samples) {
        for (size_t i = 0; i + 1 < samples.size(); i += 2) {
            const float level = masterGain * std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
            _peak = std::max({level, _peak * release, ceiling});
            const float gain = masterGain * ceiling / _peak;
            samples[i] *= gain;
            samples[i + 1] *= gain;
        }
    }

private:
    /// The sounds are baked quiet enough for dozens to play at once.
    static constexpr float masterGain = 1.4F;
    static constexpr float ceiling = 0.95F;
    /// For each sample: about 6 dB in a third of a second.
    static constexpr float release = 0.99995F;

    float _peak = ceiling;
};

} // namespace device
