// Crop placement about an anchor point: the crop keeps its size and is moved so that the anchor lands at the
// requested share of its width and height, the subject stays whole where a flag asks for it, and the crop
// stays inside the scaled image. Positions are screen pixels until the final division by the scale.
#include <algorithm>
#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

// Sums and differences of a few int32 values are exact in a double, so the detour through it loses
// nothing before the range check.
int32_t toInt32(int64_t value) { return toInt32Checked(static_cast<double>(value)); }

// Start of the crop on the x axis (steps 2 and 3 of the anchor placement).
int64_t anchoredCropX(const ClipPara &para, const Rect &subject, const Point &image, const Rect &crop, float left,
                      float right) {
    // Start that sets the crop flush with the photo's right edge; it is negative if the crop is
    // wider than the photo.
    const int64_t lastStart = static_cast<int64_t>(image.x) - crop.width;
    if (left < 0.0f) {
        return 0;
    }
    // The subject can be kept whole only if it fits in the crop. Then at most one of its sides can
    // stick out, so the order of the left and right tests does not matter for it.
    if (subject.width <= crop.width && para.xFlag) {
        const int64_t subjectRight = static_cast<int64_t>(subject.x) + subject.width;
        // The crop would cut the subject's left side, so it moves back to start there. If it would
        // then overrun the photo, it goes flush right: subject at 1200, crop width 1000 and photo
        // width 2000 give 1000, which still includes 1200.
        if (left > static_cast<float>(subject.x)) {
            return static_cast<int64_t>(subject.x) + crop.width > image.x ? lastStart : subject.x;
        }
        if (right > static_cast<float>(image.x)) {
            return lastStart;
        }
        // The subject's right side would be cut, so the right edges are lined up: a crop from 100
        // to 1100 with a subject ending at 1200 moves to 200.
        if (right < static_cast<float>(subjectRight)) {
            return std::max<int64_t>(subjectRight - crop.width, 0);
        }
        return truncToInt32(left);
    }
    // Without subject protection only the photo's right edge limits the crop; left is not negative
    // here, so truncation rounds down.
    const bool pastRight = left + static_cast<float>(crop.width) > static_cast<float>(image.x);
    return truncToInt32(pastRight ? static_cast<float>(lastStart) : left);
}

// Screen pixels back to image pixels by the reciprocal of the scale.
void unscaleCrop(float scale, Rect &crop) {
    // Overwrites the crop in place, so it must run once and after all placement: at scale 2, a
    // 1000 x 2000 crop at (300, 100) becomes 500 x 1000 at (150, 50).
    const float inverse = 1.0f / scale;
    crop.x = floorToInt32(static_cast<float>(crop.x) * inverse);
    crop.y = floorToInt32(static_cast<float>(crop.y) * inverse);
    crop.width = floorToInt32(static_cast<float>(crop.width) * inverse);
    crop.height = floorToInt32(static_cast<float>(crop.height) * inverse);
}

}  // namespace

void AestheticRuleUtils::clipPixelMapWithAnchor(const ClipPara &para, const Rect &subject, const Point &image,
                                                Rect &crop) {
    const float cropWidth = static_cast<float>(crop.width);
    // The anchor, subject, photo and crop size must all be in the same scaled pixels. Anchor 800,
    // crop width 1000 and xRatio 0.25 give edges at 550 and 1550.
    const float left = static_cast<float>(para.anchorX) - cropWidth * para.xRatio;
    const float right = static_cast<float>(para.anchorX) + cropWidth * (1.0f - para.xRatio);
    AC_LOGI("clipPixelMapWithAnchor tarleft: %{public}f, tarRight: %{public}f,", left, right);
    logRect("clipPixelMapWithAnchor scaleRect", subject);
    logRect("clipPixelMapWithAnchor cropRect", crop);
    logPoint("clipPixelMapWithAnchor scalePixelMapInfo", image);

    crop.x = toInt32(anchoredCropX(para, subject, image, crop, left, right));
    // Changes only crop.y and still compares with the scaled photo, so it has to come before the
    // division by the scale.
    clipPixelMapOnYAxis(para, subject, image, crop);
    logRect("AestheticRuleUtils::clipPixelMapWithAnchor Raw", crop);
    unscaleCrop(para.scale, crop);
    logRect("AestheticRuleUtils::clipPixelMapWithAnchor", crop);
}

void AestheticRuleUtils::clipPixelMapOnYAxis(const ClipPara &para, const Rect &subject, const Point &image,
                                             Rect &crop) {
    const float cropHeight = static_cast<float>(crop.height);
    const float top = static_cast<float>(para.anchorY) - cropHeight * para.yRatio;
    const float bottom = static_cast<float>(para.anchorY) + cropHeight * (1.0f - para.yRatio);
    AC_LOGI("AestheticRuleUtils::clipPixelMapOnYAxis targetTopPos %{public}f, targetBottomPos %{public}f", top, bottom);
    const int64_t lastStart = static_cast<int64_t>(image.y) - crop.height;
    int64_t y = 0;
    // Records the chosen branch for the log only; cases 1 and 5 keep the start at 0.
    int32_t caseNumber = 0;
    // With yFlag the subject's top edge is what is protected; its height plays no part, unlike the
    // width on the x axis.
    if (para.yFlag) {
        if (top < 0.0f) {
            caseNumber = 1;
        } else if (top > static_cast<float>(subject.y)) {
            // For a crop height of 2000 in a photo 3000 high, a subject top at 500 with a wanted
            // start of 600 gives 500; a subject top at 1200 with a wanted start of 1300 would
            // overrun and gives 1000.
            y = static_cast<int64_t>(subject.y) + crop.height > image.y ? lastStart : subject.y;
            caseNumber = 2;
        } else if (bottom > static_cast<float>(image.y)) {
            y = lastStart;
            caseNumber = 3;
        } else {
            y = truncToInt32(top);
            caseNumber = 4;
        }
    } else if (top < 0.0f) {
        caseNumber = 5;
    } else {
        const bool pastBottom = top + cropHeight > static_cast<float>(image.y);
        y = truncToInt32(pastBottom ? static_cast<float>(lastStart) : top);
        caseNumber = 6;
    }
    crop.y = toInt32(y);
    AC_LOGI("AestheticRuleUtils::clipPixelMapOnYAxis %{public}d", caseNumber);
}

void AestheticRuleUtils::clipPixelMapWithXBalance(AestheticCompositionData *data, const ClipPara &para,
                                                  const Rect &subject, const Point &image, Rect &crop) {
    AC_LOGI("AestheticRuleUtils::clipPixelMapWithXBalance isLeftClipBalance: %{public}d",
            static_cast<int>(para.isLeftClipBalance));
    // The horizontal anchor and xRatio are not used here; the subject's edge alone sets x. A
    // subject ending at 1500 with crop width 1000 starts the crop at 500, and one ending at 700
    // starts it at 0.
    if (para.isLeftClipBalance) {
        const int64_t subjectRight = static_cast<int64_t>(subject.x) + subject.width;
        crop.x = toInt32(std::max<int64_t>(subjectRight - crop.width, 0));
        data->location = LEFT;
    } else {
        // The crop starts at the subject's left edge unless that overruns the photo: subject at
        // 1200, crop width 1000 and photo width 2000 give 1000.
        const bool pastRight = static_cast<int64_t>(subject.x) + crop.width > image.x;
        crop.x = pastRight ? toInt32(static_cast<int64_t>(image.x) - crop.width) : subject.x;
        data->location = RIGHT;
    }
    clipPixelMapOnYAxis(para, subject, image, crop);
    logRect("AestheticRuleUtils::clipPixelMapWithXBalance after clipPixelMapOnYAxis", crop);
    unscaleCrop(para.scale, crop);
    logRect("AestheticRuleUtils::clipPixelMapWithXBalance scaled", crop);
}
