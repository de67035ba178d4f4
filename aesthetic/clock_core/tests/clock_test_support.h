// Helpers of the clock core tests: captured log lines, masks with filled rectangles, and clocks.
#ifndef AESTHETIC_CLOCK_CORE_TESTS_CLOCK_TEST_SUPPORT_H
#define AESTHETIC_CLOCK_CORE_TESTS_CLOCK_TEST_SUPPORT_H

#include <gtest/gtest.h>
#include <hilog/log.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"
#include "platform/testing.h"

namespace clock_test {

// Resets the platform's test state before each test, so log counts cover one test only. A derived
// fixture that overrides SetUp has to call this one.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

// A negative level takes lines of any level; otherwise the level must match exactly.
inline std::vector<std::string> logTexts(int level = -1) {
    std::vector<std::string> texts;
    for (const auto &line : platform::testing::Logs()) {
        if (level < 0 || line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

inline size_t countLines(const std::string &text) {
    const auto texts = logTexts();
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

inline bool hasLineStartingWith(const std::string &prefix) {
    const auto texts = logTexts();
    // A line shorter than the prefix compares unequal and is skipped. An empty prefix matches any
    // line, but the result is still false when nothing was logged.
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string &text) { return text.compare(0, prefix.size(), prefix) == 0; });
}

// Sets `value` on the cells of `rect` (clipped to the mask).
inline void fill(Mask &mask, Rect rect, uint8_t value = 255) {
    // Clipping keeps the indices inside the mask: x = -2 with width 5 fills columns 0 to 2. A size
    // of zero or less fills nothing.
    for (int32_t y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, kMaskSide); ++y) {
        for (int32_t x = std::max(rect.x, 0); x < std::min(rect.x + rect.width, kMaskSide); ++x) {
            mask[static_cast<size_t>(y) * kMaskSide + x] = value;
        }
    }
}

// Fills the first `count` cells of `rect` in row-major order.
inline void fillCells(Mask &mask, Rect rect, int32_t count, uint8_t value = 255) {
    // Nothing is clipped here, so the cells must lie inside the mask and the width must be above
    // 0. The height is not consulted: a larger count runs on into the rows below. For a rectangle
    // at 2, 3 with width 4, i = 5 lands on 3, 4.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = rect.x + i % rect.width;
        const int32_t y = rect.y + i / rect.width;
        mask[static_cast<size_t>(y) * kMaskSide + x] = value;
    }
}

inline ClockLayout shownPart(int32_t x, int32_t y, int32_t width, int32_t height) {
    ClockLayout layout;
    layout.offset = Point{x, y, 0.0};
    layout.size = Size{width, height};
    layout.isShow = true;
    return layout;
}

// Sets only the style and the span; the layout parts keep their defaults until a test assigns
// them.
inline Clock clockOfStyle(int32_t style, Point span = Point{4, 2, 0.0}) {
    Clock clock;
    clock.clockType.clockType = style;
    clock.clockType.sizeInfo = span;
    return clock;
}

}  // namespace clock_test

#endif
