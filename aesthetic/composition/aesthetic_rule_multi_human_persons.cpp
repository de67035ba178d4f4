// The members of AestheticRuleMultiHuman that work on the person records rather than the head maps; no
// composition flow reaches them.
#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_single_human.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition/human_front_end_steps.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Also guards the indexing below: humans[0] and humans[1] are read only after the size test has
// passed.
constexpr size_t kTwoPeople = 2;
// One sixth, used as the vertical ratio that goes with the top of the body box.
constexpr float kBodyTopShare = 0.16666667f;

// The part asked for also sets the fallback: Body falls back to the head and then the face, Head
// falls back to the face, and Face has no fallback.
enum class PersonPart { Head, Face, Body };

// Union over the people of the part each offers; the minimum starts at the image size.
Rect unionOfPeople(const std::vector<HumanMetadata> &humans, const AestheticCompositionData *data, PersonPart part,
                   const char *name) {
    // The box starts inside out, with maximum 0 below the minimum, so the first included rectangle
    // sets the edges instead of being merged with a real starting area.
    RectUnion box(data->pixelMapInfo.x, data->pixelMapInfo.y, 0, 0);
    for (const HumanMetadata &human : humans) {
        // One person adds at most one rectangle. Someone with just a face still counts in the body
        // union, while someone with none of the three parts adds nothing.
        if (part == PersonPart::Body && human.hasBody) {
            box.include(human.bodyRect);
        } else if (part != PersonPart::Face && human.hasHead) {
            box.include(human.headRect);
        } else if (human.hasFace) {
            box.include(human.face.rect);
        }
    }
    AC_LOGI("RectPoint name: %s, %d, %d, %d, %d", name, static_cast<int>(box.minX()), static_cast<int>(box.minY()),
            static_cast<int>(box.maxX()), static_cast<int>(box.maxY()));
    return box.toRect();
}

}  // namespace

// Takes one of three routes, tried in order: a subject narrower than the screen goes to the
// salient rule, a pair with a body goes to the single-person rule, and the rest get the default
// centred crop.
void AestheticRuleMultiHuman::dealAestheticWithoutHead(const Rect &rect, const std::vector<HumanMetadata> &humans,
                                                       AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleMultiHuman dealAestheticWithoutHead, size: %lu", static_cast<unsigned long>(humans.size()));
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    // The comparison is strict and made after zooming: at scale 0.5 a width of 2000 becomes 1000
    // and counts as narrower than a 1080 screen, while exactly 1080 goes on to the next test.
    if (scaledFloor(scale, rect.width) < data->deviceInfo.x) {
        AC_LOGI("AestheticRuleMultiHuman dealAestheticWithoutHead, .width < data->deviceInfo.x");
        AestheticRuleSingleSalient().dealAestheticRule(data, rect, BalanceStatus{});
        return;
    }
    if (humans.size() == kTwoPeople && (humans[0].hasBody || humans[1].hasBody)) {
        // The enclosing test guarantees one body, so when the first person has none the second
        // must have it.
        const HumanMetadata *chosen = humans[0].hasBody ? &humans[0] : &humans[1];
        if (humans[0].hasBody && humans[1].hasBody) {
            AC_LOGI("AestheticRuleMultiHuman dealAestheticWithoutHead choose a people into AestheticRuleSingleHuman");
            // Equal areas keep the first person, because the second must be strictly larger.
            chosen = rectArea(humans[1].bodyRect) > rectArea(humans[0].bodyRect) ? &humans[1] : &humans[0];
        }
        logHumanMetadataInfo("AestheticRuleMultiHuman choose into singleHuman", *chosen);
        AestheticRuleSingleHuman().dealAestheticRule(*chosen, data);
        return;
    }
    AC_LOGI("AestheticRuleMultiHuman dealAestheticWithoutHead, DefaultCentre");
    data->compositionResult.cropRect =
        AestheticRuleUtils::getCompositionResultWithDefaultCentre(multiHumanCentringBundle(data));
}

// Places the screen window by two different anchors: the middle of the heads horizontally and the
// top of the body vertically.
void AestheticRuleMultiHuman::dealAestheticWithHead(const Rect &heads, const Rect &body,
                                                    AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleMultiHuman dealAestheticWithHead");
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    // The clip works in zoomed pixels, so the heads are scaled here with the same factor that is
    // stored in the clip parameters.
    const Rect scaledHeads{scaledFloor(scale, heads.x), scaledFloor(scale, heads.y), scaledFloor(scale, heads.width),
                           scaledFloor(scale, heads.height)};
    ClipPara clip;
    // The half width is added in float and cut off afterwards: x 300 and width 201 give 400.5,
    // hence 400.
    clip.anchorX = truncToInt32(static_cast<float>(scaledHeads.x) + static_cast<float>(scaledHeads.width) * 0.5f);
    clip.xRatio = 0.5f;
    clip.xFlag = false;
    clip.anchorY = scaledFloor(scale, body.y);
    clip.yRatio = kBodyTopShare;
    clip.yFlag = true;
    clip.scale = scale;
    // Rounded up, unlike the heads, so that a fractional product does not make the zoomed image
    // one pixel short.
    const Point scaledImage{ceilToInt32(scale * static_cast<float>(data->pixelMapInfo.x)),
                            ceilToInt32(scale * static_cast<float>(data->pixelMapInfo.y)), 0.0};
    // The window starts at the origin with the screen's size; the clip receives it together with
    // the anchors, and it is stored afterwards.
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    AestheticRuleUtils::clipPixelMapWithAnchor(clip, scaledHeads, scaledImage, crop);
    data->compositionResult.cropRect = crop;
}

Rect AestheticRuleMultiHuman::calHeadRect(const std::vector<HumanMetadata> &humans,
                                          const AestheticCompositionData *data) {
    return unionOfPeople(humans, data, PersonPart::Head, "calHeadRect");
}

Rect AestheticRuleMultiHuman::calFaceRect(const std::vector<HumanMetadata> &humans,
                                          const AestheticCompositionData *data) {
    return unionOfPeople(humans, data, PersonPart::Face, "calFaceRect");
}

Rect AestheticRuleMultiHuman::calBodyRect(const std::vector<HumanMetadata> &humans,
                                          const AestheticCompositionData *data) {
    return unionOfPeople(humans, data, PersonPart::Body, "calBodyRect");
}
