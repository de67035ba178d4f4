// Crop of a photo with one person on a wide (landscape) screen: the square rule's placement with the wide
// thresholds, and close-ups placed through a CalInputInfo with the eye line at a third of the height.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_SINGLE_HUMAN_WIDE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_SINGLE_HUMAN_WIDE_H

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/single_human_placement.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleSingleHumanWide : public SingleHumanPlacement {
public:
    AestheticRuleSingleHumanWide();

    // Cover scale, then dealAestheticLandscape.
    void dealAestheticRule(HumanMetadata human, AestheticCompositionData *data);
    // Close-up, large half body, large full body, or the fallback crop for anyone else.
    void dealAestheticLandscape(HumanMetadata human, AestheticCompositionData *data, float scaleFirst);
    // location from the rectangle's centre against the photo's, then by the face's turn.
    void calPostionLandscape(HumanMetadata &human, Rect ref, AestheticCompositionData *data);
    // A full body treated as a half body at the half-body cover scale.
    void dealAestheticAllToHalf(HumanMetadata &human, AestheticCompositionData *data, float scale);

    void dealAestheticLandscapeFace(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst, Rect ref,
                                    Rect &crop);
    void dealAestheticLandscapeAll(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst, Rect ref,
                                   Rect &crop);
    void dealAestheticLandscapeHalf(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst, Rect ref,
                                    Rect &crop);
    void dealAestheticLandscapeEx(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);
    // Both return the scale they placed the crop at; the zoom is taken from the zoom rectangle's width.
    float calOutRectLandscape(AestheticCompositionData *data, float scaleFirst, const CalInputInfo &info, Rect &crop);
    float calOutRectLandscapeFace(AestheticCompositionData *data, float scaleFirst, const CalInputInfo &info,
                                  Rect &crop, Rect &face);
    // Crop y as calOutRectLandscape, moved down when the face's bottom would leave the crop.
    void calOutRectLandscapeFaceStartY(AestheticCompositionData *data, float sc, const CalInputInfo &info, Rect &crop,
                                       Rect &face);

private:
    // Crop x about the anchor, then the restore; false when the crop went to the salient partial rule.
    bool placeLandscapeX(AestheticCompositionData *data, float scaleFirst, float scaleSecond, const CalInputInfo &info,
                         Rect &crop);
    float landscapeZoom(AestheticCompositionData *data, float scaleFirst, const CalInputInfo &info);
};

#endif
