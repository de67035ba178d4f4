/*
 * Grows one bounding rectangle over the usable regions of a salient analysis, measures it at the
 * cover scale against the screen, and checks the analysis's own index of its largest region. The
 * edges are kept in 64 bits while they grow and are narrowed once at the end.
 */
#include "aesthetic/composition_objects/salient_union.h"

#include <algorithm>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/records/record_log.h"

namespace salient_union {

RegionUnion unionOf(const AestheticCompositionData *data, const SalientStatus &status) {
    RegionUnion result;
    result.scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    bool any = false;
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
    for (const Rect &rect : status.rects) {
        // A region the lock-screen clip left without size is no subject.
        if (!salient_clip::usable(rect)) {
            continue;
        }
        const int64_t r = static_cast<int64_t>(rect.x) + rect.width;
        const int64_t b = static_cast<int64_t>(rect.y) + rect.height;
        left = any ? std::min<int64_t>(left, rect.x) : rect.x;
        top = any ? std::min<int64_t>(top, rect.y) : rect.y;
        right = any ? std::max(right, r) : r;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    }
    if (!any) {
        // The scale is already filled in here, while the rectangle and both flags keep their
        // defaults.
        return result;
    }
    result.rect = Rect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
                       static_cast<int32_t>(bottom - top)};
    logRect("salient union", result.rect);
    const Rect scaled = salient_clip::scaledRect(result.scale, result.rect);
    result.fits = scaled.width <= data->deviceInfo.x && scaled.height <= data->deviceInfo.y;
    // Multiplying by 3 avoids a rounding division: 360 on a 1080 screen counts as small, 361 gives
    // 1083 and does not.
    result.small = 3 * static_cast<int64_t>(scaled.width) <= data->deviceInfo.x &&
                   3 * static_cast<int64_t>(scaled.height) <= data->deviceInfo.y;
    return result;
}

bool largestRegion(const SalientStatus &status, size_t &index) {
    // A negative index is refused before the cast to an unsigned type, and index is left as it
    // was.
    if (status.maxIndex < 0) {
        return false;
    }
    index = static_cast<size_t>(status.maxIndex);
    return index < status.rects.size() && salient_clip::usable(status.rects[index]);
}

}  // namespace salient_union
