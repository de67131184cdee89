/*
 * Defines the twenty levels and creates one by its number. Each level is a type that only hands
 * BaseLevel its number, a picture name and, for some, a boss. A table of makers turns the number
 * into the type, so a level is built only when it is asked for. The pictures change after every
 * fifth level.
 */
#include "source/level/Levels.h"

#include "source/atlasDescription/Catalogues.h"
#include "source/unitAll/enemy/Boss_1.h"
#include "source/unitAll/enemy/Boss_2.h"
#include "source/unitAll/enemy/Boss_3.h"
#include "source/unitAll/enemy/Boss_4.h"

namespace {

constexpr const char* highway = "level_1_back_png";
constexpr const char* scrapyard = "level_2_back_png";
constexpr const char* refinery = "level_3_back_png";
constexpr const char* fortress = "level_4_back_png";

} // namespace

// clang-format off
struct Level_1 final : BaseLevel { Level_1() : BaseLevel({1, highway}) {} };
struct Level_2 final : BaseLevel { Level_2() : BaseLevel({2, highway}) {} };
struct Level_3 final : BaseLevel { Level_3() : BaseLevel({3, highway}) {} };
struct Level_4 final : BaseLevel { Level_4() : BaseLevel({4, highway}) {} };
// Levels 5, 10, 15 and 20 also pass a boss's atlases and its maker; the others leave both at their
// defaults.
struct Level_5 final : BaseLevel { Level_5() : BaseLevel({5, highway, &AtlasesBoss_1, makerOf<BaseEnemy, Boss_1>}) {} };
struct Level_6 final : BaseLevel { Level_6() : BaseLevel({6, scrapyard}) {} };
struct Level_7 final : BaseLevel { Level_7() : BaseLevel({7, scrapyard}) {} };
struct Level_8 final : BaseLevel { Level_8() : BaseLevel({8, scrapyard}) {} };
struct Level_9 final : BaseLevel { Level_9() : BaseLevel({9, scrapyard}) {} };
struct Level_10 final : BaseLevel { Level_10() : BaseLevel({10, scrapyard, &AtlasesBoss_2, makerOf<BaseEnemy, Boss_2>}) {} };
struct Level_11 final : BaseLevel { Level_11() : BaseLevel({11, refinery}) {} };
struct Level_12 final : BaseLevel { Level_12() : BaseLevel({12, refinery}) {} };
struct Level_13 final : BaseLevel { Level_13() : BaseLevel({13, refinery}) {} };
struct Level_14 final : BaseLevel { Level_14() : BaseLevel({14, refinery}) {} };
struct Level_15 final : BaseLevel { Level_15() : BaseLevel({15, refinery, &AtlasesBoss_3, makerOf<BaseEnemy, Boss_3>}) {} };
struct Level_16 final : BaseLevel { Level_16() : BaseLevel({16, fortress}) {} };
struct Level_17 final : BaseLevel { Level_17() : BaseLevel({17, fortress}) {} };
struct Level_18 final : BaseLevel { Level_18() : BaseLevel({18, fortress}) {} };
struct Level_19 final : BaseLevel { Level_19() : BaseLevel({19, fortress}) {} };
struct Level_20 final : BaseLevel { Level_20() : BaseLevel({20, fortress, &AtlasesBoss_4, makerOf<BaseEnemy, Boss_4>}) {} };
// clang-format on

namespace {

// The leading null entry shifts the makers by one, so that level 7 sits at index 7 with no
// subtraction. Twenty levels give 21 entries.
template <class... Level>
constexpr std::array<Maker<BaseLevel>, sizeof...(Level) + 1> tableOf{nullptr, makerOf<BaseLevel, Level>...};

} // namespace

std::shared_ptr<BaseLevel> makeLevel(int number) {
    // The place in this list decides which number makes a level, so the types must stay in
    // ascending order without gaps.
    constexpr auto allLevel =
        tableOf<Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7, Level_8, Level_9, Level_10, Level_11,
                Level_12, Level_13, Level_14, Level_15, Level_16, Level_17, Level_18, Level_19, Level_20>;
    // A number above 20 or below 0 makes `at` throw std::out_of_range.
    return allLevel.at(number)();
}
