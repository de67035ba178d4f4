#include "aesthetic/interface/composition_dispatch.h"

#include <cstdint>

#include "aesthetic/composition/aesthetic_human_composition_small_square.h"
#include "aesthetic/composition/aesthetic_human_composition_square.h"
#include "aesthetic/composition/aesthetic_human_composition_thin.h"
#include "aesthetic/composition/aesthetic_human_composition_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_small_square.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_wide.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_small_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_wide.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_wide.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

constexpr double kDefaultCentreHeightRatio = 0.775;

void dealHuman(CompositionLayout layout, AestheticCompositionData *data) {
    switch (layout) {
        case CompositionLayout::SmallSquare:
            AestheticHumanCompositionSmallSquare().dealAesthetic(data);
            break;
        case CompositionLayout::Thin:
            AestheticHumanCompositionThin().dealAesthetic(data);
            break;
        case CompositionLayout::Wide:
            AestheticHumanCompositionWide().dealAesthetic(data);
            break;
        case CompositionLayout::Square:
            AestheticHumanCompositionSquare().dealAesthetic(data);
            break;
    }
}

void dealAnimal(CompositionLayout layout, AestheticCompositionData *data) {
    switch (layout) {
        case CompositionLayout::SmallSquare:
            AestheticAnimalCompositionSmallSquare().dealAesthetic(data);
            break;
        case CompositionLayout::Thin:
            AestheticAnimalComposition().dealAesthetic(data);
            break;
        case CompositionLayout::Wide:
            AestheticAnimalCompositionWide().dealAesthetic(data);
            break;
        case CompositionLayout::Square:
            AestheticAnimalCompositionSquare().dealAesthetic(data);
            break;
    }
}

void dealHumanAnimal(CompositionLayout layout, AestheticCompositionData *data) {
    switch (layout) {
        case CompositionLayout::SmallSquare:
            AestheticRuleHybridHumanAnimalSmallSquare().dealAesthetic(data);
            break;
        case CompositionLayout::Thin:
            AestheticRuleHybridHumanAnimal().dealAesthetic(data);
            break;
        case CompositionLayout::Wide:
            AestheticRuleHybridHumanAnimalWide().dealAesthetic(data);
            break;
        case CompositionLayout::Square:
            AestheticRuleHybridHumanAnimalSquare().dealAesthetic(data);
            break;
    }
}

// The small-square screen has no scene class of its own: it takes the square one.
void dealScene(CompositionLayout layout, AestheticCompositionData *data) {
    switch (layout) {
        case CompositionLayout::Thin:
            AestheticSceneComposition().dealAesthetic(data);
            break;
        case CompositionLayout::Wide:
            data->isSegComposition = true;
            AestheticSceneCompositionWide().dealAesthetic(data);
            break;
        case CompositionLayout::SmallSquare:
        case CompositionLayout::Square:
            data->isSegComposition = true;
            AestheticSceneCompositionSquare().dealAesthetic(data);
            break;
    }
}

}  // namespace

void dealAestheticComposition(CompositionLayout layout, CompositionKind kind, AestheticCompositionData *data) {
    switch (kind) {
        case CompositionKind::Human:
            dealHuman(layout, data);
            break;
        case CompositionKind::Animal:
            dealAnimal(layout, data);
            break;
        case CompositionKind::HumanAnimal:
            dealHumanAnimal(layout, data);
            break;
        case CompositionKind::Seg:
            dealScene(layout, data);
            break;
        case CompositionKind::Unknown:
            makeCompositionCropSafe(data);
            break;
        case CompositionKind::Unspecified:
            break;
    }
}

void makeCompositionCropSafe(AestheticCompositionData *data) {
    data->compositionResult.cropRect =
        JsDataConvert::getSafeCompositionRect(data->compositionResult.cropRect, data->pixelMapInfo, data->deviceInfo);
}

void checkCompositionCropSize(AestheticCompositionData *data) {
    Rect &crop = data->compositionResult.cropRect;
    const bool pastRight = static_cast<int64_t>(crop.x) + crop.width > data->pixelMapInfo.x;
    const bool pastBottom = static_cast<int64_t>(crop.y) + crop.height > data->pixelMapInfo.y;
    if (!pastRight && !pastBottom) {
        return;
    }
    logRect("Abnormal composition size!", crop);
    crop = AestheticRuleUtils::getCompositionResultWithDefaultCentre(
        AestheticExtraData{data->deviceInfo, data->pixelMapInfo, data->deviceType, kDefaultCentreHeightRatio});
}
