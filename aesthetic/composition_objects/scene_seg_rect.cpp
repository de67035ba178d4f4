/*
 * Pulls the near corner of a rectangle to 0 and its far sides towards the image border when they
 * lie within 1 % of it, editing the caller's rectangle in place and logging the outcome.
 */
#include "aesthetic/composition_objects/scene_seg_rect.h"

#include <cstdint>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/records/record_log.h"

Rect getSegRect(AestheticCompositionData *data, Rect &rect) {
    const int64_t width = data->pixelMapInfo.x;
    const int64_t height = data->pixelMapInfo.y;
    const float marginX = static_cast<float>(width) * 0.01f;
    const float marginY = static_cast<float>(height) * 0.01f;
    const Rect given = rect;
    rect.x = static_cast<float>(given.x) > marginX ? given.x : 0;
    rect.y = static_cast<float>(given.y) > marginY ? given.y : 0;
    // The new sizes run from the given corner, so only the far side moves to its border.
    if (!(static_cast<float>(width - given.x - given.width) > marginX)) {
        // In an image 4000 wide, x 1000 and width 2970 leave a gap of 30, under the margin of 40,
        // so the width becomes 3000. A side beyond the border has a negative gap and is cut back
        // the same way.
        rect.width = toInt32Checked(static_cast<double>(width - given.x));
    }
    if (!(static_cast<float>(height - given.y - given.height) > marginY)) {
        rect.height = toInt32Checked(static_cast<double>(height - given.y));
    }
    logRect("AestheticRuleSingleSalient::dealAestheticRule segRect", rect);
    logPoint("AestheticRuleSingleSalient::dealAestheticRule pixelMapInfo", data->pixelMapInfo);
    return rect;
}
