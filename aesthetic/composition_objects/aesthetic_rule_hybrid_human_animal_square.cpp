/*
 * Crops a photo of people and animals for a square screen in two stages. First the areas of the
 * largest animal and human heads choose the front-end that writes a crop, and the animal-head fix
 * adjusts it. Then the crop is slid sideways to centre the head union, which is trimmed first if
 * it is too wide for the screen. The second stage takes its scale from the height of the crop in
 * the request, so it depends on the first having written one.
 */
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_square.h"

#include <cstdint>
#include <vector>

#include "aesthetic/composition/aesthetic_human_composition_square.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_square.h"
#include "aesthetic/composition_objects/hybrid_head_rects.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// e = screen height / crop height: how much the crop is scaled on screen. A crop below one pixel high
// gives no scale to work with, so the fix is skipped.
bool screenScaleOfCrop(const AestheticCompositionData *data, float &e) {
    const Rect &crop = data->compositionResult.cropRect;
    if (crop.height < 1) {
        return false;
    }
    e = static_cast<float>(data->deviceInfo.y) / static_cast<float>(crop.height);
    return true;
}

// Strictly narrower than the screen: at e = 0.5 a union 2000 wide becomes 1000 and does not fit a
// screen 1000 wide.
bool headsFit(const AestheticCompositionData *data, const Rect &heads, float e) {
    return truncToInt32(e * static_cast<float>(heads.width)) < data->deviceInfo.x;
}

// Centres the crop on the heads when they fit the screen and the crop stays inside the photo.
void fixLeft(AestheticCompositionData *data, const Rect &heads, float e) {
    const int64_t sw = data->deviceInfo.x;
    const int64_t centre = truncToInt32(static_cast<float>(heads.x) + 0.5f * static_cast<float>(heads.width));
    // c is the crop's left edge in screen pixels. With a screen 1000 wide, e = 0.5 and heads at
    // 1500, 400 wide, the centre is 1700 and c is 850 - 500 = 350.
    const int64_t c = truncToInt32(static_cast<float>(centre) * e - static_cast<float>(sw / 2));
    // Both photo borders are tested in screen pixels; in a photo 4000 wide, 1000 + 350 is within
    // 2000, so crop.x becomes 350 / 0.5 = 700. If either test fails the crop stays where it was,
    // and its size is not touched in any case.
    if (c >= 1 && sw + c <= truncToInt32(e * static_cast<float>(data->pixelMapInfo.x))) {
        data->compositionResult.cropRect.x = truncToInt32(static_cast<float>(c) / e);
        AC_LOGI("AestheticRuleHybridHumanAnimalSquare dealAesthetic fix left");
    }
}

}  // namespace

void AestheticRuleHybridHumanAnimalSquare::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleHybridHumanAnimalSquare dealAesthetic");
    Rect heads{};
    Rect withFaces{};
    Rect largestAnimal{};
    Rect largestHuman{};
    getHeadRect(data, heads, withFaces, largestAnimal, largestHuman);
    AestheticHumanCompositionSquare human;
    std::vector<HumanMetadata> people;
    human.processHumanJsMetadata(data->metadata.humanMetadata, people);
    AC_LOGI("AestheticRuleHybridHumanAnimalSquare humanMetadatas size: %lu", static_cast<unsigned long>(people.size()));
    human.fixHumanMetaData(people, data->metadata.segInfo, data->pixelMapInfo, data);
    // Equal areas, two zero ones included, go to the human front-end, since the comparison is
    // strict.
    if (multi_animal::areaOf(largestHuman) < multi_animal::areaOf(largestAnimal) / 3) {
        AestheticAnimalCompositionSquare().dealAesthetic(data);
    } else {
        human.dealAesthetic(data);
    }
    fixHybridHeadCrop(data);
    float e = 0.0f;
    if (!screenScaleOfCrop(data, e)) {
        return;
    }
    if (heads.width >= 1 && headsFit(data, heads, e)) {
        fixLeft(data, heads, e);
    } else {
        Rect unused{};
        fixCropByHead(data, heads, unused, largestAnimal, largestHuman);
    }
}

void AestheticRuleHybridHumanAnimalSquare::getHeadRect(AestheticCompositionData *data, Rect &heads, Rect &withFaces,
                                                       Rect &largestAnimal, Rect &largestHuman) {
    hybrid_heads::headRects(data, true, heads, withFaces, largestAnimal, largestHuman);
}

void AestheticRuleHybridHumanAnimalSquare::fixHybridHeadCrop(AestheticCompositionData *data) {
    hybrid_heads::fixAnimalHeads(data);
}

void AestheticRuleHybridHumanAnimalSquare::fixCropByHead(AestheticCompositionData *data, Rect &heads, Rect &,
                                                         Rect &largestAnimal, Rect &largestHuman) {
    // Integer quarter of the animal head. Heads at 100, 1200 wide, with an animal 400 wide on the
    // left become 200 and 1100, so the right edge stays at 1300. When both heads start at the same
    // x nothing is trimmed.
    const int32_t quarter = largestAnimal.width / 4;
    if (largestAnimal.x < largestHuman.x) {
        heads.x = toInt32Checked(static_cast<double>(heads.x) + quarter);
        heads.width -= quarter;
    } else if (largestAnimal.x > largestHuman.x) {
        heads.x =
            toInt32Checked(static_cast<double>(largestHuman.x) + (3 * static_cast<int64_t>(largestAnimal.width)) / 4);
        heads.width -= quarter;
    }
    float e = 0.0f;
    // The trim can use up a narrow or empty union, so its width is tested again. The fit to the
    // screen is not: the border tests in fixLeft decide whether the crop moves.
    if (heads.width >= 1 && screenScaleOfCrop(data, e)) {
        fixLeft(data, heads, e);
    }
}
