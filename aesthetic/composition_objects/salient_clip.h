// The placements every salient crop rule shares: scale the subject and the image, put the screen-sized
// crop about an anchor on the subject, and write it back in image pixels.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_SALIENT_CLIP_H
#define AESTHETIC_COMPOSITION_OBJECTS_SALIENT_CLIP_H

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition_objects/salient_status.h"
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
// Runs the anchor placement from a screen-sized crop and writes the result, kept inside the image.
void clipAndWrite(AestheticCompositionData *data, const ClipPara &para, const Rect &scaledSubject);

}  // namespace salient_clip

#endif
