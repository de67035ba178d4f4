/*
 * Crops a photo of several animals for a small square screen by running steps of the square rule.
 * A list with animals goes to that rule's sliding window, whose result becomes the crop. An empty
 * list goes to the square scene composition when the segment status is 0, and otherwise the crop
 * is left as it came in. getCropRectWithRectCentre is not part of that flow; it computes a crop of
 * one screen around a subject.
 */
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_small_square.h"

#include <algorithm>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_square.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_square.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

// The square rule's flow on the small-square request; its scene road is the small square's.
void AestheticRuleMultiAnimalSmallSquare::dealAesthetic(AestheticCompositionData *data,
                                                        std::vector<AnimalMetadata> animals) {
    AC_LOGI("AestheticRuleMultiAnimalSmallSquare::dealAesthetic");
    AestheticRuleMultiAnimalSquare square;
    std::vector<AnimalInfo> infos;
    square.dealAnimalInfos(data, infos);
    if (!infos.empty()) {
        const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
        data->compositionResult.cropRect = square.cropWithDefaultBySlidingWindow(data, infos, s, animals);
        return;
    }
    if (data->metadata.segInfo.status == 0) {
        AC_LOGI("AestheticRuleMultiAnimalSmallSquare::dealAesthetic to AestheticSceneCompositionSquare.dealAesthetic");
        AestheticSceneCompositionSquare().dealAesthetic(data);
    }
}

void AestheticRuleMultiAnimalSmallSquare::fixAnimalHeadCrop(std::vector<Rect> heads, Rect &crop, Point image) {
    AestheticRuleUtils::fixAnimalHeadCrop(heads, crop, image);
}

Rect AestheticRuleMultiAnimalSmallSquare::getCropRectWithRectCentre(AestheticExtraData extra, Rect subject) {
    const Point &screen = extra.deviceInfo;
    const Point &image = extra.pixelMapInfo;
    const float s = AestheticRuleUtils::getScreenScale(screen, image);
    // The screen's size is turned back into photo pixels and limited to the photo: 1000 screen
    // pixels at s = 0.25 ask for 4000, which a photo 3000 wide cuts to 3000.
    const int64_t width = std::min<int64_t>(floorToInt32(static_cast<float>(screen.x) / s), image.x);
    const int64_t height = std::min<int64_t>(floorToInt32(static_cast<float>(screen.y) / s), image.y);
    // The subject's centre, or the photo's for an empty subject.
    const bool empty = subject.width < 1 || subject.height < 1;
    const int64_t centreX = empty ? image.x / 2 : static_cast<int64_t>(subject.x) + subject.width / 2;
    const int64_t centreY = empty ? image.y / 2 : static_cast<int64_t>(subject.y) + subject.height / 2;
    // Near a border the crop is shifted, not shrunk. In a photo 4000 wide, a crop of 1000 around a
    // centre at 3800 would start at 3300 and is moved back to 3000, so it ends at the photo's
    // edge.
    const int64_t x = std::clamp<int64_t>(centreX - width / 2, 0, std::max<int64_t>(image.x - width, 0));
    const int64_t y = std::clamp<int64_t>(centreY - height / 2, 0, std::max<int64_t>(image.y - height, 0));
    AC_LOGI("AestheticRuleMultiAnimalSmallSquare getCropRectWithRectCentre x %{public}d, y %{public}d",
            toInt32Checked(static_cast<double>(x)), toInt32Checked(static_cast<double>(y)));
    return Rect{toInt32Checked(static_cast<double>(x)), toInt32Checked(static_cast<double>(y)),
                toInt32Checked(static_cast<double>(width)), toInt32Checked(static_cast<double>(height))};
}
