/*
 * Picks the multi or single subject rule by the number of salient regions and then stores the
 * subject's side in data->location. The location is computed from the crop that the rule has just
 * written, so it must come last. With no subject both results are left untouched.
 */
#include "aesthetic/composition_objects/aesthetic_scene_composition_wide.h"

#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient_wide.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient_wide.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/composition_objects/scene_location.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticSceneCompositionWide::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("AestheticSceneCompositionWide dealAesthetic");
    if (salient_clip::tookDefaultCentre(data, "AestheticSceneCompositionWide")) {
        return;
    }
    const SegEffectResult &seg = data->metadata.segInfo;
    const SalientStatus status = calSalientDetails(seg, data->pixelMapInfo);
    AC_LOGI("AestheticSceneCompositionWide salient: num %d", status.salientNum);
    if (status.salientNum >= 2) {
        AestheticRuleMultiSalientWide().dealAestheticRule(data, seg.segRect, status);
    } else if (status.salientNum == 1) {
        AestheticRuleSingleSalientWide().dealAestheticRule(data, seg.segRect, status.balance);
    } else {
        return;
    }
    calSalientPositon(seg.segRect, data->compositionResult.cropRect, data);
}

void AestheticSceneCompositionWide::calSalientPositon(Rect segRect, Rect crop, AestheticCompositionData *data) {
    // Summed in 64 bits so that a large x plus half the width cannot overflow. For example, x =
    // 500 with width 201 gives 600; in a crop from 0 to 1000 that is 100 off the centre, exactly a
    // tenth, and therefore no longer MID.
    const int64_t centre = static_cast<int64_t>(segRect.x) + segRect.width / 2;
    data->location = scene_location::locationOf(centre, crop);
    AC_LOGI("AestheticSceneCompositionWide calSalientPositon location %{public}d", data->location);
}
