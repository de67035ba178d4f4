/*
 * Crops a photo of people and animals for a small square screen. The square rule measures the
 * heads first. When the head union fits the screen width, the single-salient rule places the crop;
 * otherwise the areas of the largest animal and human heads choose a front-end, and without either
 * the segment rectangle is used. Each road works on the same request, and the animal-head fix runs
 * last because it corrects the crop already written there.
 */
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_small_square.h"

#include <vector>

#include "aesthetic/composition/aesthetic_human_composition_small_square.h"
#include "aesthetic/composition/aesthetic_human_composition_square.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_small_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr BalanceStatus kUnbalanced{false, 10.0f, 10.0f};

}  // namespace

void AestheticRuleHybridHumanAnimalSmallSquare::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleHybridHumanAnimalSmallSquare::dealAesthetic");
    AestheticRuleHybridHumanAnimalSquare square;
    Rect heads{};
    Rect withFaces{};
    Rect largestAnimal{};
    Rect largestHuman{};
    square.getHeadRect(data, heads, withFaces, largestAnimal, largestHuman);
    AestheticHumanCompositionSquare human;
    std::vector<HumanMetadata> people;
    human.processHumanJsMetadata(data->metadata.humanMetadata, people);
    AC_LOGI("AestheticRuleHybridHumanAnimalSmallSquare humanMetadatas size: %lu",
            static_cast<unsigned long>(people.size()));
    human.fixHumanMetaData(people, data->metadata.segInfo, data->pixelMapInfo, data);
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const Rect &seg = data->metadata.segInfo.segRect;
    // The union's width is compared in screen pixels: at s = 0.5 a union 2000 wide becomes 1000
    // and still fits a screen 1000 wide. An empty union must not count as fitting, hence the first
    // test.
    if (heads.width >= 1 && data->deviceInfo.x >= floorToInt32(s * static_cast<float>(heads.width))) {
        AC_LOGI("AestheticRuleHybridHumanAnimalSmallSquare::dealAesthetic headRect < deviceInfo.x");
        // A segment rectangle starting at x 0, a zeroed one included, gives way to the head union.
        AestheticRuleSingleSalient().dealAestheticRule(data, seg.x != 0 ? seg : heads, kUnbalanced);
    } else {
        const int64_t animal = multi_animal::areaOf(largestAnimal);
        const int64_t person = multi_animal::areaOf(largestHuman);
        // The third is an integer division: against an animal area of 3000, a human area of 999
        // gives way and 1000 does not. The zero test covers animal areas of 1 and 2, whose third
        // is 0.
        if (animal != 0 && (person == 0 || person < animal / 3)) {
            AestheticAnimalCompositionSmallSquare().dealAesthetic(data);
        } else if (animal != 0 || person != 0) {
            AestheticHumanCompositionSmallSquare().dealAesthetic(data);
        } else {
            AC_LOGI("AestheticRuleHybridHumanAnimalSmallSquare crop with center");
            AestheticRuleSingleSalient().dealAestheticRule(data, seg, kUnbalanced);
        }
    }
    square.fixHybridHeadCrop(data);
}
