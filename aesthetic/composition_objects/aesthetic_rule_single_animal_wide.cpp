#include "aesthetic/composition_objects/aesthetic_rule_single_animal_wide.h"

#include <algorithm>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient_wide.h"
#include "aesthetic/composition_objects/animal_records.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The body-only road's balance: lopsided, so a body wider than the screen keeps its heavier half.
constexpr BalanceStatus kBodyBalance{false, 10.0f, 10.0f};

Rect unionOf(const Rect &a, const Rect &b) {
    const int64_t left = std::min(a.x, b.x);
    const int64_t top = std::min(a.y, b.y);
    const int64_t right = std::max(static_cast<int64_t>(a.x) + a.width, static_cast<int64_t>(b.x) + b.width);
    const int64_t bottom = std::max(static_cast<int64_t>(a.y) + a.height, static_cast<int64_t>(b.y) + b.height);
    return Rect{toInt32Checked(static_cast<double>(left)), toInt32Checked(static_cast<double>(top)),
                toInt32Checked(static_cast<double>(right - left)), toInt32Checked(static_cast<double>(bottom - top))};
}

}  // namespace

void AestheticRuleSingleAnimalWide::dealAestheticRule(AnimalMetadata animal, AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleSingleAnimalWide dealAestheticRule type: %{public}d", animal.type);
    data->isSingle = true;
    AestheticRuleSingleSalientWide salient;
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    if (animal.type == NONE) {
        salient.dealAestheticRule(data, animal.bodyRect, kBodyBalance);
    } else if (animal.hasHead && salient_clip::touchesBorder(animal.headRect, data->pixelMapInfo)) {
        AC_LOGI("AestheticRuleSingleAnimalWide dealAestheticRule head in edge");
        salient.dealPartialRule(data, animal.headRect, s);
    } else if (animal.type == HEAD) {
        salient.dealCompleteRule(data, animal.headRect, s);
    } else {
        const Rect subject = animal.hasHead ? unionOf(animal.bodyRect, animal.headRect) : animal.bodyRect;
        salient.dealAestheticRule(data, subject, kBodyBalance);
    }
    AestheticRuleSingleAnimal().fixHeadCrop(animal, data);
    const Rect &anchor = animal.hasHead ? animal.headRect : animal.bodyRect;
    data->location =
        animal_records::locationByCentre("AestheticRuleSingleAnimalWide", anchor, data->compositionResult.cropRect);
    data->BodyType = animal.type;
    AC_LOGI("AestheticRuleSingleAnimalWide dealAestheticRule location %{public}d", data->location);
}
