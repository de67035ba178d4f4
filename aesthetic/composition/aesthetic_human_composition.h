// The default human composition front-end: builds the person records and picks the single- or
// multi-person crop rules. Its record members are also the thin front-end's.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_H
#define AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_H

#include <cstdint>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/person_records.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

class AestheticHumanComposition {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);

    void processHumanJsMetadata(HumanJsMetadata metadata, std::vector<HumanMetadata> &out);
    void getHumanMetaDataByFace(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Face face);
    void getHumanMetaDataByHead(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Rect head);
    void getHumanMetaDataByHumanRect(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Rect body);
    void fixHumanMetaData(std::vector<HumanMetadata> &humans, const SegEffectResult &seg, Point image);
    void getBonesType(HumanMetadata &human, Point image);
    void fixHumanFaceDataByBones(HumanMetadata &human);
    int32_t calFaceOrientation(Point a, Point b, Point c, Rect &out);
    int32_t getFaceOrientation(FacePose pose);

private:
    PersonRecords records_{PersonRecordsFamily::Default};
};

#endif
