// Crop of a photo with several animals, square screens: head groups (a head inside another's extent
// joins it), the widest group that fits anchors a cascade of complete-group crops; location recorded.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_SQUARE_H

#include <vector>

#include "aesthetic/composition_objects/animal_info.h"
#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleMultiAnimalSquare {
public:
    // Writes compositionResult.cropRect from the front-end's classified animals.
    void dealAesthetic(AestheticCompositionData *data, std::vector<AnimalMetadata> animals);
    void dealAnimalInfos(AestheticCompositionData *data, std::vector<AnimalInfo> &animals);
    void getCombineHeads(std::vector<AnimalInfo> &animals, std::vector<AnimalInfo> &groups);
    Rect cropWithDefaultBySlidingWindow(AestheticCompositionData *data, std::vector<AnimalInfo> &animals, float scale,
                                        std::vector<AnimalMetadata> records);
    Rect calPetsCrop(AestheticCompositionData *data, std::vector<AnimalMetadata> records, Rect &crop, float scale,
                     std::vector<AnimalInfo> groups, int count, Rect anchor, int anchorIndex);
    Rect cropWithDefaultBycombineHeads(AestheticCompositionData *data, std::vector<AnimalInfo> groups, float scale,
                                       Rect anchor);
    Rect cropMultiDefaultComplete(Point screen, Point image, Rect unused, Rect subject, float scale);
    void calAnimalPositon(Rect crop, std::vector<AnimalInfo> groups, AestheticCompositionData *data);
    int calAnimalHeadCenter(Rect crop, std::vector<AnimalInfo> groups, AestheticCompositionData *data);
    Rect calHeadRect(std::vector<AnimalMetadata> records, AestheticCompositionData *data);
    // Sets the request's anyBodyFound when an animal has a body.
    Rect calBodyRect(std::vector<AnimalMetadata> records, AestheticCompositionData *data);

    // The rule on the front-end's records (no flow calls it).
    void dealAestheticRule(std::vector<AnimalMetadata> records, AestheticCompositionData *data);
    void dealAestheticWithoutHead(Rect rect, std::vector<AnimalMetadata> records, AestheticCompositionData *data);
    void dealAestheticWithHead(Rect rect, AestheticCompositionData *data);
};

#endif
