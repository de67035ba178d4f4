// From the request's dog and cat rectangles to classified animal records: collection, head-body pairing,
// the segmentation fallback and the classification of each screen shape.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_ANIMAL_RECORDS_H
#define AESTHETIC_COMPOSITION_OBJECTS_ANIMAL_RECORDS_H

#include <cstdint>
#include <vector>

#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace animal_records {

struct AnimalLists {
    std::vector<Rect> bodies;  // cats, then dogs, filtered
    std::vector<Rect> heads;
};

// Cat lists before dog lists, each filtered by overlap; `name` non-null logs the wide front-end's counts.
AnimalLists collect(const AestheticCompositionData *data, const char *wideName);
// Each head takes the first remaining body that overlaps it or holds it; left-over bodies follow.
void pair(std::vector<Rect> bodies, std::vector<Rect> heads, std::vector<AnimalMetadata> &out);
// Exactly one head-only record and a usable segmentation: the segment rectangle becomes its body.
void segmentationFallback(std::vector<AnimalMetadata> &animals, const AestheticCompositionData *data);
// Thin screens: a body touching the border is HALF, else ALL; without a body HEAD or NONE.
void classifyThin(AnimalMetadata &animal, Point image);
// Square and wide: ALL with a 6-pixel margin, else by the head's share of the body.
void classifyWithMargin(AnimalMetadata &animal, Point image, const char *name, bool wide);
// Wide: an ALL or HALF animal whose head is taller than the screen at the cover scale becomes HEAD.
void promoteTallHead(AnimalMetadata &animal, const AestheticCompositionData *data);
// LEFT, MID or RIGHT of `anchor` in `crop`: MID within a fifth of the anchor's width of the crop's centre.
int32_t locationByCentre(const char *name, const Rect &anchor, const Rect &crop);

// The front-ends' common road: collect, pair, log the count, classify, then by the number of animals
// `one(animal)`, the centred crop ("<name> dealAesthetic no animal"), or `many(animals, filteredHeads)`.
template <typename Front, typename One, typename Many>
void dealByCount(Front &front, AestheticCompositionData *data, const char *name, bool logLists, One one, Many many) {
    AnimalLists lists = collect(data, logLists ? name : nullptr);
    std::vector<AnimalMetadata> animals;
    front.processAniMalJsMetadata(lists.bodies, lists.heads, animals);
    AC_LOGI("%{public}s animals size: %lu", name, static_cast<unsigned long>(animals.size()));
    front.fixAnimalData(animals, data);
    if (animals.size() == 1) {
        one(animals[0]);
    } else if (animals.empty()) {
        AC_LOGE("%{public}s dealAesthetic no animal", name);
        data->compositionResult.cropRect = salient_clip::defaultCentre(data);
    } else {
        many(animals, lists.heads);
    }
}

// A photo of the screen's aspect is shown whole: the centred crop, logged under `name` (true).
bool tookCentreForScreenAspect(AestheticCompositionData *data, const char *name);

}  // namespace animal_records

#endif
