#include <vector>

#include <gtest/gtest.h>

#include "device/desktop/Limiter.h"

namespace device {
namespace {

/// The peak of the last tenth of a second of a tone that has gone through the limiter, and that of all of it.
std::pair<float, float> peaksOf(Limiter& limiter, float amplitude) {
    std::vector<float> samples(2 * 44100 * 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(0.03F * static_cast<float>(i));
    limiter.process(samples);
    return {*std::max_element(samples.end() - 8820, samples.end()), *std::max_element(samples.begin(), samples.end())};
}

TEST(Limiter, NeverClipsAndRecoversAfterALoudMoment) {
    Limiter limiter;
    const float quiet = peaksOf(limiter, 0.2F).first;
    const auto [loudEnd, loudest] = peaksOf(limiter, 8);
    EXPECT_LT(loudest, 1);
    EXPECT_GT(loudEnd, 0.9);
    EXPECT_FLOAT_EQ(peaksOf(limiter, 0.2F).first, quiet);
}

} // namespace
} // namespace device
