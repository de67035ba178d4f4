// Crop of a photo with people on wide screens: builds the person records and picks the single- or
// multi-person rules.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_WIDE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_WIDE_H

#include <cstdint>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/person_records.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

class AestheticHumanCompositionWide {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);

    void processHumanJsMetadata(HumanJsMetadata metadata, std::vector<HumanMetadata> &out);
    void getHumanMetaDataByFace(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Face face);
    void getHumanMetaDataByHead(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Rect head);
    void getHumanMetaDataByHumanRect(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Rect body);
    // Reads the segmentation result from `data` and types each person for the wide screen.
    void fixHumanMetaData(std::vector<HumanMetadata> &humans, const AestheticCompositionData *data, Point image);
    void getBonesType(HumanMetadata &human, Point image);
    void fixHumanFaceDataByBones(HumanMetadata &human);
    int32_t calFaceOrientation(Point a, Point b, Point c, Rect &out);
    int32_t getFaceOrientation(FacePose pose);
    void getBonesTypeEx(HumanMetadata &human, const AestheticCompositionData *data);
    void fixBonesTypeEx(float delta, HumanMetadata &human);

private:
    PersonRecords records_{PersonRecordsFamily::Wide};
};

#endif
