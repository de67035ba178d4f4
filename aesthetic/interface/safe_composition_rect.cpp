// The final crop of a composition request, made safe before it is packed.
#include <algorithm>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

constexpr double kDefaultCentreHeightRatio = 0.775;

Rect defaultCentredCrop(const Point &imageSize, const Point &screenSize) {
    return AestheticRuleUtils::getCompositionResultWithDefaultCentre(
        AestheticExtraData{screenSize, imageSize, -1, kDefaultCentreHeightRatio});
}

bool leavesImage(const Rect &crop, const Point &imageSize) {
    return static_cast<int64_t>(crop.x) + crop.width > imageSize.x ||
           static_cast<int64_t>(crop.y) + crop.height > imageSize.y;
}

}  // namespace

Rect JsDataConvert::getSafeCompositionRect(Rect crop, const Point &imageSize, const Point &screenSize) {
    if (imageSize.x < 1 || imageSize.y < 1 || screenSize.x < 1 || screenSize.y < 1) {
        AC_LOGE("getSafeCompositionRect rejects image %{public}d x %{public}d on screen %{public}d x %{public}d",
                imageSize.x, imageSize.y, screenSize.x, screenSize.y);
        return Rect{};
    }
    if (crop.height < 1 || crop.width < 1) {
        AC_LOGE("getSafeCompositionRect height: %d, width: %d", crop.height, crop.width);
        crop = defaultCentredCrop(imageSize, screenSize);
    }
    crop.x = std::max(crop.x, 0);
    crop.y = std::max(crop.y, 0);
    crop.width = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(imageSize.x) - crop.x, crop.width));
    crop.height = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(imageSize.y) - crop.y, crop.height));

    if (!AestheticRuleUtils::isSimilarAspectRatio(screenSize, Point{crop.width, crop.height, 0.0})) {
        AC_LOGE("getSafeCompositionRect isSimilarAspectRatio false");
        const float ratio = static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y);
        crop.width = floorToInt32(ratio * static_cast<float>(crop.height));
        if (static_cast<int64_t>(crop.x) + crop.width > imageSize.x) {
            crop.height = floorToInt32(static_cast<float>(crop.width) / ratio);
            if (static_cast<int64_t>(crop.y) + crop.height > imageSize.y) {
                AC_LOGE("getSafeCompositionRect isSimilarAspectRatio false WithDefaultCentre");
                crop = defaultCentredCrop(imageSize, screenSize);
            }
        }
    }
    // A crop clamped to nothing (it started at or past the image's edge) is as unusable as one that leaves it.
    if (leavesImage(crop, imageSize) || crop.width < 1 || crop.height < 1) {
        crop = defaultCentredCrop(imageSize, screenSize);
        logRect("final crop2", crop);
    }
    return crop;
}
