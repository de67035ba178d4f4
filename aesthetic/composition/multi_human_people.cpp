/*
 * Chooses who belongs with the main person and merges the chosen into groups. filterHumanInfos
 * takes the heaviest person as main and tests the others against them with
 * filterHumanInfosWithRules, which uses bodyLevelOf to compare how much of each body shows.
 * getMultiHumanMergeInfos then joins people whose face-point spans meet. Both list functions sort
 * their input by head x in place.
 */
#include "aesthetic/composition/multi_human_people.h"

#include <algorithm>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/interface/aesthetic_log.h"

// Entries are matched to the fields by position, and those after the first serve as format
// strings, so their order and % arguments must agree with the AC_LOGI calls below.
const PeopleSelectionLogs kThinSelectionLogs{
    "AestheticRuleMultiHumanThin filterHumanInfos start",
    "AestheticRuleMultiHuman  maxIndex %d, maxWeight: %f",
    "AestheticRuleMultiHumanThin dealAesthetic, filterHumanInfos size s: %lu",
    "AestheticRuleMultiHuman filterHumanInfosWithRules: ratio,%f",
    "AestheticRuleMultiHuman filter rules: %d,%d,%d,%d",
    "AestheticRuleMultiHumanThin getMultiHumanMergeInfos, multiHeadInfos size: %lu",
};
const PeopleSelectionLogs kSquareSelectionLogs{
    "AestheticRuleMultiHumanSquare  filterHumanInfos start",
    "AestheticRuleMultiHumanSquare  maxIndex %d, maxWeight: %f",
    "AestheticRuleMultiHumanSquare filterHumanInfos, filterHumanInfos size s: %lu",
    "AestheticRuleMultiHumanSquare filterHumanInfosWithRules: ratio,%f",
    "AestheticRuleMultiHumanSquare filter rules: %d,%d,%d,%d",
    "AestheticRuleMultiHumanSquare getMultiHumanMergeInfos, multiHeadInfos size: %lu",
};
const PeopleSelectionLogs kWideSelectionLogs{
    "AestheticRuleMultiHumanWide  filterHumanInfos start",
    "AestheticRuleMultiHumanWide  maxIndex %d, maxWeight: %f",
    "AestheticRuleMultiHumanWide filterHumanInfos, filterHumanInfos size s: %lu",
    "AestheticRuleMultiHumanWide filterHumanInfosWithRules: ratio,%f",
    "AestheticRuleMultiHumanWide filter rules: %d,%d,%d,%d",
    "AestheticRuleMultiHumanWide getMultiHumanMergeInfos, multiHeadInfos size: %lu",
};

namespace {

constexpr double kPresentScore = 0.5;
constexpr size_t kLeftAnkle = 15;
constexpr size_t kRightAnkle = 16;
constexpr size_t kLeftHip = 11;
constexpr size_t kRightHip = 12;
constexpr size_t kLeftEye = 1;
constexpr size_t kRightEye = 2;
constexpr float kShorterLevelFactor = 0.6666667f;
constexpr float kLyingHeadRatio = 2.5f;
constexpr float kNeighbourWeight = 2.0f;
constexpr size_t kCrowd = 3;

bool present(const Bones &bones, size_t index) { return bones.points[index].score > kPresentScore; }

void sortByHeadX(std::vector<HumanInfo> &people) {
    std::stable_sort(people.begin(), people.end(),
                     [](const HumanInfo &a, const HumanInfo &b) { return a.headRect.x < b.headRect.x; });
}

}  // namespace

// Ranks how much of the body shows, lower meaning more: 0 for ankles or room for legs, 1 for hips
// near the photo's bottom, 2 for eyes, 3 for none of these or no full skeleton.
int32_t bodyLevelOf(const HumanInfo &person, const Point &image) {
    const Bones &bones = person.bones;
    if (!person.hasBones || bones.points.size() < kSkeletonPointCount) {
        return 3;
    }
    if (present(bones, kLeftAnkle) || present(bones, kRightAnkle)) {
        return 0;
    }
    if (present(bones, kLeftHip) || present(bones, kRightHip)) {
        // The lower hip counts. With a bone box 800 high in a photo 3000 high, a hip at 2700
        // leaves 300, within half the box, and gives 1; a hip at 2500 leaves 500 and gives 0.
        const int64_t hipY = std::max(bones.points[kLeftHip].y, bones.points[kRightHip].y);
        const float halfHeight = static_cast<float>(bones.rect.height) * 0.5f;
        return halfHeight >= static_cast<float>(image.y - hipY) ? 1 : 0;
    }
    if (present(bones, kLeftEye) || present(bones, kRightEye)) {
        return 2;
    }
    return 3;
}

void filterHumanInfos(const PeopleSelectionLogs &logs, std::vector<HumanInfo> &people,
                      const AestheticCompositionData *data, std::vector<HumanInfo> &kept, HumanInfo &main) {
    AC_LOGI("%{public}s", logs.filterStart);
    kept.clear();
    if (people.empty()) {
        return;
    }
    sortByHeadX(people);
    const size_t mainIndex = heaviestIndex(people);
    main = people[mainIndex];
    AC_LOGI(logs.mainPerson, static_cast<int>(mainIndex), static_cast<double>(main.weight));
    kept.push_back(main);
    const Rect mainBody = main.bodyRect;
    const int64_t count = static_cast<int64_t>(people.size());
    const int64_t m = static_cast<int64_t>(mainIndex);
    // Walks outward from the main person, left before right at each distance: with five people and
    // main at 1 the order is 0, 2, 3, 4. Signed indices let m - k drop below 0 and be skipped.
    for (int64_t k = 1; m - k >= 0 || m + k < count; ++k) {
        for (const int64_t index : {m - k, m + k}) {
            if (index < 0 || index >= count) {
                continue;
            }
            const HumanInfo &candidate = people[static_cast<size_t>(index)];
            if (filterHumanInfosWithRules(logs, people, data, main, candidate, mainBody)) {
                kept.push_back(candidate);
            }
        }
    }
    AC_LOGI(logs.filterSize, static_cast<unsigned long>(kept.size()));
}

bool filterHumanInfosWithRules(const PeopleSelectionLogs &logs, const std::vector<HumanInfo> &people,
                               const AestheticCompositionData *data, const HumanInfo &main, const HumanInfo &candidate,
                               const Rect &mainBody) {
    const Point &image = data->pixelMapInfo;
    // A candidate who shows more body than the main person has to match their full height, others
    // about two thirds of it: 900 or 600 against a main body of 900. This matters just for a
    // candidate without a face whose body does not meet the main one.
    const float factor = bodyLevelOf(candidate, image) < bodyLevelOf(main, image) ? 1.0f : kShorterLevelFactor;
    AC_LOGI(logs.ruleRatio, static_cast<double>(factor));
    const bool beside =
        candidate.hasFace || spansMeet(candidate.bodyRect, mainBody) ||
        factor * static_cast<float>(main.bodyRect.height) <= static_cast<float>(candidate.bodyRect.height);
    // Either test is enough: more than a third of the main head's area, or more than a sixth of
    // the main face-point area.
    const bool largeEnough = 3 * rectArea(candidate.headRect) > rectArea(main.headRect) ||
                             6 * rectArea(candidate.getFacePointRect()) > rectArea(main.getFacePointRect());
    // A head of height 0 gives infinity or NaN here, and neither passes.
    const bool upright =
        static_cast<float>(candidate.headRect.width) / static_cast<float>(candidate.headRect.height) < kLyingHeadRatio;
    // people is the unfiltered list, so with two people in it the weight does not matter.
    const bool heavyEnough = candidate.weight >= kNeighbourWeight || people.size() < kCrowd;
    AC_LOGI(logs.rules, static_cast<int>(beside), static_cast<int>(largeEnough), static_cast<int>(heavyEnough),
            static_cast<int>(upright));
    return beside && largeEnough && upright && heavyEnough;
}

void getMultiHumanMergeInfos(const PeopleSelectionLogs &logs, std::vector<HumanInfo> &people,
                             std::vector<MultiHumanMergeInfo> &groups) {
    sortByHeadX(people);
    for (const HumanInfo &person : people) {
        // Sorting lets each person be checked against the last group alone. The group's union is
        // what counts, so A meeting B and B meeting C puts all three together even if A and C do
        // not meet.
        if (!groups.empty() && spansMeet(person.getFacePointRect(), groups.back().facePointRect)) {
            groups.back().combineWithHumanInfo(person);
        } else {
            groups.emplace_back(person);
        }
    }
    AC_LOGI(logs.groups, static_cast<unsigned long>(groups.size()));
}
