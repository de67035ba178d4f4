// Steps the human composition front-ends share: the default centred crop, the face fix and the record log.
#ifndef AESTHETIC_COMPOSITION_HUMAN_FRONT_END_STEPS_H
#define AESTHETIC_COMPOSITION_HUMAN_FRONT_END_STEPS_H

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/composition_data.h"

// heightRatio of the default centred crop of the human front-ends.
constexpr double kHumanDefaultCentreHeightRatio = 0.775;

// compositionResult.cropRect = the crop of the screen's aspect centred on the photo.
void writeDefaultCentreCrop(AestheticCompositionData *data, double heightRatio = kHumanDefaultCentreHeightRatio);
// Moves compositionResult.cropRect off the request's faces (as received).
void applyHumanFaceFix(AestheticCompositionData *data);
// "HumanMetadataInfo: name: ..., hasFace: ..., bonesType: ..."
void logHumanMetadataInfo(const char *name, const HumanMetadata &human);

#endif
