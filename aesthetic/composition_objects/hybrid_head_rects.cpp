#include "aesthetic/composition_objects/hybrid_head_rects.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"

namespace hybrid_heads {
namespace {

// The union and the largest rectangle of positive size over the lists, in order.
struct HeadSummary {
    Rect unionRect{};
    Rect largest{};
    bool growingOnly = false;
    int64_t runningMax = 0;  // of the current list

    void startList() { runningMax = 0; }
    void add(const Rect &r) {
        if (r.width <= 0 || r.height <= 0) {
            return;
        }
        const int64_t area = multi_animal::areaOf(r);
        if (area > multi_animal::areaOf(largest)) {
            largest = r;
        }
        const bool grows = area > runningMax;
        runningMax = std::max(runningMax, area);
        if (growingOnly && !grows) {
            return;
        }
        unionRect = multi_animal::usable(unionRect) ? multi_animal::edgeUnion(unionRect, r) : r;
    }
};

}  // namespace

void headRects(const AestheticCompositionData *data, bool growingOnly, Rect &heads, Rect &withFaces,
               Rect &largestAnimal, Rect &largestHuman) {
    const HumanJsMetadata &people = data->metadata.humanMetadata;
    HeadSummary human{};
    human.growingOnly = growingOnly;
    HeadSummary face{};
    face.growingOnly = growingOnly;
    for (const Rect &r : people.headRects) {
        human.add(r);
    }
    for (const Face &f : people.faces) {
        face.add(f.rect);
    }
    HeadSummary animal{};
    animal.growingOnly = growingOnly;
    for (const Rect &r : data->metadata.animalMetadata.dogHeadRects) {
        animal.add(r);
    }
    animal.startList();
    for (const Rect &r : data->metadata.animalMetadata.catHeadRects) {
        animal.add(r);
    }
    // The largest human head over head rectangles then faces: a later one only when strictly larger.
    largestHuman =
        multi_animal::areaOf(face.largest) > multi_animal::areaOf(human.largest) ? face.largest : human.largest;
    largestAnimal = animal.largest;
    if (animal.unionRect.width > 0) {
        const Rect &a = animal.unionRect;
        withFaces = multi_animal::usable(face.unionRect) ? multi_animal::edgeUnion(a, face.unionRect) : a;
        heads = multi_animal::usable(human.unionRect) ? multi_animal::edgeUnion(a, human.unionRect) : a;
    }
}

void fixAnimalHeads(AestheticCompositionData *data) {
    const AnimalJsMetadata &animals = data->metadata.animalMetadata;
    std::vector<Rect> heads = animals.catHeadRects;
    heads.insert(heads.end(), animals.dogHeadRects.begin(), animals.dogHeadRects.end());
    heads = AestheticRuleUtils::filterHeadBoxes(heads);
    if (heads.size() > 2) {
        AestheticRuleUtils::fixAnimalHeadCrop(heads, data->compositionResult.cropRect, data->pixelMapInfo);
    }
}

}  // namespace hybrid_heads
