// The placements every salient crop rule shares: scale the subject and the image, put the screen-sized
// crop about an anchor on the subject, and write it back in image pixels.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_SALIENT_CLIP_H
#define AESTHETIC_COMPOSITION_OBJECTS_SALIENT_CLIP_H

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition_objects/salient_status.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace salient_clip {

// Share of the crop height above the subject's top on thin screens (1 - heightRatio on the external
// screen and the laptop fold) and on wide and square ones.
float thinTopShare(const AestheticCompositionData *data);
constexpr float kWideTopShare = 0.16666667f;

Rect scaledRect(float scale, const Rect &rect);
Point scaledImage(float scale, const Point &image);
bool usable(const Rect &rect);  // at least 1 x 1
bool touchesBorder(const Rect &rect, const Point &image);
// The default centred crop of the request, weight 0.775.
Rect defaultCentre(const AestheticCompositionData *data);

// Subject centred horizontally, its top (or its centre, `centreVertically`) at `topShare` of the crop,
// kept whole where it fits.
void completeRule(AestheticCompositionData *data, const Rect &rect, float scale, float topShare, bool centreVertically);
// Subject centred on both axes, nothing kept whole: for a subject cut by the image border.
void partialRule(AestheticCompositionData *data, const Rect &rect, float scale);
// Crop flush with the heavier half's outer edge, vertical as the complete rule.
void balanceRule(AestheticCompositionData *data, const Rect &rect, float scale, const BalanceStatus &balance,
                 float topShare);
// The front-ends' first two steps: a photo of the screen's aspect, or no usable segmentation, takes the
// default centred crop (true); `name` prefixes the log line.
bool tookDefaultCentre(AestheticCompositionData *data, const char *name);

// Which rule a single subject takes at the cover scale `scale`.
enum class SalientRoad { None, Partial, Balance, SmallComplete, Complete };
// Partial at a border; balance when wider than the screen and lopsided; small-complete (when
// `smallRoad`) within a third of the screen each way; else complete. None for a subject below 1 x 1.
SalientRoad chooseRoad(const AestheticCompositionData *data, const Rect &subject, const BalanceStatus &balance,
                       bool smallRoad, float &scale);

// Runs the rule of `road` on one of the single salient rule classes; the small-complete road, which
// only the wide class has, is its own caller's to take first. `name` prefixes the empty-subject line.
template <typename Rule>
void dealOnRoad(Rule &rule, SalientRoad road, AestheticCompositionData *data, const Rect &subject, float scale,
                const BalanceStatus &balance, const char *name) {
    switch (road) {
        case SalientRoad::None:
            AC_LOGI("%{public}s dealAestheticRule empty subject", name);
            break;
        case SalientRoad::Partial:
            rule.dealPartialRule(data, subject, scale);
            break;
        case SalientRoad::Balance:
            rule.dealBalanceRule(data, subject, scale, balance);
            break;
        case SalientRoad::SmallComplete:
        case SalientRoad::Complete:
            rule.dealCompleteRule(data, subject, scale);
            break;
    }
}

// Runs the anchor placement from a screen-sized crop and writes the result, kept inside the image.
void clipAndWrite(AestheticCompositionData *data, const ClipPara &para, const Rect &scaledSubject);

}  // namespace salient_clip

#endif
