/*
 * Reduces a group photo to one rectangle, centres a small-square crop on it and records on which
 * side of that crop the people lie. The person and group steps are borrowed from the square rule
 * and run in a fixed order: people are collected, sorted by weight, filtered and merged, and then
 * a run of groups is selected around the heaviest one. The heads of that run, widened by the
 * skeletons that meet them, form the rectangle. The request record carries the input and receives
 * the result, and its detection lists are reordered on the way.
 */
#include "aesthetic/composition/aesthetic_rule_multi_human_small_square.h"

#include <algorithm>

#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_square.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/composition/multi_human_people.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_small_square.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_square.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

// A share of the crop's width, compared strictly, so an offset of exactly a tenth already counts
// as a side.
constexpr float kCentredShare = 0.1f;

// The heads of the chosen groups grown by the skeletons that meet them.
Rect chosenPeopleRect(AestheticCompositionData *data, const std::vector<MultiHumanMergeInfo> &groups, int curLeft,
                      int curRight) {
    RectUnion heads;
    // Both ends are limited to the list, so an out-of-range index shortens the run instead of
    // reading past it.
    for (int i = std::max(curLeft, 0); i <= curRight && i < static_cast<int>(groups.size()); ++i) {
        if (isValidRect(groups[static_cast<size_t>(i)].headRect)) {
            heads.include(groups[static_cast<size_t>(i)].headRect);
        }
    }
    const Rect headRect = heads.toRect();
    // Without a usable head there is nothing to match skeletons against; the invalid rectangle
    // goes back and tells the caller to use the default centre.
    if (!isValidRect(headRect)) {
        return headRect;
    }
    RectUnion people = heads;
    // The lookup uses the heads alone, not the growing union, so one added skeleton cannot pull in
    // further ones. The loop binds to a member of the returned record, which keeps that temporary
    // alive until the loop ends.
    for (const Bones &bones : AestheticRuleMultiHumanSquare::findAssociationData(data, headRect).bones) {
        people.include(bones.rect);
    }
    return people.toRect();
}

// 1 when the people's centre is within a tenth of the crop width of the crop's centre, else the side.
int32_t locationOf(const Rect &people, const Rect &crop) {
    // The sum is made in 64 bits so that a large x plus half the width cannot overflow.
    const int64_t peopleCentre = people.x + static_cast<int64_t>(people.width / 2);
    const int64_t cropCentre = crop.x + static_cast<int64_t>(crop.width / 2);
    if (peopleCentre == cropCentre) {
        return 1;
    }
    const bool left = peopleCentre < cropCentre;
    // With a crop 1000 wide centred at 700, people centred at 620 give 0.08 and location 1, while
    // people centred at 600 give 0.1 and location 0.
    const float ratio = static_cast<float>(left ? cropCentre - peopleCentre : peopleCentre - cropCentre) /
                        static_cast<float>(crop.width);
    return ratio < kCentredShare ? 1 : (left ? 0 : 2);
}

}  // namespace

void AestheticRuleMultiHumanSmallSquare::dealAesthetic(std::vector<HumanMetadata> humans,
                                                       AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleMultiHumanSmallSquare dealAesthetic, size: %{public}lu",
            static_cast<unsigned long>(humans.size()));
    sortHumanDetectionsByArea(data->metadata.humanMetadata);
    std::vector<HeadMap> headMaps;
    AestheticRuleMultiHumanSquare::getHeadMaps(data, headMaps);
    std::vector<HumanInfo> people;
    AestheticRuleMultiHumanSquare::getHumanInfo(data, people);
    // Puts the heaviest person first for the filter below; being stable, it leaves people of equal
    // weight in the order they were collected.
    std::stable_sort(people.begin(), people.end(),
                     [](const HumanInfo &a, const HumanInfo &b) { return a.weight > b.weight; });
    AestheticRuleMultiHumanSquare::getHeadMapsWithBones(data, headMaps);
    AC_LOGI("AestheticRuleMultiHumanSmallSquare headMaps size: %lu, humanInfos size: %lu",
            static_cast<unsigned long>(headMaps.size()), static_cast<unsigned long>(people.size()));
    if (people.empty()) {
        if (data->metadata.segInfo.status == 0) {
            AestheticSceneCompositionSquare().dealAesthetic(data);
        }
        return;
    }
    std::vector<HumanInfo> kept;
    HumanInfo mainPerson;
    AestheticRuleMultiHumanSquare::filterHumanInfos(people, data, kept, mainPerson);
    std::vector<MultiHumanMergeInfo> groups;
    AestheticRuleMultiHumanSquare::getMultiHumanMergeInfos(kept, groups);
    const int maxIndex = static_cast<int>(heaviestIndex(groups));
    // The run starts as the heaviest group alone, and the selection gets both ends by reference to
    // move them.
    int curLeft = maxIndex;
    int curRight = maxIndex;
    AestheticRuleMultiHumanSquare::selectMultiHumanMergeInfos(data, groups, maxIndex, curLeft, curRight);
    AC_LOGI("AestheticRuleMultiHumanSmallSquare maxIndex %d, curLeft: %d curRight: %d", maxIndex, curLeft, curRight);

    const AestheticExtraData bundle = multiHumanCentringBundle(data);
    const Rect chosen = chosenPeopleRect(data, groups, curLeft, curRight);
    logRect("AestheticRuleMultiHumanSmallSquare peopleRect", chosen);
    if (!isValidRect(chosen)) {
        AC_LOGE("AestheticRuleMultiHumanSmallSquare no head to centre on, DefaultCentre");
        data->compositionResult.cropRect = AestheticRuleUtils::getCompositionResultWithDefaultCentre(bundle);
        data->location = 1;
        return;
    }
    const Rect crop = AestheticRuleMultiAnimalSmallSquare().getCropRectWithRectCentre(bundle, chosen);
    data->compositionResult.cropRect = crop;
    // Needs the finished crop, since the side is measured from the crop's centre and not from the
    // photo's.
    data->location = locationOf(chosen, crop);
    AC_LOGI("AestheticRuleMultiHumanSmallSquare location %d", data->location);
}
