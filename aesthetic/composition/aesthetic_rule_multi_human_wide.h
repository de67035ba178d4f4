// Crop of a photo with several people on a wide screen: the square rule's steps with its fit tests on
// heights against the screen height, and a small segmented subject taking the scene rule. Static members;
// the animal and hybrid rules call cropMultiComplete.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_MULTI_HUMAN_WIDE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_MULTI_HUMAN_WIDE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/head_map.h"
#include "aesthetic/composition/human_info.h"
#include "aesthetic/composition/multi_human_merge_info.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

// Splits the wide-screen crop into static steps joined by their parameter types. HumanInfo records
// are collected and filtered into kept people and a main person, then merged into
// MultiHumanMergeInfo groups; a choice among the groups, held in curLeft and curRight, goes to
// cropMultiHuman together with the head maps. dealAesthetic is the entry for a whole photo. The
// class has no data members, so whatever one step hands to the next has to travel through the
// arguments or data.
class AestheticRuleMultiHumanWide {
public:
    // Writes compositionResult.cropRect and location; without a person the scene rule decides when the
    // segmentation succeeded, else the crop stays. Only the number of records is read.
    static void dealAesthetic(std::vector<HumanMetadata> humans, AestheticCompositionData *data);
    // cropMultiHuman takes this same kind of list, so the maps have to be gathered before the crop
    // is made.
    static void getHeadMaps(AestheticCompositionData *data, std::vector<HeadMap> &headMaps);
    static void getHeadMapsWithBones(AestheticCompositionData *data, std::vector<HeadMap> &headMaps);
    static void getHumanInfo(AestheticCompositionData *data, std::vector<HumanInfo> &humanInfos);
    // This variant and the bones and body ones take the same list as getHumanInfo, so the order in
    // which they run on one list can decide what it ends up holding.
    static void getHumanInfoWithFaces(AestheticCompositionData *data, std::vector<HumanInfo> &humanInfos);
    static void getHumanInfoWithBones(AestheticCompositionData *data, std::vector<HumanInfo> &humanInfos);
    static void getHumanInfoWithBodyRect(AestheticCompositionData *data, std::vector<HumanInfo> &humanInfos);
    // maxIndex is a position in humanInfos, so it holds just until that list is reordered or
    // shortened.
    static void selectMaxIouByFace(const Face &face, const std::vector<HumanInfo> &humanInfos, int &maxIndex,
                                   float &maxRatio);
    static void selectMaxIouByBones(const Bones &bones, const std::vector<HumanInfo> &humanInfos, int &maxIndex,
                                    float &maxRatio);
    static void filterHumanInfos(std::vector<HumanInfo> &humanInfos, AestheticCompositionData *data,
                                 std::vector<HumanInfo> &kept, HumanInfo &mainPerson);
    static bool filterHumanInfosWithRules(const std::vector<HumanInfo> &humanInfos, AestheticCompositionData *data,
                                          const HumanInfo &mainPerson, const HumanInfo &candidate, Rect &mainBody);
    static void getMultiHumanMergeInfos(std::vector<HumanInfo> &humanInfos, std::vector<MultiHumanMergeInfo> &groups);
    // The groups are const here, while the thin-screen rule sorts them inside its own step; any
    // order this step needs has to be in place beforehand.
    static void selectMultiHumanMergeInfos(AestheticCompositionData *data,
                                           const std::vector<MultiHumanMergeInfo> &groups, int maxIndex, int &curLeft,
                                           int &curRight);
    // Unlike the thin-screen version, this one needs the head maps too, and takes them by
    // changeable reference.
    static void cropMultiHuman(AestheticCompositionData *data, const std::vector<MultiHumanMergeInfo> &groups,
                               const HumanInfo &mainPerson, int &curLeft, int &curRight,
                               std::vector<HeadMap> &headMaps);
    static Rect cropMultiComplete(AestheticCompositionData *data, Rect group, Rect anchor, float scale);
    static Rect cropMultiCompleteEx(AestheticCompositionData *data, Rect group, Rect anchor, float scale);
    static float cropMultiCompleteExY(AestheticCompositionData *data, Rect group, Rect &crop, float scale);
    static Rect cropMultiCompleteByHeadMaps(AestheticCompositionData *data, std::vector<HeadMap> &headMaps);
    // The list is taken by value, so the caller's vector stays as it was at the cost of a copy;
    // the three rectangles are the results.
    static void getAllRect(std::vector<HeadMap> headMaps, Rect &allHeadRect, Rect &allFaceRect, Rect &allFacePointRect);
    static Rect cropWithAllHeadRect(AestheticCompositionData *data, Rect area, float scale);
    static Rect cropWithAllFaceRect(AestheticCompositionData *data, Rect area, float scale);
    static Rect cropWithDefaultByHeadMaps(AestheticCompositionData *data, std::vector<HeadMap> &headMaps, float scale);
    static Rect cropWithDefaultBySlidingWindow(AestheticCompositionData *data, std::vector<HeadMap> &headMaps,
                                               float scale);
    static HumanJsMetadata findAssociationData(AestheticCompositionData *data, Rect area);
    static HumanJsMetadata findInsideData(AestheticCompositionData *data, Rect area);
    // The result comes first and the input second, the reverse of most steps here.
    static void getCovertRect(RectPoint &box, HumanJsMetadata metadata);
    static float calHumanPosition(Rect crop, std::vector<MultiHumanMergeInfo> groups, AestheticCompositionData *data);
    static int32_t calHumanHeadCenter(Rect crop, std::vector<MultiHumanMergeInfo> groups);
    // The thin-screen step for the vertical position has no anchor; here it is an extra input,
    // placed after crop.
    static float cropMultiCompleteY(AestheticCompositionData *data, Rect group, Rect &crop, Rect anchor, float scale);
    static Rect getCombineRectCenter(AestheticExtraData extra, Rect rect);
    static void getCombineFaceRect(const std::vector<HeadMap> &headMaps, Rect &faces);
};

#endif
