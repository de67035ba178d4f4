/*
 * Serves the multi-person crop for a wide screen through static members that forward to one shared
 * MultiHumanGroupRules object set up for MultiHumanScreen::Wide. No threshold or placement is
 * worked out at this level: arguments go to the rules' member of the same name, and results come
 * back through data, the reference parameters or the return value. A change of behaviour therefore
 * belongs in MultiHumanGroupRules, and since that class is told the screen kind when built, such a
 * change can reach other kinds of screen too.
 */
#include "aesthetic/composition/aesthetic_rule_multi_human_wide.h"

#include <utility>

#include "aesthetic/composition/multi_human_group_rules.h"

namespace {

// The object is built on the first call and then reused; C++ makes sure that concurrent first
// calls build it once. It is const, so the members below can call just its const methods and
// cannot set it up differently for a later call.
const MultiHumanGroupRules &rules() {
    static const MultiHumanGroupRules instance(MultiHumanScreen::Wide);
    return instance;
}

}  // namespace

// Only the count crosses over: three records become 3 and an empty list becomes 0. The rules get
// no boxes, faces or bones from humans, so whatever they need of them has to be in data already.
void AestheticRuleMultiHumanWide::dealAesthetic(std::vector<HumanMetadata> humans, AestheticCompositionData *data) {
    rules().dealAesthetic(humans.size(), data);
}

void AestheticRuleMultiHumanWide::getHeadMaps(AestheticCompositionData *data, std::vector<HeadMap> &headMaps) {
    rules().getHeadMaps(data, headMaps);
}

void AestheticRuleMultiHumanWide::getHeadMapsWithBones(AestheticCompositionData *data, std::vector<HeadMap> &headMaps) {
    rules().getHeadMapsWithBones(data, headMaps);
}

void AestheticRuleMultiHumanWide::getHumanInfo(AestheticCompositionData *data, std::vector<HumanInfo> &humanInfos) {
    rules().getHumanInfo(data, humanInfos);
}

void AestheticRuleMultiHumanWide::getHumanInfoWithFaces(AestheticCompositionData *data,
                                                        std::vector<HumanInfo> &humanInfos) {
    rules().getHumanInfoWithFaces(data, humanInfos);
}

void AestheticRuleMultiHumanWide::getHumanInfoWithBones(AestheticCompositionData *data,
                                                        std::vector<HumanInfo> &humanInfos) {
    rules().getHumanInfoWithBones(data, humanInfos);
}

void AestheticRuleMultiHumanWide::getHumanInfoWithBodyRect(AestheticCompositionData *data,
                                                           std::vector<HumanInfo> &humanInfos) {
    rules().getHumanInfoWithBodyRect(data, humanInfos);
}

// The match comes back through maxIndex and maxRatio. Neither is given a starting value on this
// side, so a caller should set both before the call.
void AestheticRuleMultiHumanWide::selectMaxIouByFace(const Face &face, const std::vector<HumanInfo> &humanInfos,
                                                     int &maxIndex, float &maxRatio) {
    rules().selectMaxIouByFace(face, humanInfos, maxIndex, maxRatio);
}

void AestheticRuleMultiHumanWide::selectMaxIouByBones(const Bones &bones, const std::vector<HumanInfo> &humanInfos,
                                                      int &maxIndex, float &maxRatio) {
    rules().selectMaxIouByBones(bones, humanInfos, maxIndex, maxRatio);
}

// humanInfos is passed on as a changeable reference beside kept, so do not count on the input list
// having the same content or order afterwards.
void AestheticRuleMultiHumanWide::filterHumanInfos(std::vector<HumanInfo> &humanInfos, AestheticCompositionData *data,
                                                   std::vector<HumanInfo> &kept, HumanInfo &mainPerson) {
    rules().filterHumanInfos(humanInfos, data, kept, mainPerson);
}

// The verdict is the return value, but mainBody is writable as well. When several candidates are
// tested with the same rectangle, the order of the tests can therefore matter.
bool AestheticRuleMultiHumanWide::filterHumanInfosWithRules(const std::vector<HumanInfo> &humanInfos,
                                                            AestheticCompositionData *data, const HumanInfo &mainPerson,
                                                            const HumanInfo &candidate, Rect &mainBody) {
    return rules().filterHumanInfosWithRules(humanInfos, data, mainPerson, candidate, mainBody);
}

void AestheticRuleMultiHumanWide::getMultiHumanMergeInfos(std::vector<HumanInfo> &humanInfos,
                                                          std::vector<MultiHumanMergeInfo> &groups) {
    rules().getMultiHumanMergeInfos(humanInfos, groups);
}

// groups is const on the way through, so its order holds and maxIndex still points at the same
// group after the call.
void AestheticRuleMultiHumanWide::selectMultiHumanMergeInfos(AestheticCompositionData *data,
                                                             const std::vector<MultiHumanMergeInfo> &groups,
                                                             int maxIndex, int &curLeft, int &curRight) {
    rules().selectMultiHumanMergeInfos(data, groups, maxIndex, curLeft, curRight);
}

// curLeft and curRight go on as references and may come back changed; read them again after the
// call instead of keeping earlier copies.
void AestheticRuleMultiHumanWide::cropMultiHuman(AestheticCompositionData *data,
                                                 const std::vector<MultiHumanMergeInfo> &groups,
                                                 const HumanInfo &mainPerson, int &curLeft, int &curRight,
                                                 std::vector<HeadMap> &headMaps) {
    rules().cropMultiHuman(data, groups, mainPerson, curLeft, curRight, headMaps);
}

// group and anchor are both Rect, so the compiler does not notice when they are swapped; keep the
// order the same in the declaration, here and in the forwarded call.
Rect AestheticRuleMultiHumanWide::cropMultiComplete(AestheticCompositionData *data, Rect group, Rect anchor,
                                                    float scale) {
    return rules().cropMultiComplete(data, group, anchor, scale);
}

Rect AestheticRuleMultiHumanWide::cropMultiCompleteEx(AestheticCompositionData *data, Rect group, Rect anchor,
                                                      float scale) {
    return rules().cropMultiCompleteEx(data, group, anchor, scale);
}

// There are two results, the returned float and whatever the rules write into crop, so a caller
// that takes just the return value may miss a change to the rectangle.
float AestheticRuleMultiHumanWide::cropMultiCompleteExY(AestheticCompositionData *data, Rect group, Rect &crop,
                                                        float scale) {
    return rules().cropMultiCompleteExY(data, group, crop, scale);
}

Rect AestheticRuleMultiHumanWide::cropMultiCompleteByHeadMaps(AestheticCompositionData *data,
                                                              std::vector<HeadMap> &headMaps) {
    return rules().cropMultiCompleteByHeadMaps(data, headMaps);
}

// headMaps is already this function's own copy, so it is moved on to spare a second copy of the
// vector. It must not be read after this call.
void AestheticRuleMultiHumanWide::getAllRect(std::vector<HeadMap> headMaps, Rect &allHeadRect, Rect &allFaceRect,
                                             Rect &allFacePointRect) {
    rules().getAllRect(std::move(headMaps), allHeadRect, allFaceRect, allFacePointRect);
}

Rect AestheticRuleMultiHumanWide::cropWithAllHeadRect(AestheticCompositionData *data, Rect area, float scale) {
    return rules().cropWithAllHeadRect(data, area, scale);
}

Rect AestheticRuleMultiHumanWide::cropWithAllFaceRect(AestheticCompositionData *data, Rect area, float scale) {
    return rules().cropWithAllFaceRect(data, area, scale);
}

Rect AestheticRuleMultiHumanWide::cropWithDefaultByHeadMaps(AestheticCompositionData *data,
                                                            std::vector<HeadMap> &headMaps, float scale) {
    return rules().cropWithDefaultByHeadMaps(data, headMaps, scale);
}

Rect AestheticRuleMultiHumanWide::cropWithDefaultBySlidingWindow(AestheticCompositionData *data,
                                                                 std::vector<HeadMap> &headMaps, float scale) {
    return rules().cropWithDefaultBySlidingWindow(data, headMaps, scale);
}

HumanJsMetadata AestheticRuleMultiHumanWide::findAssociationData(AestheticCompositionData *data, Rect area) {
    return rules().findAssociationData(data, area);
}

HumanJsMetadata AestheticRuleMultiHumanWide::findInsideData(AestheticCompositionData *data, Rect area) {
    return rules().findInsideData(data, area);
}

void AestheticRuleMultiHumanWide::getCovertRect(RectPoint &box, HumanJsMetadata metadata) {
    rules().getCovertRect(box, metadata);
}

// As in getAllRect, the private copy of groups is handed over by move, and the caller's vector
// keeps its content.
float AestheticRuleMultiHumanWide::calHumanPosition(Rect crop, std::vector<MultiHumanMergeInfo> groups,
                                                    AestheticCompositionData *data) {
    return rules().calHumanPosition(crop, std::move(groups), data);
}

int32_t AestheticRuleMultiHumanWide::calHumanHeadCenter(Rect crop, std::vector<MultiHumanMergeInfo> groups) {
    return rules().calHumanHeadCenter(crop, groups);
}

// crop stands before anchor in this signature. Group, crop and anchor share one type, so a changed
// order would still compile and place the wrong rectangle.
float AestheticRuleMultiHumanWide::cropMultiCompleteY(AestheticCompositionData *data, Rect group, Rect &crop,
                                                      Rect anchor, float scale) {
    return rules().cropMultiCompleteY(data, group, crop, anchor, scale);
}

// No data pointer is passed, so this step cannot write the composition result; the caller has to
// use the returned rectangle.
Rect AestheticRuleMultiHumanWide::getCombineRectCenter(AestheticExtraData extra, Rect rect) {
    return rules().getCombineRectCenter(extra, rect);
}

void AestheticRuleMultiHumanWide::getCombineFaceRect(const std::vector<HeadMap> &headMaps, Rect &faces) {
    rules().getCombineFaceRect(headMaps, faces);
}
