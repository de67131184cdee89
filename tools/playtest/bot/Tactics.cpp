/*
 * Picks where the hero should stand by scoring candidate rows: the worth of the enemies in line,
 * less the danger of threats expected there, less small costs for moving. Two glances yield each
 * flying threat's speed, which becomes a forecast of when and where it meets the hero's column.
 * Each candidate row is then checked against that forecast along the walk the hero would really
 * make, reaction delay included. Aiming a skill and choosing a pickup spot need only one glance.
 * Nothing is kept between calls, so the caller supplies both glances and the last heading.
 */
#include "tools/playtest/bot/Tactics.h"

#include "source/framework/Amath.h"

namespace playtest {
namespace {

using engine::Point;

// The game as a player comes to judge it by eye.
constexpr double heroPace = 2.6;
constexpr double chestHeight = 31;
constexpr double nearBarricade = 300;

/// Where the hero will be, some frames after the glance, if he is now sent to `row`.
struct Walk {
    double from;
    double heading;
    double row;

    // The old heading still steers the hero for the first 8 frames, and only the rest lead to the
    // new row. From 300, heading 300, sent to 200: after 25 frames he has walked 17 * 2.6 = 44.2
    // and stands at 255.8.
    double after(double frames) const {
        const auto toward = [](double at, double target, double time) {
            return at + std::clamp(target - at, -heroPace * time, heroPace * time);
        };
        const double whenHandMoves = toward(from, heading, std::min<double>(frames, reactionFrames));
        return toward(whenHandMoves, row, std::max(frames - reactionFrames, 0.0));
    }
};

/// A threat as it will meet the hero's column.
struct Forecast {
    double frames;
    double row; ///< The row in which the hero would take it full on.
    double reach;
    double weight;
};

// The later glance must contain the hero, since his position is read without a check.
std::vector<Forecast> forecast(const Sight& earlier, const Sight& later) {
    std::vector<Forecast> forecasts;
    const double heroX = later.hero->x;
    for (const Sight::Threat& threat : later.threats) {
        if (threat.hazard == Sight::Hazard::puddle) {
            if (std::abs(threat.at.x - heroX) < 25)
                forecasts.push_back({25, threat.at.y, 24, 8});
            continue;
        }
        if (threat.hazard == Sight::Hazard::beam) {
            // Follows the beam's slope from its own position to the hero's column.
            const double crossing = threat.at.y - std::tan(threat.rotation) * (threat.at.x - heroX);
            forecasts.push_back({25, crossing + 28, 40, 25});
            continue;
        }
        const auto before = std::find_if(earlier.threats.begin(), earlier.threats.end(),
                                         [&threat](const auto& each) { return each.id == threat.id; });
        // Speed needs a match in the earlier glance. Requiring leftward motion also keeps moved.x
        // below zero, so the division below is sound.
        if (before == earlier.threats.end() || threat.at.x >= before->at.x || threat.at.x < heroX - 20)
            continue;
        const Point moved = threat.at - before->at;
        // With the hero at 100 and a shot that went from 320 to 300, this is -200 / -20 = 10
        // glances, or 40 frames. A shot just past him counts as arriving now.
        const double glances = std::max((heroX - threat.at.x) / moved.x, 0.0);
        const double height = threat.at.y + moved.y * glances;
        if (threat.hazard == Sight::Hazard::rocket)
            forecasts.push_back({glances * glanceFrames, height, 112, 22});
        else
            forecasts.push_back({glances * glanceFrames, height + chestHeight, 42, 7});
    }
    return forecasts;
}

double danger(const std::vector<Forecast>& forecasts, const Walk& walk) {
    constexpr double horizon = 55; // What is further off than this can be dodged later.
    double total = 0;
    for (const Forecast& each : forecasts) {
        const double gap = std::abs(walk.after(each.frames) - each.row);
        // A dead-centre hit costs 1.2 times the weight, falling towards 1.0 at the edge of reach,
        // so among rows that are all hit the outer ones still score better.
        if (gap < each.reach && each.frames < horizon)
            total += each.weight * (1.2 - 0.2 * gap / each.reach);
    }
    return total;
}

double urgency(const Sight::Enemy& enemy) {
    // 1 at x = 0, 0 at 740 and negative beyond, so a melee enemy rises from 2 at 740 to 6 at 0.
    const double nearness = 1 - enemy.feet.x / 740;
    switch (enemy.fighter) {
        case Sight::Fighter::melee:
            return 2 + 4 * nearness;
        case Sight::Fighter::shooter:
            return 3 + 3 * nearness;
        case Sight::Fighter::heavy:
            return 4 + 2 * nearness;
        case Sight::Fighter::flyer:
            return 2.5;
        case Sight::Fighter::boss:
            break;
    }
    return 4;
}

/// How well the rifle, from that row, covers an enemy: 1 down to 0.
double cover(const Sight::Enemy& enemy, double row) {
    const double gap = std::abs(row - rowFacing(enemy));
    // Cover drops straight to 0 at the limit: a gap of 20 gives 0.95, while 33 gives nothing
    // except against a boss.
    return gap < (enemy.fighter == Sight::Fighter::boss ? 52 : 33) ? 1 - gap / 400 : 0;
}

double worth(const Sight& sight, double row) {
    double best = 0;
    double crowd = 0;
    double blows = 0;
    for (const Sight::Enemy& enemy : sight.enemies) {
        const double value = urgency(enemy) * cover(enemy, row);
        best = std::max(best, value);
        crowd += value;
        const double below = row - enemy.feet.y;
        if (enemy.fighter == Sight::Fighter::melee && enemy.feet.x < nearBarricade && below > -43 && below < 22)
            blows += 1.2;
        if (enemy.fighter == Sight::Fighter::boss && enemy.feet.x < nearBarricade && std::abs(below) < 44)
            blows += 12;
    }
    // The best target dominates; the crowd term, which includes that target too, mainly separates
    // rows that cover several enemies.
    return best + 0.1 * crowd - blows;
}

} // namespace

bool inLine(const Sight::Enemy& enemy, double row) {
    return cover(enemy, row) > 0;
}

double rowFacing(const Sight::Enemy& enemy) {
    return enemy.feet.y - (enemy.fighter == Sight::Fighter::boss ? 33 : 5);
}

double chooseRow(const Sight& earlier, const Sight& later, double heading) {
    const std::vector<Forecast> forecasts = forecast(earlier, later);
    const double here = later.hero->y;
    const auto score = [&](double row) {
        // Any change of row must gain more than 0.3, plus 0.012 per unit walked, which stops the
        // hero dithering between near equals.
        const double restlessness = row == heading ? 0 : 0.3;
        return worth(later, row) - danger(forecasts, {here, heading, row}) - 0.012 * std::abs(row - here) -
               restlessness;
    };
    double bestRow = heading;
    // The current heading is scored first and need not be a multiple of 10. Ties keep it, as a row
    // must be strictly better to replace it.
    double bestScore = score(heading);
    for (int row = 200; row <= 390; row += 10) {
        if (const double each = score(row); each > bestScore) {
            bestRow = row;
            bestScore = each;
        }
    }
    return bestRow;
}

std::optional<Point> skillTarget(const Sight& sight) {
    if (!sight.hero || sight.skillCooling)
        return std::nullopt;
    std::optional<Point> nearest;
    for (const Sight::Enemy& enemy : sight.enemies) {
        // Nearest means the smallest x, not the distance to the hero.
        if (enemy.feet.x < 700 && inLine(enemy, sight.hero->y) && (!nearest || enemy.feet.x < nearest->x))
            nearest = enemy.feet;
    }
    return nearest;
}

std::optional<Point> richestSpot(const Sight& sight) {
    std::optional<Point> best;
    ptrdiff_t most = 0;
    for (const Point spot : sight.pickups) {
        // A spot counts itself as well, so only an empty list yields no result. Equal counts keep
        // the earlier spot.
        const auto isNear = [spot](Point other) { return Amath::distance(spot, other) < 45; };
        if (const auto count = std::count_if(sight.pickups.begin(), sight.pickups.end(), isNear); count > most) {
            best = spot;
            most = count;
        }
    }
    return best;
}

} // namespace playtest
