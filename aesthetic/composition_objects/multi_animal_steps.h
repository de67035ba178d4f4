// The steps the multi-animal rules of every screen shape share: the animal list, the head groups, the
// unions over the front-end's records, the default crops and the record-based rule that no flow calls.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_MULTI_ANIMAL_STEPS_H
#define AESTHETIC_COMPOSITION_OBJECTS_MULTI_ANIMAL_STEPS_H

#include <cstdint>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition_objects/animal_info.h"
#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace multi_animal {

int64_t areaOf(const Rect &rect);
bool usable(const Rect &rect);  // at least 1 x 1
// The union of `acc` and `rect`; an accumulated rectangle below 1 x 1 is replaced instead of grown.
Rect joined(const Rect &acc, const Rect &rect);
// Union by the edges of both rectangles, whatever their size.
Rect edgeUnion(const Rect &a, const Rect &b);
// `rect` contains `inner` (edges inclusive).
bool holds(const Rect &rect, const Rect &inner);
// trunc(scale * value), checked.
int32_t scaledInt(int64_t value, float scale);

// Cat lists before dog lists, each filtered by overlap; from three heads on, a head of at most a quarter
// of the first head's area is dropped; a body attaches to the first head it covers above 0.8 of. A
// non-null `logName` logs the list sizes before and after the filter.
void animalInfos(const AestheticCompositionData *data, std::vector<AnimalInfo> &animals, const char *logName);
// Head x ascending; equal x keep their order.
void sortByHeadX(std::vector<AnimalInfo> &animals);
// Groups of neighbouring heads over animals sorted by x: heads whose horizontal extents touch
// (`containmentOnly`: one holds the other's) join the last group. `errorText` is logged for two bodiless
// heads.
void combineHeads(const std::vector<AnimalInfo> &animals, std::vector<AnimalInfo> &groups, bool containmentOnly,
                  const char *errorText);

// Unions over the records: heads; bodies (a head where there is no body). Empty unions are zero.
Rect headUnion(const std::vector<AnimalMetadata> &animals, const AestheticCompositionData *data);
Rect bodyUnion(const std::vector<AnimalMetadata> &animals, const AestheticCompositionData *data, bool &anyBody);

// The request's centred crop of weight 0.775.
Rect defaultCentre(const AestheticCompositionData *data);
AestheticExtraData extraOf(const AestheticCompositionData *data, double ratio);

// The record-based rule: the salient rule on the body union when it fits, else by heads or bodies.
void dealByRecords(const std::vector<AnimalMetadata> &animals, AestheticCompositionData *data, const Rect &heads,
                   const Rect &bodies);
void dealWithoutHead(const Rect &rect, const std::vector<AnimalMetadata> &animals, AestheticCompositionData *data);
void dealWithHead(const Rect &rect, AestheticCompositionData *data);

}  // namespace multi_animal

#endif
