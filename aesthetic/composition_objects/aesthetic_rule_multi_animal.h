// Crop of a photo with several animals, thin screens: the largest heads that fit the screen together are
// kept, the crop is centred on them and kept off the heads left out.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_H

#include <vector>

#include "aesthetic/composition_objects/animal_info.h"
#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleMultiAnimal {
public:
    // Builds its own animal list from the request; writes compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
    void dealAnimalInfos(AestheticCompositionData *data, std::vector<AnimalInfo> &animals);
    // Sorts the animals by head x; the range [left, right] of the heads kept, `max` the largest head.
    void selectHeads(AestheticCompositionData *data, std::vector<AnimalInfo> &animals, int &left, int &right, int &max);
    // Narrows the crop so that it does not reach into the heads beside the kept range.
    void fixCropRectForMultiAnimal(AestheticCompositionData *data, std::vector<AnimalInfo> &animals, int &left,
                                   int &right);
    // Groups of heads whose horizontal extents touch, over animals sorted by head x.
    void getCombineHeads(std::vector<AnimalInfo> &animals, std::vector<AnimalInfo> &groups);
    // The widest run of groups around group `index` that fits `width` screen pixels at `scale`.
    Rect getFitCombineHeadRectBySlidingWidow(std::vector<AnimalInfo> groups, float scale, int width, int &index);
    Rect cropWithDefaultBySlidingWindow(AestheticCompositionData *data, std::vector<AnimalInfo> &animals, float scale);

    // The rule on the front-end's records (no flow calls it).
    void dealAestheticRule(std::vector<AnimalMetadata> animals, AestheticCompositionData *data);
    Rect calHeadRect(std::vector<AnimalMetadata> animals, AestheticCompositionData *data);
    Rect calBodyRect(std::vector<AnimalMetadata> animals, AestheticCompositionData *data);
    void dealAestheticWithoutHead(Rect rect, std::vector<AnimalMetadata> animals, AestheticCompositionData *data);
    void dealAestheticWithHead(Rect rect, AestheticCompositionData *data);
};

#endif
