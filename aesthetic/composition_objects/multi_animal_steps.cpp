#include "aesthetic/composition_objects/multi_animal_steps.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace multi_animal {
namespace {

constexpr float kBodyShare = 0.8f;
constexpr float kWithHeadTopShare = 0.16666667f;
constexpr double kDefaultWeight = 0.775;
constexpr BalanceStatus kNoBalance{false, 0.0f, 0.0f};

int64_t rightOf(const Rect &r) { return static_cast<int64_t>(r.x) + r.width; }
int64_t bottomOf(const Rect &r) { return static_cast<int64_t>(r.y) + r.height; }

Rect fromEdges(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return Rect{toInt32Checked(static_cast<double>(left)), toInt32Checked(static_cast<double>(top)),
                toInt32Checked(static_cast<double>(right - left)), toInt32Checked(static_cast<double>(bottom - top))};
}

int64_t intersectionArea(const Rect &a, const Rect &b) {
    const int64_t w = std::min(rightOf(a), rightOf(b)) - std::max<int64_t>(a.x, b.x);
    const int64_t h = std::min(bottomOf(a), bottomOf(b)) - std::max<int64_t>(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

std::vector<Rect> joinedLists(const std::vector<Rect> &first, const std::vector<Rect> &second) {
    std::vector<Rect> all = first;
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

// Corner-form accumulation from (image size, 0); zero unless the far corner passes the near one.
struct CornerBox {
    int64_t left;
    int64_t top;
    int64_t right = 0;
    int64_t bottom = 0;
    explicit CornerBox(const Point &image) : left(image.x), top(image.y) {}
    void add(const Rect &r) {
        left = std::min<int64_t>(left, r.x);
        top = std::min<int64_t>(top, r.y);
        right = std::max(right, rightOf(r));
        bottom = std::max(bottom, bottomOf(r));
    }
    Rect rect() const { return right > left && bottom > top ? fromEdges(left, top, right, bottom) : Rect{}; }
};

}  // namespace

int64_t areaOf(const Rect &rect) { return static_cast<int64_t>(rect.width) * rect.height; }

bool usable(const Rect &rect) { return rect.width >= 1 && rect.height >= 1; }

Rect joined(const Rect &acc, const Rect &rect) { return usable(acc) ? edgeUnion(acc, rect) : rect; }

Rect edgeUnion(const Rect &a, const Rect &b) {
    return fromEdges(std::min<int64_t>(a.x, b.x), std::min<int64_t>(a.y, b.y), std::max(rightOf(a), rightOf(b)),
                     std::max(bottomOf(a), bottomOf(b)));
}

bool holds(const Rect &rect, const Rect &inner) {
    return rect.x <= inner.x && rect.y <= inner.y && rightOf(rect) >= rightOf(inner) &&
           bottomOf(rect) >= bottomOf(inner);
}

int32_t scaledInt(int64_t value, float scale) { return truncToInt32(static_cast<float>(value) * scale); }

void animalInfos(const AestheticCompositionData *data, std::vector<AnimalInfo> &animals, const char *logName) {
    const AnimalJsMetadata &meta = data->metadata.animalMetadata;
    std::vector<Rect> bodies = joinedLists(meta.catRects, meta.dogRects);
    std::vector<Rect> heads = joinedLists(meta.catHeadRects, meta.dogHeadRects);
    if (logName != nullptr) {
        AC_LOGI("%{public}s::dealAnimalInfos before filter bodyRects size %d, headRects size %d", logName,
                static_cast<int>(bodies.size()), static_cast<int>(heads.size()));
    }
    bodies = AestheticRuleUtils::filterHeadBoxes(bodies);
    heads = AestheticRuleUtils::filterHeadBoxes(heads);
    if (logName != nullptr) {
        AC_LOGI("%{public}s::dealAnimalInfos after filter bodyRects size %d, headRects size %d", logName,
                static_cast<int>(bodies.size()), static_cast<int>(heads.size()));
    }
    for (const Rect &head : heads) {
        if (heads.size() >= 3 && areaOf(head) <= areaOf(heads[0]) / 4) {
            continue;
        }
        AnimalInfo animal;
        animal.headRect = head;
        animals.push_back(animal);
    }
    for (const Rect &body : bodies) {
        for (AnimalInfo &animal : animals) {
            const int64_t headArea = areaOf(animal.headRect);
            if (headArea < 1) {
                continue;
            }
            const float share =
                static_cast<float>(intersectionArea(animal.headRect, body)) / static_cast<float>(headArea);
            if (share > kBodyShare) {
                animal.bodyRect = body;
                animal.hasBody = true;
                break;
            }
        }
    }
}

void sortByHeadX(std::vector<AnimalInfo> &animals) {
    std::stable_sort(animals.begin(), animals.end(),
                     [](const AnimalInfo &a, const AnimalInfo &b) { return a.headRect.x < b.headRect.x; });
}

void combineHeads(const std::vector<AnimalInfo> &animals, std::vector<AnimalInfo> &groups, bool containmentOnly,
                  const char *errorText) {
    if (animals.empty()) {
        return;
    }
    groups.push_back(animals[0]);
    for (const AnimalInfo &animal : animals) {
        AnimalInfo &group = groups.back();
        const Rect &g = group.headRect;
        const Rect &a = animal.headRect;
        const bool joins = containmentOnly
                               ? (g.x <= a.x && rightOf(a) <= rightOf(g)) || (a.x <= g.x && rightOf(g) <= rightOf(a))
                               : a.x <= rightOf(g) && g.x <= rightOf(a);
        if (!joins) {
            groups.push_back(animal);
            continue;
        }
        group.headRect = g.width > 0 && g.height > 0 ? edgeUnion(g, a) : a;
        if (animal.hasBody && group.hasBody) {
            group.bodyRect = usable(group.bodyRect) ? edgeUnion(group.bodyRect, animal.bodyRect) : animal.bodyRect;
        } else if (animal.hasBody) {
            group.bodyRect = animal.bodyRect;
            group.hasBody = true;
        } else {
            AC_LOGE("%{public}s", errorText);
        }
    }
}

Rect headUnion(const std::vector<AnimalMetadata> &animals, const AestheticCompositionData *data) {
    CornerBox box(data->pixelMapInfo);
    for (const AnimalMetadata &animal : animals) {
        if (animal.hasHead) {
            box.add(animal.headRect);
        }
    }
    return box.rect();
}

Rect bodyUnion(const std::vector<AnimalMetadata> &animals, const AestheticCompositionData *data, bool &anyBody) {
    CornerBox box(data->pixelMapInfo);
    anyBody = false;
    for (const AnimalMetadata &animal : animals) {
        if (animal.hasBody) {
            box.add(animal.bodyRect);
            anyBody = true;
        } else if (animal.hasHead) {
            box.add(animal.headRect);
        }
    }
    return box.rect();
}

AestheticExtraData extraOf(const AestheticCompositionData *data, double ratio) {
    return AestheticExtraData{data->deviceInfo, data->pixelMapInfo, data->deviceType, ratio};
}

Rect defaultCentre(const AestheticCompositionData *data) {
    return AestheticRuleUtils::getCompositionResultWithDefaultCentre(extraOf(data, kDefaultWeight));
}

void dealByRecords(const std::vector<AnimalMetadata> &animals, AestheticCompositionData *data, const Rect &heads,
                   const Rect &bodies) {
    if (animals.size() < 2) {
        return;
    }
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const Rect body = data->metadata.segInfo.status == 0 ? data->metadata.segInfo.segRect : bodies;
    if (usable(body) && scaledInt(body.width, s) < data->deviceInfo.x) {
        AestheticRuleSingleSalient().dealAestheticRule(data, body, kNoBalance);
    } else if (!usable(heads) || scaledInt(heads.width, s) > data->deviceInfo.x) {
        dealWithoutHead(body, animals, data);
    } else {
        dealWithHead(heads, data);
    }
}

void dealWithoutHead(const Rect &rect, const std::vector<AnimalMetadata> &animals, AestheticCompositionData *data) {
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    if (scaledInt(rect.width, s) < data->deviceInfo.x) {
        AestheticRuleSingleSalient().dealAestheticRule(data, rect, kNoBalance);
    } else if (animals.size() == 2 && animals[0].hasBody && animals[1].hasBody) {
        const bool second = areaOf(animals[1].bodyRect) > areaOf(animals[0].bodyRect);
        AestheticRuleSingleAnimal().dealAestheticRule(animals[second ? 1 : 0], data);
    } else {
        data->compositionResult.cropRect = defaultCentre(data);
    }
}

void dealWithHead(const Rect &rect, AestheticCompositionData *data) {
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    salient_clip::completeRule(data, rect, s, kWithHeadTopShare, false);
}

}  // namespace multi_animal
