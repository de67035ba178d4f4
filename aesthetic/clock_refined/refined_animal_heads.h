// The heads the refined animal clocks keep clear of.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_ANIMAL_HEADS_H
#define AESTHETIC_CLOCK_REFINED_REFINED_ANIMAL_HEADS_H

#include <vector>

#include "aesthetic/interface/records/composition_data.h"

namespace refined_animals {

// Every cat head rectangle, then every dog head rectangle.
std::vector<Rect> headRectsOf(const AestheticCompositionData &data);

// Without a detected head and with a usable segmentation: the top third of `band` (segRect's y and height,
// `band`'s x and width); nothing otherwise.
std::vector<Rect> headsOrSubjectTop(const AestheticCompositionData &data, int32_t bandX, int32_t bandWidth);

}  // namespace refined_animals

#endif
