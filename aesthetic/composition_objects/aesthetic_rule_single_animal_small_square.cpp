/*
 * Places a whole or half animal on a small square screen by calling the square rule's steps one by
 * one, and hands other types to that rule unchanged. The steps share one window, which is moved in
 * scaled pixels, converted to photo pixels and then corrected as the stored crop.
 */
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_small_square.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_square.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleSingleAnimalSmallSquare::dealAestheticRule(AnimalMetadata animal, AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleSingleAnimalSmallSquare dealAestheticRule type: %{public}d", animal.type);
    AestheticRuleSingleAnimalSquare square;
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    if (animal.type != ALL && animal.type != HALF) {
        // Head-only and body-only animals as on the square screen.
        square.dealAestheticBigsquare(animal, data, s);
        return;
    }
    // The half-animal scale is used for whole animals too.
    const float working = square.getScaleForHalf(animal, data, s);
    Rect window{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    // Sets x and the location; the false asks for thirds instead of the centre.
    square.calPostionBigsquare(animal.bodyRect, window, data, false, working);
    square.calOutRectBigsquareY(animal, data, working, window);
    // Divides the window by the scale in place and stores it. Both placements above must be done
    // by then, and the correction below needs the stored crop.
    square.restoreResultSize(window, working, data);
    square.fixMidToLR(animal.bodyRect, data, working, data->compositionResult.cropRect);
    data->BodyType = animal.type;
    AC_LOGI("AestheticRuleSingleAnimalSmallSquare dealAestheticRule location %{public}d", data->location);
}
