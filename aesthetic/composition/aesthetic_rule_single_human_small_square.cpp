#include "aesthetic/composition/aesthetic_rule_single_human_small_square.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The small screen shows little beside the person: a person placed left or right is put against that
// side of the crop (checkIfOversize, checkIfTooLong), and the crop is kept inside the scaled photo.
constexpr PlacementStyle kSmallSquareStyle{"AestheticRuleSingleHumanSmallSquare", PlacementShape::Square, true};

}  // namespace

AestheticRuleSingleHumanSmallSquare::AestheticRuleSingleHumanSmallSquare()
    : AestheticRuleSingleHumanSquare(kSmallSquareStyle) {}

void AestheticRuleSingleHumanSmallSquare::dealAestheticRule(HumanMetadata human, AestheticCompositionData *data) {
    if (!hasUsableSizes(data)) {
        return;
    }
    const float scaleFirst = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    AC_LOGI("AestheticRuleSingleHumanSmallSquare::dealAestheticRule SMALL_SQUARE scaleFirst %{public}f", scaleFirst);
    dealAestheticBigsquare(human, data, scaleFirst);
}
