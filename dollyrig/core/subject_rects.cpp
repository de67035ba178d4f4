// The subject rectangles: printing, scaling and clipping to an image.
#include <algorithm>
#include <cmath>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/dollyrig_log.h"

namespace OHOS::Media::Camera {

void DollyrigRectData::print() const {
    REC_LOGI("DollyrigRectData contains %{public}lu rectangles", static_cast<unsigned long>(rects.size()));
    unsigned long number = 1;
    for (const DollyrigRect &rect : rects) {
        REC_LOGI("Rectangle %{public}lu:", number++);
        REC_LOGI("  x: %{public}d", rect.x);
        REC_LOGI("  y: %{public}d", rect.y);
        REC_LOGI("  width: %{public}d", rect.width);
        REC_LOGI("  height: %{public}d", rect.height);
        REC_LOGI("  label: %{public}d", rect.label);
    }
}

// Rounds position and size separately and keeps each side at 1 or more, so that a small subject
// survives a strong reduction: a width of 3 scaled by 0.1 rounds to 0 and becomes 1.
void ResizedRectData(DollyrigRectData &data, double scaleX, double scaleY) {
    for (DollyrigRect &rect : data.rects) {
        rect.x = static_cast<int32_t>(std::round(rect.x * scaleX));
        rect.y = static_cast<int32_t>(std::round(rect.y * scaleY));
        rect.width = std::max(static_cast<int32_t>(std::round(rect.width * scaleX)), 1);
        rect.height = std::max(static_cast<int32_t>(std::round(rect.height * scaleY)), 1);
    }
}

// Clips by edges, not by size: x -10 with width 50 in an image 30 wide gives left 0, right 30 and
// width 30. Left is not limited to the image width, so x 120 with width 10 in an image 100 wide
// yields width -20; a caller has to test the sides.
DollyrigRect adjustRect(DollyrigRect const &rect, int width, int height) {
    const int32_t left = std::max(rect.x, 0);
    const int32_t top = std::max(rect.y, 0);
    const int32_t right = std::min(std::max(rect.x + rect.width, 0), width);
    const int32_t bottom = std::min(std::max(rect.y + rect.height, 0), height);
    return DollyrigRect{left, top, right - left, bottom - top, rect.label};
}

std::vector<DollyrigRect> adjustAllRects(DollyrigRectData const &data, int width, int height) {
    std::vector<DollyrigRect> kept;
    for (const DollyrigRect &rect : data.rects) {
        const DollyrigRect clipped = adjustRect(rect, width, height);
        // Drops the rectangles that lie outside the image; the others keep their order and label.
        if (clipped.width > 0 && clipped.height > 0) {
            kept.push_back(clipped);
        }
    }
    return kept;
}

}  // namespace OHOS::Media::Camera
