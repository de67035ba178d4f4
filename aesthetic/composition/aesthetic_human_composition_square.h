// Crop of a photo with people on square screens: builds the person records and picks the single- or
// multi-person rules.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_SQUARE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_SQUARE_H

#include <cstdint>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/person_records.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

class AestheticHumanCompositionSquare {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);

    void processHumanJsMetadata(HumanJsMetadata metadata, std::vector<HumanMetadata> &out);
    void getHumanMetaDataByFace(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Face face);
    void getHumanMetaDataByHead(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Rect head);
    void getHumanMetaDataByHumanRect(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, Rect body);
    // Also types each person for the square screen (getBonesTypeEx), which reads `data`.
    void fixHumanMetaData(std::vector<HumanMetadata> &humans, const SegEffectResult &seg, Point image,
                          const AestheticCompositionData *data);
    void getBonesType(HumanMetadata &human, Point image);
    void fixHumanFaceDataByBones(HumanMetadata &human);
    int32_t calFaceOrientation(Point a, Point b, Point c, Rect &out);
    int32_t getFaceOrientation(FacePose pose);
    // Close-ups by the face or head height on screen; a type for people without a skeleton.
    void getBonesTypeEx(HumanMetadata &human, const AestheticCompositionData *data);
    // By delta (head or face area over body area): ALL below 0.2, HALF below 0.35, else FACE. The part's
    // and the body's areas come along for the log.
    void fixBonesTypeEx(float delta, float partArea, float bodyArea, HumanMetadata &human);

private:
    PersonRecords records_{PersonRecordsFamily::Square};
};

#endif
