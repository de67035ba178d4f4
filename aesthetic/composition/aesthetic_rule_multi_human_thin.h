// Crop of a photo with several people on a thin screen: the main person and the neighbours who stand out
// beside it, merged into groups of people behind one another; a run of groups around the heaviest that
// fits the screen is kept whole. All members are static.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_MULTI_HUMAN_THIN_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_MULTI_HUMAN_THIN_H

#include <vector>

#include "aesthetic/composition/human_info.h"
#include "aesthetic/composition/multi_human_merge_info.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleMultiHumanThin {
public:
    // Of the groups, the share of the screen width beyond which a third group is too far from the heaviest.
    static constexpr float maxCenterRatio = 0.5833333f;
    // The selected face points must fit the screen width divided by this.
    static constexpr float faceRatio = 1.02f;
    // Groups accepted before the distance rule applies.
    static constexpr int doubleHuman = 2;

    // Writes the crop and, with one group, isSingle. With no person (or no group) the crop is left to
    // the caller.
    static void dealAesthetic(std::vector<HumanInfo> humanInfos, AestheticCompositionData *data);
    static void filterHumanInfos(std::vector<HumanInfo> &humanInfos, const AestheticCompositionData *data,
                                 std::vector<HumanInfo> &kept, HumanInfo &mainPerson);
    static bool filterHumanInfosWithRules(const std::vector<HumanInfo> &humanInfos,
                                          const AestheticCompositionData *data, const HumanInfo &mainPerson,
                                          const HumanInfo &candidate, Rect &mainBody);
    static void getMultiHumanMergeInfos(std::vector<HumanInfo> &kept, std::vector<MultiHumanMergeInfo> &groups);
    // Sorts the groups by face-point x and picks, from the heaviest down, those that fit together.
    static void selectMultiHumanMergeInfos(const AestheticCompositionData *data,
                                           std::vector<MultiHumanMergeInfo> &groups, int maxIndex, int &curLeft,
                                           int &curRight);
    static void cropMultiHuman(AestheticCompositionData *data, const std::vector<MultiHumanMergeInfo> &groups,
                               const HumanInfo &mainPerson, int &curLeft, int &curRight);
    // The default placement with the thin shares; a group below one screen pixel on a side gives the
    // crop centred on the anchor.
    static Rect cropMultiComplete(const AestheticCompositionData *data, Point screen, Point image, Rect group,
                                  Rect anchor, float scale);
    static float cropMultiCompleteY(const AestheticCompositionData *data, Point screen, Point image, Rect group,
                                    Rect &crop, float scale);
    // Narrows a crop that cuts into an unselected neighbour, keeping the aspect ratio.
    static void fixCropRectForMultiHuman(AestheticCompositionData *data, const std::vector<MultiHumanMergeInfo> &groups,
                                         int curLeft, int curRight);
    // Which side to grow: b when the left gap is larger, else a. No caller.
    static void calMultiHumanMergeInfosFlag(const std::vector<MultiHumanMergeInfo> &groups, int left, int right,
                                            bool &a, bool &b, int &centre);
};

#endif
