// The column order of the small-square candidates: centred styles by one priority table, the others by
// another.
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"

namespace {

bool isCentredStyle(int32_t style) {
    return style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15 || style == TIME_TYPE_16;
}

// A column the table does not list ranks after every listed one, so the order stays strict and weak.
int64_t rankOf(const std::unordered_map<int32_t, int32_t> &priorities, int32_t column) {
    const auto found = priorities.find(column);
    return found == priorities.end() ? static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1 : found->second;
}

}  // namespace

bool AestheticTimeHumanReFinedSmallSquare::compareClocks(int32_t style, ClockResult &a, ClockResult &b,
                                                         std::unordered_map<int32_t, int32_t> centredPriority,
                                                         std::unordered_map<int32_t, int32_t> otherPriority) {
    const std::unordered_map<int32_t, int32_t> &priorities = isCentredStyle(style) ? centredPriority : otherPriority;
    return rankOf(priorities, a.xPostion) < rankOf(priorities, b.xPostion);
}
