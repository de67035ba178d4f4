/*
 * Turns a list of animal heads into a crop that favours the large ones. In dealAesthetic the list
 * is built, selectHeads sorts it by head x and picks an index range, the crop is placed on that
 * range, and fixCropRectForMultiAnimal pulls its sides off the neighbouring heads. The indices are
 * positions in the sorted list, so nothing may reorder it between these steps. A separate road,
 * cropWithDefaultBySlidingWindow, merges heads into groups and widens a window around the largest
 * group. The methods on AnimalMetadata records hand their work to the shared multi_animal steps.
 */
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kFitShare = 0.9f;
constexpr float kWidthShare = 0.8333333f;
constexpr float kTopClockShare = 0.29166666f;
constexpr float kTopShare = 0.16666667f;
constexpr float kSliverShare = 0.16666667f;

// Added in 64 bits, so that a rectangle near the int32_t limit does not overflow.
int64_t rightOf(const Rect &r) { return static_cast<int64_t>(r.x) + r.width; }

}  // namespace

void AestheticRuleMultiAnimal::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleMultiAnimal dealAesthetic");
    std::vector<AnimalInfo> animals;
    dealAnimalInfos(data, animals);
    if (animals.empty()) {
        if (data->metadata.segInfo.status == 0) {
            AC_LOGI("AestheticRuleMultiAnimal dealAesthetic no head: the scene composition");
            AestheticSceneComposition().dealAesthetic(data);
        } else {
            AC_LOGI("AestheticRuleMultiAnimal dealAesthetic no head: crop kept");
        }
        return;
    }
    int left = 0;
    int right = 0;
    int max = 0;
    selectHeads(data, animals, left, right, max);
    // A range of one head marks the request as single; a wider range leaves the flag as it came
    // in.
    if (left == right) {
        data->isSingle = true;
    }
    const int last = static_cast<int>(animals.size()) - 1;
    // The list is not empty here, so last is at least 0, and after both corrections 0 <= left <=
    // right <= last holds for the subscripts below.
    if (right < 0 || right > last) {
        right = last;
    }
    left = std::min(std::max(left, 0), right);

    Rect heads{};
    // Starting from the left head gives an animal without a body a rectangle to frame.
    Rect complete = animals[static_cast<size_t>(left)].headRect;
    // The range is taken whole: a head lying between two kept ones is joined in even if
    // selectHeads passed over it.
    for (int i = left; i <= right; ++i) {
        const AnimalInfo &animal = animals[static_cast<size_t>(i)];
        heads = multi_animal::joined(heads, animal.headRect);
        if (animal.hasBody) {
            complete = multi_animal::joined(complete, animal.bodyRect);
        }
    }
    if (left == right) {
        const Rect dof = AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof(
            multi_animal::extraOf(data, data->heightRatio), complete);
        // The crop around head and body is accepted only if it still holds the head; otherwise the
        // single animal is treated like a group and centred by its head.
        if (multi_animal::usable(dof) && multi_animal::holds(dof, heads)) {
            AC_LOGI("AestheticRuleMultiAnimal dealAesthetic one animal: depth-of-field crop");
            data->compositionResult.cropRect = dof;
            fixCropRectForMultiAnimal(data, animals, left, right);
            return;
        }
    }
    AC_LOGI("AestheticRuleMultiAnimal dealAesthetic heads centred");
    data->compositionResult.cropRect = AestheticRuleUtils::getCropRectWithRectCentreWithScale(
        multi_animal::extraOf(data, 0.775), heads, kWidthShare, kTopClockShare, kTopShare);
    fixCropRectForMultiAnimal(data, animals, left, right);
}

void AestheticRuleMultiAnimal::dealAnimalInfos(AestheticCompositionData *data, std::vector<AnimalInfo> &animals) {
    multi_animal::animalInfos(data, animals, nullptr);
}

// Tries the heads from largest to smallest and keeps each one whose union with those already kept
// still fits the screen. The outermost kept indices become the range.
void AestheticRuleMultiAnimal::selectHeads(AestheticCompositionData *data, std::vector<AnimalInfo> &animals, int &left,
                                           int &right, int &max) {
    // Must come before the indices are stored: they then run from left to right, and the smallest
    // and largest kept ones are the ends of the range.
    multi_animal::sortByHeadX(animals);
    std::vector<std::pair<int, AnimalInfo>> bySize;
    for (size_t i = 0; i < animals.size(); ++i) {
        bySize.emplace_back(static_cast<int>(i), animals[i]);
    }
    // Stable, so among heads of equal area the leftmost is tried first and becomes max.
    std::stable_sort(bySize.begin(), bySize.end(), [](const auto &a, const auto &b) {
        return multi_animal::areaOf(a.second.headRect) > multi_animal::areaOf(b.second.headRect);
    });
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    std::vector<int> selected;
    Rect kept{};
    for (const auto &[index, animal] : bySize) {
        // An unusable head rectangle leaves the union as it was and is judged by the width already
        // kept.
        const Rect candidate =
            multi_animal::usable(animal.headRect) ? multi_animal::joined(kept, animal.headRect) : kept;
        const int32_t width =
            multi_animal::usable(candidate) ? floorToInt32(s * static_cast<float>(candidate.width)) : 0;
        // In float: an empty union (width 0) gives an unbounded ratio, which fits.
        const float r = static_cast<float>(data->deviceInfo.x) / static_cast<float>(width);
        // The union may be slightly wider than the screen: on 1000 pixels a width of 1111 gives
        // about 0.9001 and is kept, 1112 gives about 0.8993 and is not. A rejected head does not
        // end the loop, as a smaller one may still fit.
        if (r < kFitShare) {
            AC_LOGI("AestheticRuleMultiAnimal selectHeads head %{public}d cut", index);
            continue;
        }
        selected.push_back(index);
        kept = candidate;
    }
    // When no head passes, the largest is kept alone, so a list with animals still yields a head
    // to crop on.
    if (selected.empty() && !bySize.empty()) {
        selected.push_back(bySize.front().first);
    }
    std::sort(selected.begin(), selected.end());
    left = selected.empty() ? 0 : selected.front();
    right = selected.empty() ? 0 : selected.back();
    max = bySize.empty() ? 0 : bySize.front().first;
    AC_LOGI("AestheticRuleMultiAnimal selectHeads left %{public}d right %{public}d max %{public}d", left, right, max);
}

void AestheticRuleMultiAnimal::fixCropRectForMultiAnimal(AestheticCompositionData *data,
                                                         std::vector<AnimalInfo> &animals, int &left, int &right) {
    if (animals.empty()) {
        return;
    }
    const int last = static_cast<int>(animals.size()) - 1;
    const int64_t imageWidth = data->pixelMapInfo.x;
    int64_t targetLeft = 0;
    if (left > 0 && left <= last) {
        const Rect &kept = animals[static_cast<size_t>(left)].headRect;
        // The limit is the neighbour's right edge, but never inside the kept head. With the kept
        // head at 500, a neighbour ending at 450 gives 450, and one overlapping it up to 560 gives
        // 500.
        targetLeft = std::min<int64_t>(kept.x, rightOf(animals[static_cast<size_t>(left - 1)].headRect));
    }
    int64_t targetRight = imageWidth;
    if (right >= 0 && right < last) {
        const Rect &kept = animals[static_cast<size_t>(right)].headRect;
        // The same on the right: the next head's left edge, or the kept head's right edge if the
        // two overlap. Without a next head the limit is the photo's width.
        targetRight = std::max<int64_t>(rightOf(kept), animals[static_cast<size_t>(right + 1)].headRect.x);
    }
    Rect &crop = data->compositionResult.cropRect;
    if (crop.x >= targetLeft && rightOf(crop) <= targetRight) {
        return;
    }
    AC_LOGE("AestheticRuleMultiAnimal crop head & begin fix it");
    // The changes are made on a copy, so giving up below leaves the crop as it was.
    Rect fixed = crop;
    if (fixed.x < targetLeft && targetLeft > 0) {
        fixed.x = toInt32Checked(static_cast<double>(targetLeft));
    }
    // Tested after the left side has moved, because that move keeps the width and can push the
    // right side over its limit.
    if (targetRight - fixed.x < fixed.width) {
        const int64_t edge = targetRight <= imageWidth ? targetRight : imageWidth;
        fixed.width = toInt32Checked(static_cast<double>(edge - fixed.x));
    }
    // This return also keeps a crop without width away from the division below.
    if (fixed.width < 1) {
        AC_LOGE("AestheticRuleMultiAnimal crop fix leaves no width: crop kept");
        return;
    }
    if (fixed.width != crop.width) {
        // The height shrinks with the width to keep the proportions, and half the loss is added to
        // y to keep the vertical centre. With limits 400 and 1200, a crop at x 300 of 1000 by 2000
        // becomes x 400, 800 by 1600, and y grows by 200.
        fixed.height = truncToInt32(static_cast<float>(fixed.width) / static_cast<float>(crop.width) *
                                    static_cast<float>(crop.height));
        const int64_t change = std::llabs(static_cast<int64_t>(crop.height) - fixed.height);
        fixed.y = toInt32Checked(static_cast<double>(static_cast<int64_t>(crop.y) + (change >> 1)));
    }
    crop = fixed;
}

void AestheticRuleMultiAnimal::getCombineHeads(std::vector<AnimalInfo> &animals, std::vector<AnimalInfo> &groups) {
    multi_animal::combineHeads(animals, groups, false,
                               "AestheticRuleMultiAnimal::getCombineHeads both do not have bodyRect");
}

// Starts with the group at index and takes in neighbours, the nearer side first, until one no
// longer fits. An index outside the list gives an empty rectangle, which
// cropWithDefaultBySlidingWindow answers with its fallback.
Rect AestheticRuleMultiAnimal::getFitCombineHeadRectBySlidingWidow(std::vector<AnimalInfo> groups, float scale,
                                                                   int width, int &index) {
    const int n = static_cast<int>(groups.size());
    if (index < 0 || index >= n) {
        return Rect{};
    }
    // Kept apart from the growing window, because the gaps that decide which side is nearer are
    // measured from this head throughout.
    const Rect anchor = groups[static_cast<size_t>(index)].headRect;
    Rect window = anchor;
    int leftCursor = index - 1;
    int rightCursor = index + 1;
    auto fits = [&](const Rect &r) { return multi_animal::scaledInt(r.width, scale) < width; };
    auto withWindow = [&](const Rect &r) { return multi_animal::joined(window, r); };
    // One screen in photo pixels: 1000 screen pixels at scale 0.5 are 2000. The scale must not be
    // zero.
    const int32_t screenWide = floorToInt32(static_cast<float>(width) / scale);
    // Right side: the whole head, else a sliver of it with a window of one screen from its left edge.
    auto tryRight = [&](bool &grown) -> Rect {
        const Rect &head = groups[static_cast<size_t>(rightCursor)].headRect;
        const Rect whole = withWindow(head);
        if (fits(whole)) {
            window = whole;
            ++rightCursor;
            grown = true;
            return window;
        }
        const Rect sliver =
            withWindow(Rect{head.x, head.y, floorToInt32(kSliverShare * static_cast<float>(head.width)), head.height});
        if (fits(sliver)) {
            return Rect{sliver.x, sliver.y, screenWide, sliver.height};
        }
        // With grown still false, the returned rectangle is final and the loop hands it on.
        return window;
    };
    while (leftCursor >= 0 || rightCursor < n) {
        // A side with no groups left gets a huge gap, so the other side is chosen.
        const int64_t big = std::numeric_limits<int32_t>::max();
        const int64_t leftGap =
            leftCursor >= 0 ? anchor.x - rightOf(groups[static_cast<size_t>(leftCursor)].headRect) : big;
        const int64_t rightGap =
            rightCursor < n ? groups[static_cast<size_t>(rightCursor)].headRect.x - rightOf(anchor) : big;
        bool grown = false;
        // Equal gaps go to the left side first.
        if (rightGap < leftGap || leftCursor < 0) {
            const Rect result = tryRight(grown);
            if (!grown) {
                return result;
            }
            continue;
        }
        const Rect &head = groups[static_cast<size_t>(leftCursor)].headRect;
        const Rect whole = withWindow(head);
        if (fits(whole)) {
            window = whole;
            --leftCursor;
            continue;
        }
        const int32_t sliverWidth = floorToInt32(kSliverShare * static_cast<float>(head.width));
        // The strip is the sixth of the head nearest the window: a head at 100, 600 wide, gives
        // 600 to 700.
        const int32_t sliverX =
            toInt32Checked(static_cast<double>(head.x) + floorToInt32(kWidthShare * static_cast<float>(head.width)));
        const Rect sliver = withWindow(Rect{sliverX, head.y, sliverWidth, head.height});
        if (fits(sliver)) {
            // One screen wide, ending at the window's right edge, so the spare width lies on the
            // left, over the cut head.
            return Rect{toInt32Checked(static_cast<double>(rightOf(sliver) - screenWide)), sliver.y, screenWide,
                        sliver.height};
        }
        // The right side gets a turn after a failed left only when both are equally near. If the
        // left was nearer, the search ends, even if a farther right head would fit.
        if (leftGap == rightGap && rightCursor < n) {
            const Rect result = tryRight(grown);
            if (!grown) {
                return result;
            }
            continue;
        }
        return window;
    }
    return window;
}

Rect AestheticRuleMultiAnimal::cropWithDefaultBySlidingWindow(AestheticCompositionData *data,
                                                              std::vector<AnimalInfo> &animals, float scale) {
    const Rect fallback = multi_animal::defaultCentre(data);
    // Reorders the caller's list in place; the grouping relies on heads sorted by x.
    multi_animal::sortByHeadX(animals);
    std::vector<AnimalInfo> groups;
    getCombineHeads(animals, groups);
    if (groups.empty()) {
        return fallback;
    }
    int k = 0;
    for (size_t i = 1; i < groups.size(); ++i) {
        // Strict comparison, so the leftmost of equally large groups is the one grown.
        if (multi_animal::areaOf(groups[i].headRect) > multi_animal::areaOf(groups[static_cast<size_t>(k)].headRect)) {
            k = static_cast<int>(i);
        }
    }
    const Rect window = getFitCombineHeadRectBySlidingWidow(groups, scale, data->deviceInfo.x, k);
    if (window.width <= 0) {
        return fallback;
    }
    const AnimalInfo &group = groups[static_cast<size_t>(k)];
    const int64_t bodyWidth = floorToInt32(static_cast<float>(group.bodyRect.width) * scale);
    const int64_t bodyHeight = floorToInt32(static_cast<float>(group.bodyRect.height) * scale);
    // The crop is centred on the head window if the body is wider than the screen or takes at most
    // a third of its height; otherwise the whole body is framed. On a screen 2100 high, a scaled
    // body of 700 goes by the heads and one of 701 by the body.
    if (data->deviceInfo.x < bodyWidth || data->deviceInfo.y >= 3 * bodyHeight) {
        return AestheticRuleUtils::getCropRectWithRectCentre(multi_animal::extraOf(data, 0.775), window);
    }
    return AestheticRuleMultiHuman::cropMultiComplete(data->deviceInfo, data->pixelMapInfo, group.bodyRect,
                                                      group.headRect, scale);
}

void AestheticRuleMultiAnimal::dealAestheticRule(std::vector<AnimalMetadata> animals, AestheticCompositionData *data) {
    multi_animal::dealByRecords(animals, data, calHeadRect(animals, data), calBodyRect(animals, data));
}

Rect AestheticRuleMultiAnimal::calHeadRect(std::vector<AnimalMetadata> animals, AestheticCompositionData *data) {
    return multi_animal::headUnion(animals, data);
}

Rect AestheticRuleMultiAnimal::calBodyRect(std::vector<AnimalMetadata> animals, AestheticCompositionData *data) {
    bool anyBody = false;
    return multi_animal::bodyUnion(animals, data, anyBody);
}

void AestheticRuleMultiAnimal::dealAestheticWithoutHead(Rect rect, std::vector<AnimalMetadata> animals,
                                                        AestheticCompositionData *data) {
    multi_animal::dealWithoutHead(rect, animals, data);
}

void AestheticRuleMultiAnimal::dealAestheticWithHead(Rect rect, AestheticCompositionData *data) {
    multi_animal::dealWithHead(rect, data);
}
