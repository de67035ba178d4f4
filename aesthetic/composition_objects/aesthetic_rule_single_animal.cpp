/*
 * Crops a photo with one animal by picking a road from its head and its type. Without a head, or
 * with a head at the border or a head-only animal, the single-salient rule does the framing. A
 * whole or half animal gets its own zoom, and an anchor point is chosen from the scaled head and
 * body and passed to the clipping helper. A last step shifts the stored crop sideways if one side
 * still cuts the head, so it has to follow the write of the crop.
 */
#include "aesthetic/composition_objects/aesthetic_rule_single_animal.h"

#include <algorithm>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

// The body-only road's balance: lopsided, so a subject wider than the screen keeps its heavier half.
constexpr BalanceStatus kBodyBalance{false, 10.0f, 10.0f};

// The half is taken in float, so an odd width keeps its half pixel: x 10 and width 5 give 12.5.
float centreX(const Rect &r) { return static_cast<float>(r.x) + static_cast<float>(r.width) * 0.5f; }
float centreY(const Rect &r) { return static_cast<float>(r.y) + static_cast<float>(r.height) * 0.5f; }

// The comparisons are strict, so rects that merely share an edge do not overlap. The sums are
// widened to 64 bits because x + width can exceed int32.
bool overlapWithArea(const Rect &a, const Rect &b) {
    return a.x < static_cast<int64_t>(b.x) + b.width && b.x < static_cast<int64_t>(a.x) + a.width &&
           a.y < static_cast<int64_t>(b.y) + b.height && b.y < static_cast<int64_t>(a.y) + a.height;
}

}  // namespace

void AestheticRuleSingleAnimal::dealAestheticRule(AnimalMetadata animal, AestheticCompositionData *data) {
    data->isSingle = true;
    if (animal.hasHead) {
        dealAestheticWithHead(animal, data);
    } else {
        dealAestheticWithoutHead(animal, data);
    }
}

void AestheticRuleSingleAnimal::dealAestheticWithoutHead(AnimalMetadata animal, AestheticCompositionData *data) {
    AestheticRuleSingleSalient().dealAestheticRuleForDof(data, animal.bodyRect, kBodyBalance);
}

void AestheticRuleSingleAnimal::dealAestheticWithHead(AnimalMetadata animal, AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleSingleAnimal dealAestheticWithHead start type: %d", animal.type);
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    AestheticRuleSingleSalient salient;
    // Tested before the type, so a head-only, half or whole animal whose head touches the border
    // takes the partial rule.
    if (animal.hasHead && salient_clip::touchesBorder(animal.headRect, data->pixelMapInfo)) {
        AC_LOGI("AestheticRuleSingleAnimal dealAestheticWithHead head in edge");
        salient.dealPartialRule(data, animal.headRect, s);
        return;
    }
    if (animal.type == HEAD) {
        salient.dealCompleteRule(data, animal.headRect, s);
        return;
    }
    // Any other type ends here without a crop being written.
    if (animal.type != ALL && animal.type != HALF) {
        return;
    }
    // From here on the working scale is `m`, which may differ from the screen scale `s`; head,
    // body and anchors below are all in pixels of the photo scaled by `m`.
    const float m = AestheticRuleUtils::calScaleByAspectRatio(data, animal.bodyRect, animal.headRect, s,
                                                              data->deviceInfo, data->pixelMapInfo);
    AC_LOGI("AestheticRuleSingleAnimal scaleFirst: %f, scale: %f", s, m);
    const Rect head = salient_clip::scaledRect(m, animal.headRect);
    const Rect body = salient_clip::scaledRect(m, animal.bodyRect);
    logRect("AestheticRuleSingleAnimal, scaleHeadRect", head);
    logRect("AestheticRuleSingleAnimal, scaleBodyRect", body);

    ClipPara para;
    // The body is centred just for a whole animal that is narrower than the screen; otherwise the
    // head's centre is used, so that the crop does not lose the head. On a screen 1000 wide, a
    // body of 900 is centred, while one of exactly 1000 gives way to the head.
    const bool onBody = animal.type == ALL && data->deviceInfo.x > body.width;
    para.anchorX = truncToInt32(onBody ? centreX(body) : centreX(head));
    para.xRatio = 0.5f;
    // Decides which top edge anchors the crop. A body at y 300 with height 900 has its third at
    // 600: a head centred at 500 anchors at the head's top, one centred at 700 at the body's top.
    const float bodyThird = static_cast<float>(body.y) + static_cast<float>(body.height) / 3.0f;
    para.anchorY = centreY(head) < bodyThird ? head.y : body.y;
    para.yRatio = salient_clip::thinTopShare(data);
    para.scale = m;
    salient_clip::clipAndWrite(data, para, body);
    // Needs the crop that was just stored, and compares it with the unscaled head rect, so both
    // sides are in photo pixels.
    fixHeadCrop(animal, data);
}

// Changes x alone; the size and y stay. A head inside the crop, one sticking out on both sides, or
// one that does not overlap the crop is left alone.
void AestheticRuleSingleAnimal::fixHeadCrop(AnimalMetadata animal, AestheticCompositionData *data) {
    Rect &crop = data->compositionResult.cropRect;
    const Rect &head = animal.headRect;
    if (!animal.hasHead || !overlapWithArea(crop, head)) {
        return;
    }
    const int64_t cropRight = static_cast<int64_t>(crop.x) + crop.width;
    const int64_t headRight = static_cast<int64_t>(head.x) + head.width;
    const float twelfth = static_cast<float>(crop.width) / 12.0f;
    // The head is cut on the left: the crop moves to a twelfth of its width beyond the head, but
    // not past 0. A crop at x 200, 600 wide, and a head from 150 to 250 give 150 - 50 = 100.
    if (head.x < crop.x && headRight < cropRight) {
        crop.x = std::max(truncToInt32(static_cast<float>(head.x) - twelfth), 0);
    } else if (cropRight < headRight && crop.x < head.x) {
        // The mirrored case. A crop from 200 to 800 and a head from 750 to 850 put the right side
        // at 850 + 50 = 900, or at the photo's edge if that comes first, so x becomes 300.
        const int64_t right =
            std::min<int64_t>(data->pixelMapInfo.x, truncToInt32(static_cast<float>(headRight) + twelfth));
        crop.x = toInt32Checked(static_cast<double>(right - crop.width));
    }
}
