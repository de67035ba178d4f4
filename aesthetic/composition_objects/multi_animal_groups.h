// The head-group rule of square and wide screens: the widest head group that fits the screen anchors a
// cascade of complete-group crops, and the subject's horizontal place is recorded as the location.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_MULTI_ANIMAL_GROUPS_H
#define AESTHETIC_COMPOSITION_OBJECTS_MULTI_ANIMAL_GROUPS_H

#include <cstdint>
#include <vector>

#include "aesthetic/composition_objects/animal_info.h"
#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace multi_animal {

// Where the square and wide rules differ.
struct GroupStyle {
    const char *name;  // the class name of the log lines
    bool wide;
};

void groupHeads(const GroupStyle &style, std::vector<AnimalInfo> &animals, std::vector<AnimalInfo> &groups);
Rect cropBySlidingWindow(const GroupStyle &style, AestheticCompositionData *data, std::vector<AnimalInfo> &animals,
                         float scale, const std::vector<AnimalMetadata> &records);
Rect petsCrop(const GroupStyle &style, AestheticCompositionData *data, const std::vector<AnimalMetadata> &records,
              Rect &crop, float scale, const std::vector<AnimalInfo> &groups, int count, const Rect &anchor,
              int anchorIndex);
Rect cropByCombinedHeads(AestheticCompositionData *data, const std::vector<AnimalInfo> &groups, float scale,
                         const Rect &anchor, bool wide);
// The full-width crop of the screen's aspect placed vertically about `subject`.
Rect fullWidthPlacement(const Point &screen, const Point &image, const Rect &subject, float scale);
int32_t headCentre(const Rect &crop, const std::vector<AnimalInfo> &groups);
// 1 within a tenth of the crop width of the heads' centre, else 0 (left) or 2 (right).
void locate(const GroupStyle &style, const Rect &crop, const std::vector<AnimalInfo> &groups,
            AestheticCompositionData *data);
// The body union of the records; sets the request's anyBodyFound when an animal has a body.
Rect bodyUnionFound(const std::vector<AnimalMetadata> &records, AestheticCompositionData *data);

}  // namespace multi_animal

#endif
