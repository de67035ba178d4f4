// One record per person from the four independent subject lists (faces, heads, skeletons, bodies), their
// repair and their shot type. The default, square and wide human front-ends each offer this family under
// their own name; they differ only in a few log lines and in the square and wide shot-type extension.
#ifndef AESTHETIC_COMPOSITION_PERSON_RECORDS_H
#define AESTHETIC_COMPOSITION_PERSON_RECORDS_H

#include <cstdint>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

enum class PersonRecordsFamily { Default, Square, Wide };

class PersonRecords {
public:
    explicit PersonRecords(PersonRecordsFamily family) : family_(family) {}

    // Sorts the lists by x, drops duplicate heads and builds the records: faces first, then the heads and
    // bodies no face took.
    void processHumanJsMetadata(HumanJsMetadata metadata, std::vector<HumanMetadata> &out) const;
    // Each appends one record and removes from the lists what it took.
    void getHumanMetaDataByFace(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, const Face &face) const;
    void getHumanMetaDataByHead(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, const Rect &head) const;
    void getHumanMetaDataByHumanRect(HumanJsMetadata &lists, std::vector<HumanMetadata> &out, const Rect &body) const;

    // Bodies from the segmentation (one person) or the skeletons, then the shot type of each person; the
    // square and wide families also run getBonesTypeEx, which needs `data`.
    void fixHumanMetaData(std::vector<HumanMetadata> &humans, const SegEffectResult &seg, const Point &image,
                          const AestheticCompositionData *data) const;
    // Shot type from a 17-point skeleton.
    void getBonesType(HumanMetadata &human, const Point &image) const;
    // A face made from the skeleton's nose and eyes when all three are present.
    void fixHumanFaceDataByBones(HumanMetadata &human) const;
    // Orientation from the eyes (a, b) and the nose (c); `out` becomes their bounding box.
    int32_t calFaceOrientation(const Point &a, const Point &b, const Point &c, Rect &out) const;
    int32_t getFaceOrientation(const FacePose &pose) const;

    // Square and wide: close-ups by the face or head height on screen, and a type for people without one.
    void getBonesTypeEx(HumanMetadata &human, const AestheticCompositionData *data) const;
    // ALL below 0.2, HALF below 0.35, else FACE.
    void fixBonesTypeEx(float delta, HumanMetadata &human) const;

private:
    // The class name in the log lines of this family.
    const char *familyName() const;
    // The prefix of the log lines the families share: the default name, or the wide class's own.
    const char *sharedName() const;
    // Logs "<family> <member> eraseIndex <size>" for the square and wide families.
    void logErase(const char *member, size_t listSize) const;
    void logBodyErase(size_t listSize) const;

    PersonRecordsFamily family_;
};

#endif
