/*
 * Counts the salient subjects of a segmented photo and sends the photo to the multi or the single
 * subject rule. On the lock screen the analysis runs in the coordinates of the original image, and
 * the region rectangles are then moved into the reduced one. With no subject neither rule runs and
 * cropRect keeps its value.
 */
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"

#include <algorithm>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticSceneComposition::shiftIntoReducedImage(std::vector<Rect> &rects, const Point &full,
                                                      const Point &reduced) {
    // Half the size difference is taken off, which treats the reduced image as centred in the full
    // one. From 1200 to 1000 wide dx is -100, so a region at x = 900 with width 300 moves to 800
    // and is cut to width 200.
    const int64_t dx = -((static_cast<int64_t>(full.x) - reduced.x) / 2);
    const int64_t dy = -((static_cast<int64_t>(full.y) - reduced.y) / 2);
    for (Rect &rect : rects) {
        const int64_t x = std::max<int64_t>(rect.x + dx, 0);
        const int64_t y = std::max<int64_t>(rect.y + dy, 0);
        int64_t width = rect.width;
        int64_t height = rect.height;
        if (x + width > reduced.x) {
            width = reduced.x - x;
        }
        if (y + height > reduced.y) {
            height = reduced.y - y;
        }
        rect = Rect{toInt32Checked(static_cast<double>(x)), toInt32Checked(static_cast<double>(y)),
                    toInt32Checked(static_cast<double>(width)), toInt32Checked(static_cast<double>(height))};
    }
}

void AestheticSceneComposition::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("AestheticSceneComposition dealAesthetic");
    // A true result ends the work before any segmentation data is read.
    if (salient_clip::tookDefaultCentre(data, "AestheticSceneComposition")) {
        return;
    }
    const SegEffectResult &seg = data->metadata.segInfo;
    const Point fullSize = data->isLockScreen ? data->originPixelMapInfo : data->pixelMapInfo;
    SalientStatus status = calSalientDetails(seg, fullSize);
    if (data->isLockScreen) {
        // Has to follow calSalientDetails, which measures against fullSize, and precede the multi
        // rule, which receives status.
        shiftIntoReducedImage(status.rects, fullSize, data->pixelMapInfo);
    }
    AC_LOGI("AestheticSceneComposition salient: num %d", status.salientNum);
    if (status.salientNum >= 2) {
        AestheticRuleMultiSalient().dealAestheticRule(data, seg.segRect, status);
    } else if (status.salientNum == 1) {
        AestheticRuleSingleSalient().dealAestheticRuleForDof(data, seg.segRect, status.balance);
    }
}
