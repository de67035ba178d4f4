// A group of people who stand behind one another: the unions of their rectangles and the largest weight.
#ifndef AESTHETIC_COMPOSITION_MULTI_HUMAN_MERGE_INFO_H
#define AESTHETIC_COMPOSITION_MULTI_HUMAN_MERGE_INFO_H

#include <vector>

#include "aesthetic/composition/human_info.h"
#include "aesthetic/interface/records/geometry.h"

struct MultiHumanMergeInfo {
    Rect headRect;
    Rect bodyRect;
    Rect faceRect;       // union of the members' face estimates
    Rect facePointRect;  // union of the members' face-point rectangles
    float weight = 0.0f;
    std::vector<HumanInfo> members;  // in the order they joined

    MultiHumanMergeInfo() = default;
    explicit MultiHumanMergeInfo(const HumanInfo &person);

    // Grows each union by the person's rectangle (or takes it when the union is not yet valid) and
    // appends the person.
    void combineWithHumanInfo(const HumanInfo &person);
};

// Unions over the groups left..right (valid indices) of their valid rectangles.
struct GroupUnions {
    Rect heads;
    Rect faces;
    Rect facePoints;
    Rect bodies;
};
GroupUnions unionsOfGroups(const std::vector<MultiHumanMergeInfo> &groups, size_t left, size_t right);

// The face rectangle, else the key-point head box when wider than 0, else the central half of the head.
Rect faceEstimateOf(const HumanInfo &person);

#endif
