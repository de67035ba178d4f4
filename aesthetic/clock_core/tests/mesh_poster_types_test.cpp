/*
 * Checks how clock styles are sorted into mesh poster groups and what that does to a request's
 * clock list. One lookup table maps each poster style to the first style of its group; the update
 * step uses the group to label clocks and drops those without one. A second table holds the text
 * alignment of the styles that are not themselves the head of a group.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/time_clock_calculation_mesh_poster.h"
#include "aesthetic/clock_core/time_type_to_mesh_poster_type.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::clockOfStyle;
using clock_test::ClockTest;
using clock_test::countLines;
using clock_test::hasLineStartingWith;

using MeshPosterTypesTest = ClockTest;

TEST_F(MeshPosterTypesTest, StylesMapToTheFirstStyleOfTheirGroup) {
    // The groups run from 200 to 210, 220 to 226, 240 to 246 and 260 to 272, which makes 11 + 7 +
    // 7 + 13 = 38 entries.
    const TimeTypeToMeshPosterMap map = TimeTypeToMeshPosterType::createTimeTypeToMeshPosterMap();
    EXPECT_EQ(map.size(), 38u);
    struct Case {
        int32_t style;
        int32_t group;
    } cases[] = {{200, 200}, {210, 200}, {220, 220}, {226, 220}, {240, 240}, {246, 240}, {260, 260}, {272, 260}};
    for (const Case &c : cases) {
        EXPECT_EQ(TimeTypeToMeshPosterType::getMeshPosterType(c.style), c.group) << c.style;
        int32_t group = 0;
        EXPECT_TRUE(AestheticTimeUtils::timeTypeToAestheticMeshPosterType(c.style, group));
        EXPECT_EQ(group, c.group);
    }
    // The two lookups treat an unknown style differently: the first falls back to group 220, while
    // the second returns false and leaves the output untouched, here at 12345. The values 211,
    // 227, 247 and 273 lie just past the end of each group.
    for (int32_t unknown : {211, 18, 227, 247, 273, 0, -200}) {
        EXPECT_EQ(TimeTypeToMeshPosterType::getMeshPosterType(unknown), 220) << unknown;
        int32_t group = 12345;
        EXPECT_FALSE(AestheticTimeUtils::timeTypeToAestheticMeshPosterType(unknown, group));
        EXPECT_EQ(group, 12345);
    }
}

TEST_F(MeshPosterTypesTest, ConcurrentFirstUsesSeeOneTable) {
    std::vector<std::thread> threads;
    // The vector has its full size before the threads start, so each one writes its own slot
    // without a reallocation or a lock. The slots are read only after all threads have been
    // joined.
    std::vector<const TimeTypeToMeshPosterMap *> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &TimeTypeToMeshPosterType::table(); });
    }
    for (auto &thread : threads) {
        thread.join();
    }
    for (const auto *table : seen) {
        EXPECT_EQ(table, seen[0]);
        EXPECT_EQ(table->size(), 38u);
    }
}

TEST_F(MeshPosterTypesTest, PlainStylesAreDroppedFromTheClockList) {
    auto data = std::make_unique<AestheticCompositionData>();
    for (int32_t style = 10; style <= 18; ++style) {
        data->timeInfo.clocks.push_back(clockOfStyle(style));
    }
    AestheticTimeUtils::updateAestheticMeshPosterType(data.get());
    EXPECT_TRUE(data->timeInfo.clocks.empty());
    for (int32_t style = 10; style <= 18; ++style) {
        EXPECT_EQ(
            countLines("AestheticTimeUtils updateAestheticMeshPosterType invalid clockType " + std::to_string(style)),
            1u);
    }
    // Nine removals give nine error lines, so the summary line checked next is logged at another
    // level.
    EXPECT_EQ(clock_test::logTexts(LOG_ERROR).size(), 9u);
    EXPECT_EQ(countLines("AestheticTimeUtils updateAestheticMeshPosterType removed 9 invalid clocks"), 1u);
}

TEST_F(MeshPosterTypesTest, PosterClocksKeepTheirOrderAndGetTheirGroup) {
    auto data = std::make_unique<AestheticCompositionData>();
    const int32_t styles[] = {262, 201, 18, 245, 220};
    for (int32_t style : styles) {
        // The name and the sign count, for example 262 % 4 = 2, are tied to the style, so a clock
        // whose parts were mixed up while 18 was being removed would show below.
        Clock clock = clockOfStyle(style);
        clock.hourConf0.name = "part of " + std::to_string(style);
        clock.posterSignConf.resize(static_cast<size_t>(style % 4));
        data->timeInfo.clocks.push_back(clock);
    }
    AestheticTimeUtils::updateAestheticMeshPosterType(data.get());
    const std::vector<Clock> &clocks = data->timeInfo.clocks;
    ASSERT_EQ(clocks.size(), 4u);
    const int32_t expected[][2] = {{262, 260}, {201, 200}, {245, 240}, {220, 220}};
    for (size_t i = 0; i < clocks.size(); ++i) {
        EXPECT_EQ(clocks[i].clockType.clockType, expected[i][0]);
        EXPECT_EQ(clocks[i].meshPosterType, expected[i][1]);
        EXPECT_EQ(clocks[i].hourConf0.name, "part of " + std::to_string(expected[i][0]));
        EXPECT_EQ(clocks[i].posterSignConf.size(), static_cast<size_t>(expected[i][0] % 4));
    }
    EXPECT_EQ(countLines("AestheticTimeUtils updateAestheticMeshPosterType removed 1 invalid clocks"), 1u);

    // A second update finds nothing to remove, so it keeps the four clocks and logs no removal
    // summary.
    platform::testing::ClearLogs();
    AestheticTimeUtils::updateAestheticMeshPosterType(data.get());
    EXPECT_EQ(data->timeInfo.clocks.size(), 4u);
    EXPECT_FALSE(hasLineStartingWith("AestheticTimeUtils updateAestheticMeshPosterType removed"));
    EXPECT_EQ(countLines("AestheticTimeUtils updateAestheticMeshPosterType"), 1u);
}

TEST_F(MeshPosterTypesTest, AlignmentTableCoversEveryStyleButTheGroupHeads) {
    const auto &locations = TimeClockCalculationMeshPoster::meshPosterLocationMap;
    EXPECT_EQ(locations.size(), 34u);
    for (int32_t head : {200, 220, 240, 260}) {
        EXPECT_EQ(locations.count(head), 0u) << head;
    }
    for (const auto &entry : TimeTypeToMeshPosterType::table()) {
        // A head maps to itself, as 200 does. The four heads have no alignment, which leaves 38 -
        // 4 = 34 entries.
        const bool isHead = entry.first == entry.second;
        EXPECT_EQ(locations.count(entry.first), isHead ? 0u : 1u) << entry.first;
    }
    struct Case {
        int32_t style;
        LocationDistribution alignment;
    } cases[] = {{201, MID}, {206, MID}, {202, RIGHT}, {209, RIGHT}, {203, LEFT}, {210, LEFT},
                 {221, MID}, {246, MID}, {261, RIGHT}, {271, RIGHT}, {262, LEFT}, {272, LEFT}};
    for (const Case &c : cases) {
        EXPECT_EQ(locations.at(c.style), c.alignment) << c.style;
    }
}

}  // namespace
