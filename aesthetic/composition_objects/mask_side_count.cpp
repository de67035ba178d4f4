#include "aesthetic/composition_objects/mask_side_count.h"

#include <algorithm>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace mask_side_count {

void count(const char *name, const Mask &mask, const Point &image, const Rect &crop, int32_t &left, int32_t &right) {
    if (mask.size() < kMaskBytes || image.x < 1 || image.y < 1) {
        return;
    }
    const float toMaskX = static_cast<float>(kMaskSide) / static_cast<float>(image.x);
    const float toMaskY = static_cast<float>(kMaskSide) / static_cast<float>(image.y);
    const int64_t l = truncToInt32(toMaskX * static_cast<float>(crop.x));
    const int64_t m = truncToInt32(toMaskX * static_cast<float>(crop.width));
    const int64_t t = truncToInt32(toMaskY * static_cast<float>(crop.y));
    const int64_t bottom = t + truncToInt32(toMaskY * static_cast<float>(crop.height));
    AC_LOGI("%{public}s fixMidToLR cropSmallL %d, cropSmallT %d, cropSmallR %d , cropSmallB %d", name,
            toInt32Checked(static_cast<double>(l)), toInt32Checked(static_cast<double>(t)),
            toInt32Checked(static_cast<double>(l + m)), toInt32Checked(static_cast<double>(bottom)));
    const int64_t middle = l + 1 + (m - 1) / 2;
    const int64_t lastCell = kMaskSide - 1;
    const int64_t firstRow = std::max<int64_t>(t + 1, 0);
    const int64_t lastRow = std::min<int64_t>(bottom - 1, lastCell);
    const int64_t firstColumn = std::max<int64_t>(l + 1, 0);
    const int64_t lastColumn = std::min<int64_t>(l + m - 1, lastCell);
    int64_t leftCount = left;
    int64_t rightCount = right;
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        const uint8_t *row = mask.data() + y * kMaskSide;
        for (int64_t x = firstColumn; x <= lastColumn; ++x) {
            if (row[x] == 0) {
                continue;
            }
            if (x < middle) {
                ++leftCount;
            } else if (x > middle) {
                ++rightCount;
            }
        }
    }
    left = toInt32Checked(static_cast<double>(leftCount));
    right = toInt32Checked(static_cast<double>(rightCount));
}

int32_t sideOf(const char *name, const Mask &mask, const Point &image, const Rect &crop, int32_t location) {
    int32_t countLeft = 1;
    int32_t countRight = 1;
    count(name, mask, image, crop, countLeft, countRight);
    AC_LOGI("%{public}s fixMidToLR fix countLeft %d, countRight %d", name, countLeft, countRight);
    if (static_cast<float>(countRight) / static_cast<float>(countLeft) > 2.0f) {
        AC_LOGI("%{public}s fixMidToLR RIGHT mask", name);
        return RIGHT;
    }
    if (static_cast<float>(countLeft) / static_cast<float>(countRight) > 2.0f) {
        AC_LOGI("%{public}s fixMidToLR LEFT mask", name);
        return LEFT;
    }
    return location;
}

void fixMidToLR(const char *name, AestheticCompositionData *data, const Rect &subject, float scale, const Rect &crop) {
    AC_LOGI("%{public}s fixMidToLR", name);
    if (data->location != MID) {
        return;
    }
    const int64_t width = truncToInt32(static_cast<float>(subject.width) * scale);
    const int64_t height = truncToInt32(static_cast<float>(subject.height) * scale);
    if (width < 5 * static_cast<int64_t>(data->deviceInfo.x) / 9 ||
        height < 2 * static_cast<int64_t>(data->deviceInfo.y) / 3) {
        return;
    }
    AC_LOGI("%{public}s fixMidToLR fix", name);
    data->location = sideOf(name, data->metadata.segInfo.smallMask, data->pixelMapInfo, crop, data->location);
}

}  // namespace mask_side_count
