/*
 * Exercises the helpers beneath the game without starting it: the object list, the object pools,
 * random draws, plane geometry, curve sampling and the reading of wave files. Each test builds its
 * own input and compares results with fixed numbers, so a change in rounding or walking order
 * shows up here. The random test seeds the shared generator first, which makes its measured shares
 * repeatable.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/runtime/Random.h"
#include "source/framework/Amath.h"
#include "source/framework/CurveToArray.h"
#include "source/framework/ObjectController.h"
#include "source/framework/Pools.h"
#include "source/level/WaveFile.h"

using engine::Point;
using testing::ElementsAre;

namespace {

struct Member {
    std::function<void()> onUpdate;
    int updates = 0;
    int destroys = 0;

    void update() {
        ++updates;
        if (onUpdate)
            onUpdate();
    }
    void destroy() { ++destroys; }
};

TEST(ObjectController, MembersMayLeaveAndJoinDuringTheWalk) {
    ObjectController<Member> list;
    for (int i = 0; i < 5; ++i)
        list.add(std::make_shared<Member>());
    // A copy, which keeps the original order and keeps removed members alive for the counts below.
    const auto members = list.objects();
    const auto newcomer = std::make_shared<Member>();
    // The walk runs from the last member to the first. Member 4 removes itself, 0 and 1 before
    // those two are reached, so they stay at 0 updates while 3 and 2 still get theirs. The
    // newcomer added by member 2 waits for the next walk.
    members[4]->onUpdate = [&] {
        for (const int position : {4, 0, 1})
            list.remove(*members[position]);
    };
    members[2]->onUpdate = [&] { list.add(newcomer); };

    list.update();
    std::vector<int> updates;
    updates.reserve(members.size());
    for (const auto& member : members)
        updates.push_back(member->updates);
    EXPECT_THAT(updates, ElementsAre(0, 0, 1, 1, 1));
    EXPECT_EQ(newcomer->updates, 0);

    // These members do not take themselves off the list, and clearing still ends.
    list.clear();
    EXPECT_TRUE(list.objects().empty());
    EXPECT_EQ(newcomer->destroys, 1);
}

TEST(Pools, RunningDryMakesMore) {
    MyCache<Member> once(1);
    once.get();
    once.get();
    EXPECT_EQ(once.lenght(), 4U);

    SimpleCache<Member> reused(2);
    const auto first = reused.get();
    const auto second = reused.get();
    const auto extra = reused.get();
    // size() counts only idle objects: two were prepared, three were taken, and the third was made
    // on demand.
    EXPECT_EQ(reused.size(), 0U);
    for (const auto& each : {first, second, extra})
        reused.set(each);
    // The object returned last is handed out first. It is in use again when clear() runs, yet must
    // end with exactly one destroy().
    EXPECT_EQ(reused.get(), extra);
    reused.clear();
    EXPECT_EQ(extra->destroys, 1);
}

TEST(Amath, TheOddDrawsKeepTheirOdds) {
    constexpr int draws = 200'000;
    engine::seedRandom(7);
    std::map<int, double> share;
    double never = 0;
    double zeroPercent = 0;
    for (int i = 0; i < draws; ++i) {
        // The five whole numbers from -2 to 2 yield only four different results, and 0 takes a
        // double share of 0.4.
        share[Amath::randomInt(-2, 2)] += 1.0 / draws;
        // The percentage works like p + 1 chances in 100: -1 never succeeds, 0 succeeds about once
        // in 100 and 99 always does.
        never += Amath::procentBool(-1) || !Amath::procentBool(99) ? 1 : 0;
        zeroPercent += Amath::procentBool(0) ? 1.0 / draws : 0;
    }
    EXPECT_EQ(share.size(), 4U);
    EXPECT_NEAR(share[-1], 0.2, 0.005);
    EXPECT_NEAR(share[0], 0.4, 0.005);
    EXPECT_NEAR(share[2], 0.198, 0.005);
    EXPECT_EQ(never, 0);
    EXPECT_NEAR(zeroPercent, 0.01, 0.001);
}

TEST(Amath, AnglesGrowClockwiseAndAreNormalisedOnRequest) {
    // With y growing downwards, straight up is three quarters of a clockwise turn, 4.7124 radians
    // or 270 degrees. Without normalising it stays at -1.5708.
    EXPECT_NEAR(Amath::getAngle({0, 0}, {0, -1}), 4.7124, 0.0001);
    EXPECT_NEAR(Amath::getAngle({0, 0}, {0, -1}, false), -1.5708, 0.0001);
    EXPECT_DOUBLE_EQ(Amath::getAngleDeg({0, 0}, {0, -1}), 270);
    EXPECT_DOUBLE_EQ(Amath::getAngleDeg({0, 0}, {-1, 0}, false), 180);
}

TEST(Amath, SegmentsCrossAtTheirEndsButNotAlongOneLine) {
    EXPECT_EQ(Amath::IsLinesCross({0, 0}, {10, 10}, {0, 10}, {10, 0}), (Point{5, 5}));
    // The horizontal line meets the upright one exactly at its end, y 225, which counts. One unit
    // higher, at 224, it misses.
    EXPECT_EQ(Amath::IsLinesCross({600, 225}, {-50, 225}, {115, 280}, {115, 225}).value_or(Point{}).y, 225);
    EXPECT_FALSE(Amath::IsLinesCross({600, 224}, {-50, 224}, {115, 280}, {115, 225}));
    EXPECT_FALSE(Amath::IsLinesCross({0, 0}, {10, 0}, {5, 0}, {15, 0}));
}

TEST(CurveToArray, IsPacedByTheFirstLeg) {
    const auto curve = CurveToArray::getCurveArray({100.9, 300}, {250, 150}, {400, 320});
    ASSERT_EQ(curve.size(), 22U);
    // The start x of 100.9 is cut to 100, and the last sample stops short of the end point (400,
    // 320). The first heading, -0.7854, points along the leg from (100, 300) to (250, 150).
    const std::pair<size_t, CurvePoint> expected[] = {{0, {{100, 300}, -0.7854}},
                                                      {1, {{114.59, 286.21}, -0.729}},
                                                      {10, {{241.21, 229.58}, 0.004}},
                                                      {21, {{397.10, 316.74}, 0.838}}};
    for (const auto& [index, point] : expected) {
        EXPECT_LT(Amath::distance(curve[index].position, point.position), 0.01) << index;
        EXPECT_NEAR(curve[index].heading, point.heading, 0.001) << index;
    }
}

TEST(WaveFile, SkipsWhatIsNoSoldierAndReadsBadNumbersAsZero) {
    const auto entries = readWaveEntries(engine::parseXml(R"(<array>
        <item><x>120.9</x><y>-3.7</y><name>dist_4_9</name></item>
        <note><name>mile_1_0</name></note>
        <item><x>1</x><y>1</y><name>mile_</name></item>
        <item><x>4294967296</x><y>nan</y><name>havi_2</name></item>
        <item><x>12 apples</x><name>mile_1_3</name></item>
    </array>)"));
    // Fractions are cut towards zero, so -3.7 gives -3. A value beyond the int range, nan,
    // trailing text as in "12 apples" and an absent y all give 0. The note element and the name
    // without a number are dropped.
    EXPECT_THAT(entries,
                ElementsAre(WaveEntry{120, -3, "dist_4_9"}, WaveEntry{0, 0, "havi_2"}, WaveEntry{0, 0, "mile_1_3"}));
}

} // namespace
