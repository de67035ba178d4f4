// The column order of the small-square candidates as the comparator of std::sort, built with the standard
// library's debug-mode checks of the comparator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"

namespace {

TEST(CompareClocksOrderTest, SortsRandomCandidatesAsAStrictWeakOrder) {
    const std::unordered_map<int32_t, int32_t> centred = {{0, 1}, {1, 0}, {2, 2}};
    const std::unordered_map<int32_t, int32_t> other = {{0, 2}, {1, 1}, {2, 0}};
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int32_t> column(-1, 4);  // columns outside the tables too
    for (const int32_t style : {12, 15}) {
        std::vector<ClockResult> candidates(1000);
        for (ClockResult &candidate : candidates) {
            candidate.xPostion = column(random);
        }
        AestheticTimeHumanReFinedSmallSquare self;
        auto less = [&](ClockResult a, ClockResult b) { return self.compareClocks(style, a, b, centred, other); };
        std::sort(candidates.begin(), candidates.end(), less);
        EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.end(), less));
        // Every listed column before every unlisted one.
        const auto &table = style == 15 ? centred : other;
        bool unlistedSeen = false;
        for (const ClockResult &candidate : candidates) {
            const bool listed = table.count(candidate.xPostion) != 0;
            EXPECT_FALSE(listed && unlistedSeen);
            unlistedSeen = unlistedSeen || !listed;
        }
    }
}

}  // namespace
