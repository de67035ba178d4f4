// The screen region of the scene depth-of-field decision: where the screen lies in the picture, and the
// depth at a given share of the depths inside it.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/scene_dof_logic.h"
#include "window_manager/oh_display_manager.h"

namespace {

// Finds where the display lies in picture coordinates and reads one depth out of that region by
// rank. GetScreenRangeCenterDepth takes its rectangle from GetScreenRect, collects the depths in
// the part that overlaps the picture, and selects the sample at the requested share of the sorted
// order. Nothing is kept between calls, and the depth map is only read.
constexpr ClockRect kFallbackScreen{0, 1200, 0, 2000};
constexpr int32_t kFullSampleWidth = 1200;
constexpr int32_t kFullSampleHeight = 2000;
// Equals 1200 x 2000, the most samples a region read at step 1 can give, so that case never
// reallocates.
constexpr size_t kReservedSamples = 2400000;
constexpr size_t kTransNumbers = 3;

}  // namespace

ClockRect GetScreenRect(const SceneDofLogicParas &paras) {
    if (paras.imageTrans.size() < kTransNumbers) {
        return kFallbackScreen;
    }
    int32_t width = 0;
    int32_t height = 0;
    OH_NativeDisplayManager_GetDefaultDisplayWidth(&width);
    OH_NativeDisplayManager_GetDefaultDisplayHeight(&height);
    // The scale is last in imageTrans but first in ImageTransformInfo, so the indices run 2, 0, 1.
    const ImageTransformInfo info{paras.imageTrans[2], paras.imageTrans[0], paras.imageTrans[1], paras.imageWidth,
                                  paras.imageHeight};
    const std::vector<ClockRect> mapped = TransformClockRectsToImageLogic({ClockRect{0, width, 0, height}}, info);
    return mapped.empty() ? kFallbackScreen : mapped.front();
}

float GetScreenRangeCenterDepth(const SceneDofLogicParas &paras, float percentage) {
    const ClockRect screen = GetScreenRect(paras);
    const int32_t screenWidth = screen.right - screen.left;
    const int32_t screenHeight = screen.bottom - screen.top;
    // A region above either limit is read at every second row and column: 1440 x 2000 gives 720 x
    // 1000 samples.
    const int64_t step = (screenWidth <= kFullSampleWidth && screenHeight <= kFullSampleHeight) ? 1 : 2;
    std::vector<float> values;
    values.reserve(kReservedSamples);
    if (paras.depth != nullptr) {
        // The fallback screen may reach past a small picture; only depths inside the picture are sampled.
        const int64_t bottom = std::min<int64_t>(screen.bottom, paras.imageHeight);
        const int64_t right = std::min<int64_t>(screen.right, paras.imageWidth);
        // Negative edges start at 0; a region wholly outside the picture yields no samples and the
        // result stays 0.
        for (int64_t y = std::max(screen.top, 0); y < bottom; y += step) {
            const float *row = paras.depth + y * paras.imageWidth;
            for (int64_t x = std::max(screen.left, 0); x < right; x += step) {
                values.push_back(row[x]);
            }
        }
    }
    float center = 0.0f;
    if (!values.empty()) {
        const int64_t last = static_cast<int64_t>(values.size()) - 1;
        const int64_t wanted = truncToInt32(std::round(static_cast<float>(values.size()) * percentage));
        // With 1000 samples, 0.5 selects index 500, while 1.0 gives 1000 and is pulled back to
        // 999.
        const int64_t index = std::clamp<int64_t>(wanted, 0, last);
        // Only values[index] has to land in its sorted place, so a full sort is not needed.
        std::nth_element(values.begin(), values.begin() + index, values.end());
        center = values[index];
    }
    AC_LOGI("CalSceneDofLogic: ScreenResolution in image (%d, %d), centerPercentage:%3.3f, centerValue:%3.3f",
            screenWidth, screenHeight, percentage, center);
    return center;
}
