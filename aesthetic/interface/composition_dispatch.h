// The crop step of a composition request: which composition class computes the crop for a layout and a
// subject kind, and the checks that keep the crop inside the image.
#ifndef AESTHETIC_INTERFACE_COMPOSITION_DISPATCH_H
#define AESTHETIC_INTERFACE_COMPOSITION_DISPATCH_H

#include "aesthetic/interface/composition_layout.h"
#include "aesthetic/interface/records/composition_data.h"

// Runs the composition class of `layout` and `kind` on the record; the "UNKNOWN" kind only makes the
// current crop safe. Sets isSegComposition on the segmentation path of the SmallSquare, Wide and Square
// layouts. "UNSPECIFIED" (the caller's crop) runs nothing.
void dealAestheticComposition(CompositionLayout layout, CompositionKind kind, AestheticCompositionData *data);

// compositionResult.cropRect made safe for the record's image and screen (JsDataConvert's rule).
void makeCompositionCropSafe(AestheticCompositionData *data);

// A crop that reaches past the image's right or bottom edge is logged as "Abnormal composition size!" and
// replaced by the default centred crop; negative x or y are left to the final clamp.
void checkCompositionCropSize(AestheticCompositionData *data);

#endif
