#include "aesthetic/composition_objects/multi_animal_groups.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "aesthetic/composition/aesthetic_rule_multi_human_square.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/record_log.h"

namespace multi_animal {
namespace {

constexpr float kSquareHeadFactor = 0.75f;
constexpr float kWideHeadFactor = 0.9f;
constexpr float kAreaRatio = 0.35f;
constexpr float kMidShare = 0.1f;

int64_t rightOf(const Rect &r) { return static_cast<int64_t>(r.x) + r.width; }
int64_t bottomOf(const Rect &r) { return static_cast<int64_t>(r.y) + r.height; }
int32_t floored(int64_t value, float scale) { return floorToInt32(static_cast<float>(value) * scale); }

Rect completeCrop(const GroupStyle &style, AestheticCompositionData *data, const Rect &group, const Rect &anchor,
                  float scale) {
    return style.wide ? AestheticRuleMultiHumanWide::cropMultiComplete(data, group, anchor, scale)
                      : AestheticRuleMultiHumanSquare::cropMultiComplete(data, group, anchor, scale);
}

std::string caseLine(const GroupStyle &style, int number) {
    return std::string(style.name) + "::calPetsCrop " + std::to_string(number);
}

}  // namespace

void groupHeads(const GroupStyle &style, std::vector<AnimalInfo> &animals, std::vector<AnimalInfo> &groups) {
    if (!style.wide) {
        AC_LOGI("%{public}s::getCombineHeads animalInfos size %d", style.name, static_cast<int>(animals.size()));
    }
    const std::string error = std::string(style.name) + "::cropWithDefaultBySlidingWindow both do not have bodyRect";
    combineHeads(animals, groups, !style.wide, error.c_str());
}

Rect cropBySlidingWindow(const GroupStyle &style, AestheticCompositionData *data, std::vector<AnimalInfo> &animals,
                         float scale, const std::vector<AnimalMetadata> &records) {
    sortByHeadX(animals);
    std::vector<AnimalInfo> groups;
    groupHeads(style, animals, groups);
    if (style.wide) {
        AC_LOGI("AestheticAnimalCompositionWide combineHeads size: %lu", static_cast<unsigned long>(groups.size()));
    }
    // The anchor: the widest head group that fits the screen (the first of equals).
    Rect anchor{};
    int anchorIndex = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Rect &head = groups[i].headRect;
        if (usable(head) && floored(head.width, scale) < data->deviceInfo.x && head.width > anchor.width) {
            anchor = head;
            anchorIndex = static_cast<int>(i);
        }
    }
    if (style.wide) {
        logRect("AestheticAnimalCompositionWide maxHeadRect:", anchor);
    }
    Rect crop = defaultCentre(data);
    if (anchor.width > 0) {
        crop =
            petsCrop(style, data, records, crop, scale, groups, static_cast<int>(groups.size()), anchor, anchorIndex);
    }
    locate(style, crop, groups, data);
    return crop;
}

Rect petsCrop(const GroupStyle &style, AestheticCompositionData *data, const std::vector<AnimalMetadata> &records,
              Rect &crop, float scale, const std::vector<AnimalInfo> &groups, int count, const Rect &anchor,
              int anchorIndex) {
    AC_LOGI("%{public}s::calPetsCrop scale %f", style.name, scale);
    const Rect heads = headUnion(records, data);
    const Rect bodies = bodyUnionFound(records, data);
    const Rect &seg = data->metadata.segInfo.segRect;
    const Rect all = usable(bodies) ? edgeUnion(seg, bodies) : seg;
    const int64_t screenWidth = data->deviceInfo.x;
    const float factor = style.wide ? kWideHeadFactor : kSquareHeadFactor;
    const Rect &first = groups.front().headRect;
    const Rect &lastHead = groups[static_cast<size_t>(count - 1)].headRect;
    const float areaFirst = static_cast<float>(areaOf(first));
    const float areaLast = static_cast<float>(areaOf(lastHead));
    // In float: a zero-area head gives NaN or 0, neither above the ratio.
    const float areaRatio = std::min(areaFirst, areaLast) / std::max(areaFirst, areaLast);
    const int64_t bodyWidth = floored(bodies.width, scale);
    const int64_t headWidth = truncToInt32(static_cast<float>(heads.width) * scale);
    const float headShare = factor * static_cast<float>(headWidth);
    const AnimalInfo &anchorGroup = groups[static_cast<size_t>(anchorIndex)];
    const int64_t anchorBody = floored(anchorGroup.bodyRect.width, scale);
    const int64_t allWidth = floored(all.width, scale);
    const int64_t spread =
        floorToInt32(static_cast<float>(std::llabs(static_cast<int64_t>(first.x) - lastHead.x)) * scale);
    const bool bodyFits =
        bodyWidth <= screenWidth && (style.wide ? screenWidth < 3 * bodyWidth : 3 * bodyWidth >= screenWidth);
    if (bodyFits && data->anyBodyFound) {
        AC_LOGI("%{public}s", caseLine(style, 1).c_str());
        const Rect head = style.wide && areaOf(anchorGroup.headRect) == 0 ? heads
                          : style.wide                                    ? anchorGroup.headRect
                                                                          : bodies;
        crop = completeCrop(style, data, bodies, head, scale);
    } else if (headShare <= static_cast<float>(screenWidth) && data->anyBodyFound && 3 * headWidth > screenWidth &&
               2 * static_cast<int64_t>(heads.height) >= heads.width) {
        AC_LOGI("%{public}s", caseLine(style, 2).c_str());
        crop = completeCrop(style, data, bodies, heads, scale);
    } else if (count == 1 && anchorBody <= screenWidth && screenWidth < 3 * anchorBody) {
        AC_LOGI("%{public}s", caseLine(style, 3).c_str());
        crop = completeCrop(style, data, anchorGroup.bodyRect, anchorGroup.headRect, scale);
    } else if (allWidth <= screenWidth && screenWidth < 3 * allWidth) {
        AC_LOGI("%{public}s", caseLine(style, 4).c_str());
        crop = completeCrop(style, data, all, all, scale);
    } else if (headShare <= static_cast<float>(screenWidth) && spread < screenWidth && areaRatio > kAreaRatio) {
        // The wide rule logs this case under the square rule's name.
        AC_LOGI("AestheticRuleMultiAnimalSquare::calPetsCrop 5");
        crop = completeCrop(style, data, bodies, heads, scale);
    } else {
        AC_LOGI("%{public}s::calPetsCrop def bothHeadRect.scale(scale).width * b %d data->deviceInfo.x %d", style.name,
                truncToInt32(headShare), data->deviceInfo.x);
        crop = cropByCombinedHeads(data, groups, scale, anchor, style.wide);
    }
    return crop;
}

Rect cropByCombinedHeads(AestheticCompositionData *data, const std::vector<AnimalInfo> &groups, float scale,
                         const Rect &anchor, bool wide) {
    Rect bodies{};
    if (!groups.empty()) {
        int64_t left = groups[0].bodyRect.x;
        int64_t top = groups[0].bodyRect.y;
        int64_t right = rightOf(groups[0].bodyRect);
        int64_t bottom = bottomOf(groups[0].bodyRect);
        for (const AnimalInfo &group : groups) {
            left = std::min<int64_t>(left, group.bodyRect.x);
            top = std::min<int64_t>(top, group.bodyRect.y);
            right = std::max(right, rightOf(group.bodyRect));
            bottom = std::max(bottom, bottomOf(group.bodyRect));
        }
        if (right > left && bottom > top) {
            bodies = Rect{toInt32Checked(static_cast<double>(left)), toInt32Checked(static_cast<double>(top)),
                          toInt32Checked(static_cast<double>(right - left)),
                          toInt32Checked(static_cast<double>(bottom - top))};
        }
    }
    const int64_t width = floored(bodies.width, scale);
    const int64_t screenWidth = data->deviceInfo.x;
    if (width <= screenWidth && screenWidth < 3 * width) {
        return fullWidthPlacement(data->deviceInfo, data->pixelMapInfo, bodies, scale);
    }
    const AestheticExtraData extra = extraOf(data, 0.775);
    if (groups.size() == 2) {
        const bool second = areaOf(groups[1].headRect) > areaOf(groups[0].headRect);
        const AnimalInfo &largest = groups[second ? 1 : 0];
        if (largest.bodyRect.width < 1) {
            return AestheticRuleUtils::getCropRectWithRectCentre(extra, largest.headRect);
        }
        return wide ? AestheticRuleMultiHumanWide::cropMultiComplete(data, largest.bodyRect, largest.headRect, scale)
                    : AestheticRuleMultiHumanSquare::cropMultiComplete(data, largest.bodyRect, largest.headRect, scale);
    }
    return AestheticRuleUtils::getCropRectWithRectCentre(extra, anchor);
}

Rect fullWidthPlacement(const Point &screen, const Point &image, const Rect &subject, float scale) {
    const int64_t height = floored(subject.height, scale);
    const int64_t margin = truncToInt32(static_cast<float>(static_cast<int64_t>(screen.y) - height) * 0.5f);
    const int64_t subjectTop = floored(subject.y, scale);
    const float scaledImageHeight = static_cast<float>(image.y) * scale;
    int64_t top = 0;
    if (subjectTop >= margin) {
        if (floorToInt32(scaledImageHeight - static_cast<float>(height + subjectTop)) < margin) {
            top = floorToInt32(scaledImageHeight - static_cast<float>(screen.y));
        } else {
            top = subjectTop - margin;
        }
    }
    return Rect{0, floorToInt32(static_cast<float>(top) / scale), floorToInt32(static_cast<float>(screen.x) / scale),
                floorToInt32(static_cast<float>(screen.y) / scale)};
}

int32_t headCentre(const Rect &crop, const std::vector<AnimalInfo> &groups) {
    const int32_t cropCentre = toInt32Checked(static_cast<double>(crop.x) + crop.width / 2);
    int64_t left = 0;
    int64_t right = 0;
    bool any = false;
    for (const AnimalInfo &group : groups) {
        const Rect &head = group.headRect;
        const float centre = static_cast<float>(head.x) + 0.5f * static_cast<float>(head.width);
        if (!(centre > static_cast<float>(crop.x) && centre < static_cast<float>(rightOf(crop)))) {
            continue;
        }
        if (head.width <= 0 || head.height <= 0) {
            continue;
        }
        left = any ? std::min<int64_t>(left, head.x) : head.x;
        right = any ? std::max(right, rightOf(head)) : rightOf(head);
        any = true;
    }
    if (!any) {
        return cropCentre;
    }
    return truncToInt32(0.5f * static_cast<float>(right - left) + static_cast<float>(left));
}

void locate(const GroupStyle &style, const Rect &crop, const std::vector<AnimalInfo> &groups,
            AestheticCompositionData *data) {
    if (!style.wide) {
        AC_LOGI("%{public}s::calAnimalPositon", style.name);
    }
    const int64_t c = headCentre(crop, groups);
    const int64_t e = static_cast<int64_t>(crop.x) + crop.width / 2;
    const float share = static_cast<float>(std::llabs(c - e)) / static_cast<float>(crop.width);
    if (c == e || share < kMidShare) {
        data->location = 1;
    } else {
        data->location = c > e ? 2 : 0;
    }
}

Rect bodyUnionFound(const std::vector<AnimalMetadata> &records, AestheticCompositionData *data) {
    bool anyBody = false;
    const Rect bodies = bodyUnion(records, data, anyBody);
    if (anyBody) {
        data->anyBodyFound = true;
    }
    AC_LOGI("RectPoint name: %s, %d, %d, %d, %d", "calBodyRect", bodies.x, bodies.y,
            toInt32Checked(static_cast<double>(rightOf(bodies))),
            toInt32Checked(static_cast<double>(bottomOf(bodies))));
    return bodies;
}

}  // namespace multi_animal
