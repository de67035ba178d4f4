/*
 * Gives the square screen its own static interface to the shared group rules. The members pass
 * their arguments to one common MultiHumanGroupRules object built for MultiHumanScreen::Square, so
 * the logic and the screen-specific choice live there and not here. Intermediate results travel
 * through lists and indices owned by the caller, which lets another rule run the steps one by one,
 * as the small-square rule does: collect people, filter, merge, select. Whoever does so must keep
 * that order, because the later steps take what the earlier ones wrote.
 */
#include "aesthetic/composition/aesthetic_rule_multi_human_square.h"

#include <utility>

#include "aesthetic/composition/multi_human_group_rules.h"

namespace {

// Built on the first call and shared from then on; the language makes this first construction
// thread-safe. The object is const, so just const members can be called on it and nothing can be
// carried from one photo to the next through ordinary fields.
const MultiHumanGroupRules &rules() {
    static const MultiHumanGroupRules instance(MultiHumanScreen::Square);
    return instance;
}

}  // namespace

// Passes on the number of records and not the records themselves, so a change made to an entry of
// this vector cannot affect the crop. The people have to be in data.
void AestheticRuleMultiHumanSquare::dealAesthetic(std::vector<HumanMetadata> humans, AestheticCompositionData *data) {
    rules().dealAesthetic(humans.size(), data);
}

// The list belongs to the caller, and the small-square rule hands the same one to
// getHeadMapsWithBones afterwards.
void AestheticRuleMultiHumanSquare::getHeadMaps(AestheticCompositionData *data, std::vector<HeadMap> &headMaps) {
    rules().getHeadMaps(data, headMaps);
}

void AestheticRuleMultiHumanSquare::getHeadMapsWithBones(AestheticCompositionData *data,
                                                         std::vector<HeadMap> &headMaps) {
    rules().getHeadMapsWithBones(data, headMaps);
}

// Callers should not count on an order by weight: the small-square rule sorts the list itself
// before it filters.
void AestheticRuleMultiHumanSquare::getHumanInfo(AestheticCompositionData *data, std::vector<HumanInfo> &humanInfos) {
    rules().getHumanInfo(data, humanInfos);
}

void AestheticRuleMultiHumanSquare::getHumanInfoWithFaces(AestheticCompositionData *data,
                                                          std::vector<HumanInfo> &humanInfos) {
    rules().getHumanInfoWithFaces(data, humanInfos);
}

void AestheticRuleMultiHumanSquare::getHumanInfoWithBones(AestheticCompositionData *data,
                                                          std::vector<HumanInfo> &humanInfos) {
    rules().getHumanInfoWithBones(data, humanInfos);
}

void AestheticRuleMultiHumanSquare::getHumanInfoWithBodyRect(AestheticCompositionData *data,
                                                             std::vector<HumanInfo> &humanInfos) {
    rules().getHumanInfoWithBodyRect(data, humanInfos);
}

// The list is read-only here; the match comes back as an index into it plus its ratio, so the
// index is of use just as long as the list is not reordered.
void AestheticRuleMultiHumanSquare::selectMaxIouByFace(const Face &face, const std::vector<HumanInfo> &humanInfos,
                                                       int &maxIndex, float &maxRatio) {
    rules().selectMaxIouByFace(face, humanInfos, maxIndex, maxRatio);
}

void AestheticRuleMultiHumanSquare::selectMaxIouByBones(const Bones &bones, const std::vector<HumanInfo> &humanInfos,
                                                        int &maxIndex, float &maxRatio) {
    rules().selectMaxIouByBones(bones, humanInfos, maxIndex, maxRatio);
}

// The result comes back in two places, the kept people and the main person. The small-square rule
// passes a list already sorted by weight and fresh objects for both outputs.
void AestheticRuleMultiHumanSquare::filterHumanInfos(std::vector<HumanInfo> &humanInfos, AestheticCompositionData *data,
                                                     std::vector<HumanInfo> &kept, HumanInfo &mainPerson) {
    rules().filterHumanInfos(humanInfos, data, kept, mainPerson);
}

// The main body is a non-const reference, so one call can change what the next candidate is
// compared with; the order in which candidates are tried may therefore matter.
bool AestheticRuleMultiHumanSquare::filterHumanInfosWithRules(const std::vector<HumanInfo> &humanInfos,
                                                              AestheticCompositionData *data,
                                                              const HumanInfo &mainPerson, const HumanInfo &candidate,
                                                              Rect &mainBody) {
    return rules().filterHumanInfosWithRules(humanInfos, data, mainPerson, candidate, mainBody);
}

// Takes the people kept by the filter, and its groups are what the selection and the crop work on.
void AestheticRuleMultiHumanSquare::getMultiHumanMergeInfos(std::vector<HumanInfo> &humanInfos,
                                                            std::vector<MultiHumanMergeInfo> &groups) {
    rules().getMultiHumanMergeInfos(humanInfos, groups);
}

// The groups are const here, unlike in the thin rule, whose selection sorts them. Both ends
// therefore index the list exactly as the caller holds it, and the small-square rule relies on
// this when it joins the heads from curLeft to curRight.
void AestheticRuleMultiHumanSquare::selectMultiHumanMergeInfos(AestheticCompositionData *data,
                                                               const std::vector<MultiHumanMergeInfo> &groups,
                                                               int maxIndex, int &curLeft, int &curRight) {
    rules().selectMultiHumanMergeInfos(data, groups, maxIndex, curLeft, curRight);
}

// Both ends and the head maps are non-const references, so a caller that needs their earlier
// values must copy them first.
void AestheticRuleMultiHumanSquare::cropMultiHuman(AestheticCompositionData *data,
                                                   const std::vector<MultiHumanMergeInfo> &groups,
                                                   const HumanInfo &mainPerson, int &curLeft, int &curRight,
                                                   std::vector<HeadMap> &headMaps) {
    rules().cropMultiHuman(data, groups, mainPerson, curLeft, curRight, headMaps);
}

// The group and the anchor are separate arguments, so the area to fit and the area to centre on
// may differ.
Rect AestheticRuleMultiHumanSquare::cropMultiComplete(AestheticCompositionData *data, Rect group, Rect anchor,
                                                      float scale) {
    return rules().cropMultiComplete(data, group, anchor, scale);
}

Rect AestheticRuleMultiHumanSquare::cropMultiCompleteEx(AestheticCompositionData *data, Rect group, Rect anchor,
                                                        float scale) {
    return rules().cropMultiCompleteEx(data, group, anchor, scale);
}

float AestheticRuleMultiHumanSquare::cropMultiCompleteExY(AestheticCompositionData *data, Rect group, Rect &crop,
                                                          float scale) {
    return rules().cropMultiCompleteExY(data, group, crop, scale);
}

Rect AestheticRuleMultiHumanSquare::cropMultiCompleteByHeadMaps(AestheticCompositionData *data,
                                                                std::vector<HeadMap> &headMaps) {
    return rules().cropMultiCompleteByHeadMaps(data, headMaps);
}

// The list arrives as a copy and is moved on, which saves a second copy and leaves the caller's
// own list untouched.
void AestheticRuleMultiHumanSquare::getAllRect(std::vector<HeadMap> headMaps, Rect &allHeadRect, Rect &allFaceRect,
                                               Rect &allFacePointRect) {
    rules().getAllRect(std::move(headMaps), allHeadRect, allFaceRect, allFacePointRect);
}

Rect AestheticRuleMultiHumanSquare::cropWithAllHeadRect(AestheticCompositionData *data, Rect area, float scale) {
    return rules().cropWithAllHeadRect(data, area, scale);
}

Rect AestheticRuleMultiHumanSquare::cropWithAllFaceRect(AestheticCompositionData *data, Rect area, float scale) {
    return rules().cropWithAllFaceRect(data, area, scale);
}

Rect AestheticRuleMultiHumanSquare::cropWithDefaultByHeadMaps(AestheticCompositionData *data,
                                                              std::vector<HeadMap> &headMaps, float scale) {
    return rules().cropWithDefaultByHeadMaps(data, headMaps, scale);
}

Rect AestheticRuleMultiHumanSquare::cropWithDefaultBySlidingWindow(AestheticCompositionData *data,
                                                                   std::vector<HeadMap> &headMaps, float scale) {
    return rules().cropWithDefaultBySlidingWindow(data, headMaps, scale);
}

// Returns a record by value, so the caller may keep or loop over it independently of the request's
// lists; the small-square rule reads its skeletons to widen the heads.
HumanJsMetadata AestheticRuleMultiHumanSquare::findAssociationData(AestheticCompositionData *data, Rect area) {
    return rules().findAssociationData(data, area);
}

HumanJsMetadata AestheticRuleMultiHumanSquare::findInsideData(AestheticCompositionData *data, Rect area) {
    return rules().findInsideData(data, area);
}

void AestheticRuleMultiHumanSquare::getCovertRect(RectPoint &box, HumanJsMetadata metadata) {
    rules().getCovertRect(box, metadata);
}

// The groups are already this call's own copy, so moving them on cannot disturb the caller.
float AestheticRuleMultiHumanSquare::calHumanPosition(Rect crop, std::vector<MultiHumanMergeInfo> groups,
                                                      AestheticCompositionData *data) {
    return rules().calHumanPosition(crop, std::move(groups), data);
}

int32_t AestheticRuleMultiHumanSquare::calHumanHeadCenter(Rect crop, std::vector<MultiHumanMergeInfo> groups) {
    return rules().calHumanHeadCenter(crop, groups);
}

// The group is passed twice, the second time in the anchor's place, so this form has no way to
// align on anything but the group itself.
float AestheticRuleMultiHumanSquare::cropMultiCompleteY(AestheticCompositionData *data, Rect group, Rect &crop,
                                                        float scale) {
    return rules().cropMultiCompleteY(data, group, crop, group, scale);
}

// The groups are passed as non-const and may be changed in place, so values read from them earlier
// may be out of date afterwards.
void AestheticRuleMultiHumanSquare::updateMultiHeadInfos(AestheticCompositionData *data,
                                                         std::vector<MultiHumanMergeInfo> &groups) {
    rules().updateMultiHeadInfos(data, groups);
}
