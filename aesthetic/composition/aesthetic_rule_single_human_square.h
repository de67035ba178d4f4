// Crop of a photo with one person on a square screen. Besides the crop it records where the person sits
// (location) and which body rule placed it (BodyType), which the clock placement reads.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_SINGLE_HUMAN_SQUARE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_SINGLE_HUMAN_SQUARE_H

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/single_human_placement.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleSingleHumanSquare : public SingleHumanPlacement {
public:
    AestheticRuleSingleHumanSquare();

    // Cover scale, then dealAestheticBigsquare.
    void dealAestheticRule(HumanMetadata human, AestheticCompositionData *data);
    // Close-up, large half body, large full body, or the fallback crop for anyone else.
    void dealAestheticBigsquare(HumanMetadata human, AestheticCompositionData *data, float scaleFirst);

    void getAestheticForFace(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst);
    float getScaleForFace(const HumanMetadata &human, AestheticCompositionData *data, float scaleFirst);
    void getPostionForFace(HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);
    // The Left and Right tables about a centre shifted 15 pixels toward the gaze.
    void getLocationDistributionFaceLeft(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect ref,
                                         Rect &crop);
    void getLocationDistributionFaceRight(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                          Rect ref, Rect &crop);
    // Crop y with the eye line at a third of the screen height.
    void getTopForFace(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect ref, Rect &crop);

    using SingleHumanPlacement::calPostionBigsquare;
    using SingleHumanPlacement::checkIfOversize;
    using SingleHumanPlacement::checkIfTooLong;
    using SingleHumanPlacement::dealAestheticBigsquareAllToHalf;

    // Second placement family: the crop through a CalInputInfo. No rule of the square screen uses it.
    void dealAestheticBigsquareAll(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst, Rect ref,
                                   Rect &crop);
    void dealAestheticBigsquareHalf(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst, Rect ref,
                                    Rect &crop);
    void dealAestheticBigsquareFace(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst, Rect ref,
                                    Rect &crop);
    void dealAestheticBigsquareEx(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);
    // Returns the scale it placed the crop at.
    float calOutRectBigsquare(const HumanMetadata &human, AestheticCompositionData *data, float scaleFirst,
                              const CalInputInfo &info, Rect &crop);
    // Full body: crop x about the body; true when it handed the crop to the salient partial rule.
    bool calOutRectBigsquareForAll(const HumanMetadata &human, AestheticCompositionData *data, float scaleFirst,
                                   float scaleSecond, const CalInputInfo &info, Rect &crop);
    void calOutRectBigsquareY(AestheticCompositionData *data, float sc, const CalInputInfo &info, Rect &crop);

protected:
    explicit AestheticRuleSingleHumanSquare(const PlacementStyle &style) : SingleHumanPlacement(style) {}
};

#endif
