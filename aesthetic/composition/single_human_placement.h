// Placement of one person on a square or wide screen: zoom by body type, horizontal position by thirds
// (recorded as the request's location), vertical position, and the mask-balance correction of a centred
// person. The square and wide rule classes are built on it; the wide shape differs in the places its
// rules name, and the small-square rule places the finished crop flush with the person's side.
#ifndef AESTHETIC_COMPOSITION_SINGLE_HUMAN_PLACEMENT_H
#define AESTHETIC_COMPOSITION_SINGLE_HUMAN_PLACEMENT_H

#include <cstdint>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/single_human_shot_rules.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

enum class PlacementShape { Square, Wide };

struct PlacementStyle {
    const char *name;  // class name in the log lines
    PlacementShape shape;
    bool flushToSide;  // small square: a LEFT or RIGHT person's crop is flush with the body before restore
};

// Working-crop coordinates are scaled-photo pixels ("sc" is scaled-photo pixels per photo pixel); the
// restore divides them by sc into compositionResult.cropRect.
class SingleHumanPlacement : public SingleHumanShotRules {
public:
    void getAestheticForAll(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst);
    void getAestheticForHalf(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst);
    float getScaleForAll(const HumanMetadata &human, AestheticCompositionData *data, float scaleFirst);
    float getScaleForHalf(const HumanMetadata &human, AestheticCompositionData *data, float scaleFirst);
    void getPostionForAll(HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);
    void getPostionForHalf(HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);

    // Crop x and location from a reference rectangle.
    void getLocationDistribution(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect ref,
                                 Rect &crop);
    void getLocationDistributionLeft(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect ref,
                                     Rect &crop);
    void getLocationDistributionRight(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect ref,
                                      Rect &crop);
    void getLocationDistributionLorR(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect ref,
                                     Rect &crop);
    void getLocationDistributionMiddle(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect ref,
                                       Rect &crop);
    // location = LEFT, MID or RIGHT by the mark (a, b, c) nearest to p; ties go to the earlier mark.
    void fixLocationDistributionFinal(const HumanMetadata &human, AestheticCompositionData *data, int32_t p, int32_t a,
                                      int32_t b, int32_t c);

    // Crop y of a full body; false when the body needs the half-body rule instead (no room above, or on
    // the square screen the feet would leave the crop).
    bool getTopForAll(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);
    void getTopForHalf(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);
    void getTopForHalfW(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);
    // A half body wider than the screen: placed by its head; the request's isWideSubject is set.
    void getLeftForHalf(HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);

    // Subject cells of the request's mask left and right of the crop's middle column, added to the counts.
    void getMaskCount(int32_t &left, int32_t &right, AestheticCompositionData *data, Rect crop);
    // A large centred person turns LEFT or RIGHT when the mask is lopsided (wide: or by the face's turn).
    void fixMidToLR(const HumanMetadata &human, Rect &ref, AestheticCompositionData *data, float sc, Rect &crop);
    // Working crop back to photo pixels (in place), stored as compositionResult.cropRect.
    void restoreResultSize(Rect &crop, float sc, AestheticCompositionData *data);
    // Zoomed centred crop about the person, or the salient rule on the head when there is no body.
    void dealAestheticRuleWithoutBones(HumanMetadata human, AestheticCompositionData *data);

    // Location of a person by the body's edges in an already restored crop (second placement family).
    void fixLocationDistribution(const HumanMetadata &human, float sc, AestheticCompositionData *data, Rect &crop);
    void fixLocationDistributionAll(const HumanMetadata &human, AestheticCompositionData *data, int32_t p, int32_t a,
                                    int32_t b, int32_t c, int32_t cropX);
    void fixLocationDistributionLeft(const HumanMetadata &human, AestheticCompositionData *data, int32_t p, int32_t a,
                                     int32_t b, int32_t c, int32_t cropX);
    void fixLocationDistributionRight(const HumanMetadata &human, AestheticCompositionData *data, int32_t p, int32_t a,
                                      int32_t b, int32_t c, int32_t cropX);

protected:
    explicit SingleHumanPlacement(const PlacementStyle &style)
        : SingleHumanShotRules(style.name, false), style_(style) {}

    bool wide() const { return style_.shape == PlacementShape::Wide; }
    // The size thresholds of the entry: bones types HALF and ALL need a body that is large in the photo.
    bool isLargeHalfBody(const HumanMetadata &human, const AestheticCompositionData *data) const;
    bool isLargeFullBody(const HumanMetadata &human, const AestheticCompositionData *data) const;

    // Left and right thirds of the location tables.
    int32_t firstThird(int32_t screenWidth) const;
    // The marks of the location tables at scale `sc`: screen width, scaled photo width, the two thirds, the
    // half screen, the side margin and half the scaled width of `ref`.
    struct ThirdsMarks {
        int64_t dx;
        int64_t ws;
        int64_t l1;
        int64_t l2;
        int64_t half;
        int64_t margin;
        int64_t hb;
    };
    ThirdsMarks thirdsMarks(const AestheticCompositionData *data, float sc, const Rect &ref) const;
    // The shared Left and Right tables at a given centre (the face variants shift it).
    void locateLeft(const HumanMetadata &human, AestheticCompositionData *data, float sc, const Rect &ref, Rect &crop,
                    int64_t centre);
    void locateRight(const HumanMetadata &human, AestheticCompositionData *data, float sc, const Rect &ref, Rect &crop,
                     int64_t centre, bool faceRule);
    // Flush with the body (small square), then restore.
    void restorePlacement(const HumanMetadata &human, Rect &crop, float sc, AestheticCompositionData *data);

    // Square: a full body that cannot be shown is placed as a half body, its location by the head.
    void dealAestheticBigsquareAllToHalf(HumanMetadata &human, AestheticCompositionData *data, float scale, Rect ref);
    // location from the centre of `ref` against the photo's centre and the face's turn.
    void calPostionBigsquare(HumanMetadata &human, Rect &ref, AestheticCompositionData *data);
    // Crop x for the small-square rules: flush with the body's left (checkIfOversize) or right edge.
    void checkIfOversize(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);
    void checkIfTooLong(const HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop);

    // Second placement family: a wide subject centred, others given their location; restored crop in.
    void dealPlacementEx(const char *member, const HumanMetadata &human, AestheticCompositionData *data, float sc,
                         Rect &crop);
    // Crop y so that info.top lands at info.topShare of the screen height.
    void placeTopByInfo(const char *member, AestheticCompositionData *data, float sc, const CalInputInfo &info,
                        Rect &crop);

    // Scaled sizes.
    static int32_t scaledWidthOf(const AestheticCompositionData *data, float sc);
    static int32_t scaledHeightOf(const AestheticCompositionData *data, float sc);
    // int((x + width / 2) * sc) as the rules write it.
    static int64_t scaledCentre(const Rect &rect, float sc);

    // Wide: the half-body placement of a full body that cannot be shown (bones type kept).
    void wideHalfPath(HumanMetadata &human, AestheticCompositionData *data, float sc);
    // Wide: a full body treated as a half body at the half-body cover scale, location kept.
    void dealWideAllToHalf(HumanMetadata &human, AestheticCompositionData *data);

private:
    PlacementStyle style_;
};

#endif
