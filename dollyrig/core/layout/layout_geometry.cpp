/*
 * Computes layout rectangles, render side lengths and photo scales from plain integers, changing
 * the caller's records in place and keeping nothing between calls. Cutting a side down to a
 * multiple of 4 goes through one helper, which the straight and square rectangle functions share;
 * GetExtensionLength rounds up instead. The two photo scales also share one helper and differ in
 * the window side they pass to it. Functions that move an origin start from its current value, so
 * repeating such a call can move it again.
 */
#include "dollyrig/core/layout/layout_geometry.h"

#include <algorithm>
#include <cmath>

#include "dollyrig/core/dollyrig_log.h"

namespace DOLLYRIG_UTILS {

namespace {

// The remainder of truncating division by 4 comes off the side; a non-negative origin moves by half of it.
void AlignToFour(int32_t &side, int32_t &origin) {
    // Side 11 at origin 5 becomes side 8 at origin 6: the remainder is 3 and its half truncates to
    // 1. The remainder keeps the sign of the side, so -6 becomes -4.
    const int32_t remainder = side % 4;
    if (remainder == 0) {
        return;
    }
    side -= remainder;
    if (origin >= 0) {
        origin += remainder / 2;
    }
}

// The two fit-to-window scales differ only in the window side they start from.
bool ResizeForSide(const char *function, const DollyrigRectInfo &info, int imageWidth, int imageHeight,
                   double widthSide, double heightSide, double &ratio) {
    // Names the first value that would make the scale meaningless or divide by zero; `ratio` is
    // left unwritten in that case.
    const char *zero = info.rectW == 0    ? "rectW"
                       : widthSide <= 0   ? "window size"
                       : imageWidth == 0  ? "image width"
                       : imageHeight == 0 ? "image height"
                                          : nullptr;
    if (zero != nullptr) {
        REC_LOGE_AT(function, "%{public}s is 0, no resize", zero);
        return false;
    }
    // Scales the photo so that the layout rectangle spans 1.2 window widths. Window width 100,
    // rectW 600 and photo width 1200 give scaled 120, k 0.2, growth 120, width 240 and ratio 0.2;
    // 240 is below 1200, so the answer is true. A rectangle wider than the photo gives negative
    // growth, which counts as 0 because a negative double must not be cast to unsigned. The height
    // result is only logged.
    const auto scaled = static_cast<uint32_t>(widthSide * 1.2);
    const double k = static_cast<double>(scaled) / info.rectW;
    const double widthGrowth = k * (imageWidth - info.rectW);
    const uint32_t width = (widthGrowth > 0 ? static_cast<uint32_t>(widthGrowth) : 0U) + scaled;
    ratio = static_cast<double>(width) / imageWidth;
    const double heightGrowth = k * (imageHeight - info.rectH);
    const uint32_t height =
        (heightGrowth > 0 ? static_cast<uint32_t>(heightGrowth) : 0U) + static_cast<uint32_t>(heightSide * 1.2);
    REC_LOGD("===ratioWH=%{public}f, ratioh=%{public}f", ratio, static_cast<double>(height) / imageHeight);
    return static_cast<int64_t>(width) < imageWidth;
}

}  // namespace

int32_t RoundHalfAway(float value) { return static_cast<int32_t>(std::round(value)); }

// Subtracting 2d caps the margin at b. For 804 x 402 and ratio 0.1, a is 110, b is 40 and d is 70,
// so the expanded size is 884 x 482 and the origin moves back by 40 in both directions. rectW and
// rectH keep their old values.
void UpdateRectInfo(DollyrigRectInfo &info, float ratio) {
    const int32_t longer = std::max(info.rectW, info.rectH);
    const int32_t a = RoundHalfAway(static_cast<float>(longer / 804.0) * 110.0F);
    const int32_t b = RoundHalfAway(static_cast<float>(longer) * ratio * 0.5F);
    const int32_t d = std::max(a - b, 0);
    int32_t width = info.rectW + 2 * a - 2 * d;
    int32_t height = info.rectH + 2 * a - 2 * d;
    width += width % 2 != 0 ? 1 : 0;
    height += height % 2 != 0 ? 1 : 0;
    info.expandWidth = width;
    info.expandHeight = height;
    info.rectX = std::max(info.rectX - (width - info.rectW) / 2, 0);
    info.rectY = std::max(info.rectY - (height - info.rectH) / 2, 0);
    REC_LOGD("rectInfo.rectX=%{public}d, y=%{public}d", info.rectX, info.rectY);
}

// Both origins move by the same amount, so their distance from each other stays the same.
void ModifyRectCoords(DollyrigRectInfo &info, int dx, int dy) {
    info.rectX += dx;
    info.dollyX += dx;
    info.rectY += dy;
    info.dollyY += dy;
}

bool GetRectangularResize(DollyrigRectInfo &info, int imageWidth, int imageHeight, double &ratio) {
    return ResizeForSide("GetRectangularResize", info, imageWidth, imageHeight, info.windowWidth, info.windowHeight,
                         ratio);
}

// A 1000 x 2000 window starts from 2000 here, where GetRectangularResize starts from 1000.
bool GetSquaresResize(DollyrigRectInfo &info, int imageWidth, int imageHeight, double &ratio) {
    const double side = std::max(info.windowWidth, info.windowHeight);
    return ResizeForSide("GetSquaresResize", info, imageWidth, imageHeight, side, side, ratio);
}

void UpdateSupportedSide(int &side, int &origin) { AlignToFour(side, origin); }

// `rect` is aligned too; `out` receives a copy of the result.
void UpdateStraightRectCoords(AestheticRect &rect, AestheticRect &out) {
    AlignToFour(rect.width, rect.x);
    AlignToFour(rect.height, rect.y);
    out = rect;
}

void UpdateSquareRectCoords(AestheticRect &rect, AestheticRect &pad, int maxWidth, int maxHeight) {
    AlignToFour(rect.width, rect.x);
    if (rect.width <= rect.height) {
        AlignToFour(rect.height, rect.y);
        const int32_t d = (rect.height - rect.width) / 2;
        rect.x -= d;
        pad.x = d;
        // At the left border the shift is only what was available: x 10 with size 100 x 200 gives
        // d 50 and x -40, so pad.x becomes 10 and x 0.
        if (rect.x < 0) {
            pad.x = rect.x + d;
            rect.x = 0;
        }
        pad.y = 0;
        rect.width = rect.height;
    } else {
        // The height is not aligned in this branch because the aligned width replaces it below.
        const int32_t d = (rect.width - rect.height) / 2;
        rect.y -= d;
        pad.y = d;
        if (rect.y < 0) {
            pad.y = rect.y + d;
            rect.y = 0;
        }
        pad.x = 0;
        rect.height = rect.width;
    }
    // Pulls the square back from the far edges: x 900 with side 200 and maxWidth 1000 becomes 800.
    // The side is not reduced, so it must not exceed either limit.
    const int32_t side = rect.width;
    if (rect.x + side > maxWidth) {
        rect.x = maxWidth - side;
    }
    if (rect.y + side > maxHeight) {
        rect.y = maxHeight - side;
    }
}

int32_t GetExtensionLength(int side, int margin, float scale) {
    int32_t value = RoundHalfAway(static_cast<float>(side + 2 * margin) * scale);
    const int32_t remainder = value % 4;
    // Side 101 with margin 10 and scale 1 gives 121, raised to 124. The test keeps 120 from
    // growing to 124.
    if (remainder != 0) {
        value = value - remainder + 4;
    }
    return value;
}

void DollyrigGetRenderScaleRatio(float &ratio, DollyrigDeviceType type) {
    // A ratio already set is kept, even if a later call passes another device type.
    if (ratio < 1e-6F) {
        ratio = (type == 0 || type == 2) ? 0.85F : 1.0F;
    }
}

int32_t DollyrigGetRenderImgId(DollyrigScreenStatus state) {
    switch (state) {
        case 0:
        case 3:
            return 0;
        case 1:
        case 2:
            return 1;
        default:
            return -1;
    }
}

}  // namespace DOLLYRIG_UTILS
