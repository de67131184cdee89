/*
 * Gathers any number of colour adjustments into one 3 by 4 matrix. Each adjustment builds a matrix
 * of its own and has concat fold it into the rows, so calls chain and their order matters. Results
 * are not clamped here.
 */
#include "engine/display/Filter.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float lumaRed = 0.299F;
constexpr float lumaGreen = 0.587F;
constexpr float lumaBlue = 0.114F;

} // namespace

ColorMatrix& ColorMatrix::adjustBrightness(float amount) {
    return concat({{{1, 0, 0, amount}, {0, 1, 0, amount}, {0, 0, 1, amount}}});
}

ColorMatrix& ColorMatrix::adjustSaturation(float amount) {
    const float kept = 1 + amount;
    const float red = -amount * lumaRed;
    const float green = -amount * lumaGreen;
    const float blue = -amount * lumaBlue;
    // Each row adds up to 1, so greys stay as they are. At -1, kept is 0 and all three rows hold
    // the luma weights, which leaves only grey.
    return concat({{{red + kept, green, blue, 0}, {red, green + kept, blue, 0}, {red, green, blue + kept, 0}}});
}

ColorMatrix& ColorMatrix::adjustHue(float amount) {
    // A turn about the grey axis.
    const float angle = amount * std::numbers::pi_v<float>;
    const float grey = (1 - std::cos(angle)) / 3;
    const float same = grey + std::cos(angle);
    const float ahead = grey - std::sin(angle) * std::numbers::inv_sqrt3_v<float>;
    const float behind = grey + std::sin(angle) * std::numbers::inv_sqrt3_v<float>;
    // At 2/3, a turn of 120 degrees, same and ahead are 0 and behind is 1, so pure red becomes
    // pure green.
    return concat({{{same, ahead, behind, 0}, {behind, same, ahead, 0}, {ahead, behind, same, 0}}});
}

ColorMatrix& ColorMatrix::concat(const Rows& next) {
    // Filled apart from rows, whose old values are needed until the last cell is done.
    Rows result{};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 4; ++column) {
            for (size_t k = 0; k < 3; ++k)
                result[row][column] += next[row][k] * rows[k][column];
        }
        result[row][3] += next[row][3];
    }
    rows = result;
    return *this;
}

} // namespace engine
