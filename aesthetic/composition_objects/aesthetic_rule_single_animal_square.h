// Crop of a photo with one dog or cat, square screens: the animal is zoomed by how much of it shows, placed
// by thirds of the screen, and its position (location) and what shows of it (BodyType) are recorded for
// the clock. The small-square rule builds on the same placements.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_ANIMAL_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_ANIMAL_SQUARE_H

#include <cstdint>

#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

// The working rectangle R is a screen-sized window over the photo scaled by the working scale; restoring
// it divides by that scale into compositionResult.cropRect.
class AestheticRuleSingleAnimalSquare {
public:
    void dealAestheticRule(AnimalMetadata animal, AestheticCompositionData *data);
    // The entry's road for an animal with a head.
    void dealAestheticWithHead(AnimalMetadata animal, AestheticCompositionData *data);
    // The salient rule on the body, then its top or bottom moved to the mask's fullest row.
    void dealAestheticWithoutHead(AnimalMetadata animal, AestheticCompositionData *data);
    // By type: whole, half, head-only or body-only placement.
    void dealAestheticBigsquare(AnimalMetadata &animal, AestheticCompositionData *data, float scale);
    void getAestheticForAll(AnimalMetadata &animal, AestheticCompositionData *data, float scale);
    void getAestheticForHalf(AnimalMetadata &animal, AestheticCompositionData *data, float scale);
    // The screen-sized crop about the point two thirds down the head.
    void calHeadCenter(Rect &head, AestheticCompositionData *data, float scale);

    float getScaleForAll(AnimalMetadata &animal, AestheticCompositionData *data, float scale);
    float getScaleForHalf(AnimalMetadata &animal, AestheticCompositionData *data, float scale);
    void getPostionForAll(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window);
    void getPostionForHalf(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window);
    void getLeftForHalf(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window);
    void getTopForHalf(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window);
    void getTopForHalfW(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window);

    // Horizontal placement of `subject` by thirds: Left, Right or LorR by its centre against the photo's.
    void getLocationDistribution(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window,
                                 Rect &subject);
    void getLocationDistributionLeft(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window,
                                     Rect &subject);
    void getLocationDistributionRight(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window,
                                      Rect &subject);
    void getLocationDistributionLorR(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window,
                                     Rect &subject);
    void getLocationDistributionMiddle(AnimalMetadata &animal, AestheticCompositionData *data, float scale,
                                       Rect &window, Rect &subject);
    // location = LEFT, MID or RIGHT by the mark (a, b, c) nearest to p; ties go to the earlier mark.
    void fixLocationDistributionFinal(AestheticCompositionData *data, int32_t p, int32_t a, int32_t b, int32_t c);

    // A large MID subject turns LEFT or RIGHT when one side of the crop holds more than twice the mask.
    void fixMidToLR(Rect &subject, AestheticCompositionData *data, float scale, Rect &crop);
    void getMaskCount(int32_t &countLeft, int32_t &countRight, AestheticCompositionData *data, Rect crop);
    // The mask row with the most subject cells (the first of equals; 0 for an empty mask), in image rows.
    int32_t getMaskMaxLine(AestheticCompositionData *data);
    // A body wider than the screen at `scale`: the window flush with the body's left (checkIfOversize) or
    // right edge (checkIfTooLong), as the location says.
    void checkIfOversize(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window);
    void checkIfTooLong(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window);

    // Small-square placement: the window's x and the location for `subject` at `scale`, by thirds, or
    // centred when `centred`.
    void calPostionBigsquare(Rect &subject, Rect &window, AestheticCompositionData *data, bool centred, float scale);
    // The window's y for a half animal (the getTopForHalf rule).
    void calOutRectBigsquareY(AnimalMetadata &animal, AestheticCompositionData *data, float scale, Rect &window);
    // Window back to photo pixels (in place), stored as compositionResult.cropRect.
    void restoreResultSize(Rect &window, float scale, AestheticCompositionData *data);
};

#endif
