/*
 * Gathers the cat and dog head rectangles into one list, and can fall back to a rectangle cut from
 * the segmented subject when that list is empty.
 */
#include "aesthetic/clock_refined/refined_animal_heads.h"

namespace refined_animals {

std::vector<Rect> headRectsOf(const AestheticCompositionData &data) {
    const AnimalJsMetadata &animals = data.metadata.animalMetadata;
    std::vector<Rect> heads(animals.catHeadRects);
    heads.insert(heads.end(), animals.dogHeadRects.begin(), animals.dogHeadRects.end());
    return heads;
}

std::vector<Rect> headsOrSubjectTop(const AestheticCompositionData &data, int32_t bandX, int32_t bandWidth) {
    std::vector<Rect> heads = headRectsOf(data);
    const SegEffectResult &seg = data.metadata.segInfo;
    if (heads.empty() && seg.status == 0) {
        // Integer division rounds down: a height of 200 gives 66.
        heads.push_back(Rect{bandX, seg.segRect.y, bandWidth, seg.segRect.height / 3});
    }
    return heads;
}

}  // namespace refined_animals
