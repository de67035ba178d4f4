// The multi-person rules of square and wide screens, which differ only in the axis their fit tests
// measure (widths against the screen width, or heights against its height), a few thresholds and their
// log texts. AestheticRuleMultiHumanSquare and AestheticRuleMultiHumanWide offer these as static members.
#ifndef AESTHETIC_COMPOSITION_MULTI_HUMAN_GROUP_RULES_H
#define AESTHETIC_COMPOSITION_MULTI_HUMAN_GROUP_RULES_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/head_map.h"
#include "aesthetic/composition/human_info.h"
#include "aesthetic/composition/multi_human_merge_info.h"
#include "aesthetic/composition/multi_human_people.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

enum class MultiHumanScreen { Square, Wide };

class MultiHumanGroupRules {
public:
    explicit MultiHumanGroupRules(MultiHumanScreen screen);

    void dealAesthetic(size_t personCount, AestheticCompositionData *data) const;

    void getHeadMaps(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps) const;
    void getHeadMapsWithBones(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps) const;
    void getHumanInfo(const AestheticCompositionData *data, std::vector<HumanInfo> &people) const;
    void getHumanInfoWithFaces(const AestheticCompositionData *data, std::vector<HumanInfo> &people) const;
    void getHumanInfoWithBones(const AestheticCompositionData *data, std::vector<HumanInfo> &people) const;
    void getHumanInfoWithBodyRect(const AestheticCompositionData *data, std::vector<HumanInfo> &people) const;
    void selectMaxIouByFace(const Face &face, const std::vector<HumanInfo> &people, int &bestIndex,
                            float &bestRatio) const;
    void selectMaxIouByBones(const Bones &bones, const std::vector<HumanInfo> &people, int &bestIndex,
                             float &bestRatio) const;

    void filterHumanInfos(std::vector<HumanInfo> &people, const AestheticCompositionData *data,
                          std::vector<HumanInfo> &kept, HumanInfo &mainPerson) const;
    bool filterHumanInfosWithRules(const std::vector<HumanInfo> &people, const AestheticCompositionData *data,
                                   const HumanInfo &mainPerson, const HumanInfo &candidate, Rect &mainBody) const;
    void getMultiHumanMergeInfos(std::vector<HumanInfo> &people, std::vector<MultiHumanMergeInfo> &groups) const;
    void selectMultiHumanMergeInfos(const AestheticCompositionData *data,
                                    const std::vector<MultiHumanMergeInfo> &groups, int maxIndex, int &curLeft,
                                    int &curRight) const;

    void cropMultiHuman(AestheticCompositionData *data, const std::vector<MultiHumanMergeInfo> &groups,
                        const HumanInfo &mainPerson, int &curLeft, int &curRight, std::vector<HeadMap> &headMaps) const;
    Rect cropMultiComplete(const AestheticCompositionData *data, const Rect &group, const Rect &anchor,
                           float scale) const;
    Rect cropMultiCompleteEx(const AestheticCompositionData *data, const Rect &group, const Rect &anchor,
                             float scale) const;
    // The square rule places the group by its own top; the wide rule by the anchor's.
    float cropMultiCompleteY(const AestheticCompositionData *data, const Rect &group, Rect &crop, const Rect &anchor,
                             float scale) const;
    float cropMultiCompleteExY(const AestheticCompositionData *data, const Rect &group, Rect &crop, float scale) const;
    Rect cropMultiCompleteByHeadMaps(AestheticCompositionData *data, std::vector<HeadMap> &headMaps) const;
    void getAllRect(std::vector<HeadMap> headMaps, Rect &allHeadRect, Rect &allFaceRect, Rect &allFacePointRect) const;
    Rect cropWithAllHeadRect(const AestheticCompositionData *data, const Rect &area, float scale) const;
    Rect cropWithAllFaceRect(const AestheticCompositionData *data, const Rect &area, float scale) const;
    Rect cropWithDefaultByHeadMaps(AestheticCompositionData *data, std::vector<HeadMap> &headMaps, float scale) const;
    Rect cropWithDefaultBySlidingWindow(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps,
                                        float scale) const;
    HumanJsMetadata findAssociationData(const AestheticCompositionData *data, const Rect &area) const;
    HumanJsMetadata findInsideData(const AestheticCompositionData *data, const Rect &area) const;
    void getCovertRect(RectPoint &box, const HumanJsMetadata &metadata) const;

    float calHumanPosition(const Rect &crop, std::vector<MultiHumanMergeInfo> groups,
                           AestheticCompositionData *data) const;
    int32_t calHumanHeadCenter(const Rect &crop, const std::vector<MultiHumanMergeInfo> &groups) const;
    // Square: one group of all heads when a single group's heads are of like size.
    void updateMultiHeadInfos(const AestheticCompositionData *data, std::vector<MultiHumanMergeInfo> &groups) const;

    // Wide: the crop of the screen's aspect at the cover scale centred on the rectangle, inside the photo.
    Rect getCombineRectCenter(const AestheticExtraData &extra, const Rect &rect) const;
    // Wide: the union of the head maps' faces.
    void getCombineFaceRect(const std::vector<HeadMap> &headMaps, Rect &faces) const;

private:
    bool wide() const { return screen_ == MultiHumanScreen::Wide; }
    // The screen side the fit tests measure against, and a rectangle's side along it.
    int32_t screenSide(const AestheticCompositionData *data) const;
    int32_t sideOf(const Rect &rect) const;

    MultiHumanScreen screen_;
    const char *name_;
    const PeopleSelectionLogs &selectionLogs_;
};

#endif
