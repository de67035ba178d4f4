/*
 * Turns detected cat and dog rectangles into animal records and classifies how much of each animal
 * shows. collect merges and filters the lists, pair joins heads to bodies, and
 * segmentationFallback can supply a body for a lone head. The classify functions then set type
 * from the finished rectangles, so they belong after pairing, and promoteTallHead revises that
 * type. The last two functions serve the crop: one names the side an anchor lies on, the other
 * takes the default centre crop when screen and image have similar proportions.
 */
#include "aesthetic/composition_objects/animal_records.h"

#include <cmath>
#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace animal_records {
namespace {

constexpr int64_t kMargin = 6;
constexpr float kHeadShare = 0.618f;
constexpr float kMidShare = 0.2f;

std::vector<Rect> joined(const std::vector<Rect> &first, const std::vector<Rect> &second) {
    std::vector<Rect> all = first;
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

// The edges are 64-bit so that x + width cannot overflow; they are exclusive, one past the last
// pixel.
int64_t right(const Rect &r) { return static_cast<int64_t>(r.x) + r.width; }
int64_t bottom(const Rect &r) { return static_cast<int64_t>(r.y) + r.height; }

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool overlaps(const Rect &b, const Rect &h) {
    return b.x < right(h) && h.x < right(b) && b.y < bottom(h) && h.y < bottom(b);
}

// Inclusive comparisons, so this also accepts a zero-sized head lying on the body's edge, which
// overlaps rejects.
bool holds(const Rect &b, const Rect &h) {
    return b.width >= 1 && b.height >= 1 && b.x <= h.x && b.y <= h.y && right(b) >= right(h) && bottom(b) >= bottom(h);
}

bool touchesBorder(const Rect &r, const Point &image) {
    return r.x == 0 || r.y == 0 || right(r) == image.x || bottom(r) == image.y;
}

}  // namespace

AnimalLists collect(const AestheticCompositionData *data, const char *wideName) {
    const AnimalJsMetadata &animals = data->metadata.animalMetadata;
    AnimalLists lists{joined(animals.catRects, animals.dogRects), joined(animals.catHeadRects, animals.dogHeadRects)};
    if (wideName != nullptr) {
        AC_LOGI("%{public}s animals 1 bodysize: %lu bodysize: %lu", wideName,
                static_cast<unsigned long>(lists.bodies.size()), static_cast<unsigned long>(lists.heads.size()));
    }
    // The head box filter is applied to the bodies as well, separately from the heads.
    lists.bodies = AestheticRuleUtils::filterHeadBoxes(lists.bodies);
    lists.heads = AestheticRuleUtils::filterHeadBoxes(lists.heads);
    if (wideName != nullptr) {
        AC_LOGI("%{public}s animals 2 bodysize: %lu bodysize: %lu", wideName,
                static_cast<unsigned long>(lists.bodies.size()), static_cast<unsigned long>(lists.heads.size()));
    }
    return lists;
}

// The lists are taken by value because matched bodies are erased. Matching is greedy: a head takes
// the first body that fits, not the best, so if two heads overlap one body the earlier head gets
// it. Leftover bodies are appended after all heads, and out is not cleared first.
void pair(std::vector<Rect> bodies, std::vector<Rect> heads, std::vector<AnimalMetadata> &out) {
    for (const Rect &head : heads) {
        AnimalMetadata animal;
        animal.headRect = head;
        animal.hasHead = true;
        for (auto body = bodies.begin(); body != bodies.end(); ++body) {
            if (overlaps(*body, head) || holds(*body, head)) {
                animal.bodyRect = *body;
                animal.hasBody = true;
                bodies.erase(body);
                break;
            }
        }
        out.push_back(animal);
    }
    for (const Rect &body : bodies) {
        AnimalMetadata animal;
        animal.bodyRect = body;
        animal.hasBody = true;
        out.push_back(animal);
    }
}

void segmentationFallback(std::vector<AnimalMetadata> &animals, const AestheticCompositionData *data) {
    // Limited to a single animal, since one segmentation rectangle could not be divided among
    // several heads.
    if (animals.size() == 1 && !animals[0].hasBody && data->metadata.segInfo.status == 0) {
        animals[0].bodyRect = data->metadata.segInfo.segRect;
        animals[0].hasBody = true;
    }
}

// A body without a head still counts as ALL or HALF here, whereas classifyWithMargin gives NONE to
// a headless body near the border.
void classifyThin(AnimalMetadata &animal, Point image) {
    if (animal.hasBody) {
        animal.type = touchesBorder(animal.bodyRect, image) ? HALF : ALL;
    } else {
        animal.type = animal.hasHead ? HEAD : NONE;
    }
}

void classifyWithMargin(AnimalMetadata &animal, Point image, const char *name, bool wide) {
    if (!animal.hasBody) {
        animal.type = animal.hasHead ? HEAD : NONE;
        if (wide && animal.hasHead) {
            AC_LOGI("%{public}s getAnimalType fix to HEAD ", name);
        }
        return;
    }
    const Rect &b = animal.bodyRect;
    // In an image 1000 wide a right edge at 994 leaves 6 and passes, while 995 leaves 5 and fails.
    if (b.x >= kMargin && b.y >= kMargin && image.x - right(b) >= kMargin && image.y - bottom(b) >= kMargin) {
        animal.type = ALL;
        if (wide) {
            AC_LOGI("%{public}s getAnimalType fix to ALL ", name);
        }
        return;
    }
    // In float: a body of zero area gives NaN or infinity, and the comparison decides.
    const float headArea = static_cast<float>(animal.headRect.width) * static_cast<float>(animal.headRect.height);
    const float bodyArea = static_cast<float>(b.width) * static_cast<float>(b.height);
    // A 200 x 200 head on a 250 x 240 body gives 0.667 and becomes HEAD; on a 400 x 200 body it
    // gives 0.5 and becomes HALF. A zero-area body gives HEAD through infinity, or HALF through
    // NaN if the head is empty too.
    const float share = headArea / bodyArea;
    if (!animal.hasHead) {
        animal.type = NONE;
        AC_LOGI("%{public}s getAnimalType fix to NONE percent %{public}f", name, share);
    } else if (share > kHeadShare) {
        animal.type = HEAD;
        AC_LOGI("%{public}s getAnimalType fix to HEAD percent %{public}f", name, share);
    } else {
        animal.type = HALF;
        AC_LOGI("%{public}s getAnimalType fix to HALF percent %{public}f", name, share);
    }
}

// Needs type to be set already. With scale 1.5 a head 1000 high becomes 1500, which exceeds a 1400
// high screen and turns ALL or HALF into HEAD; a 1500 high screen leaves the type alone.
void promoteTallHead(AnimalMetadata &animal, const AestheticCompositionData *data) {
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    if ((animal.type == ALL || animal.type == HALF) &&
        data->deviceInfo.y < truncToInt32(s * static_cast<float>(animal.headRect.height))) {
        animal.type = HEAD;
        AC_LOGE("AestheticAnimalCompositionWide getAnimalTypeEx fix to HEAD");
    }
    AC_LOGE("AestheticAnimalCompositionWide getAnimalTypeEx new animal.type %{public}d", animal.type);
}

int32_t locationByCentre(const char *name, const Rect &anchor, const Rect &crop) {
    const int64_t imageCenter = static_cast<int64_t>(crop.x) + crop.width / 2;
    const int64_t animalCenter = static_cast<int64_t>(anchor.x) + anchor.width / 2;
    AC_LOGI("%{public}s calPostionBigsquare imageCenter %{public}d, animalCenter %{public}d", name,
            toInt32Checked(static_cast<double>(imageCenter)), toInt32Checked(static_cast<double>(animalCenter)));
    // Settled before the division, because a zero-width anchor at the centre would give NaN and
    // fall through to RIGHT.
    if (animalCenter == imageCenter) {
        return MID;
    }
    // In float: a head of zero width away from the centre is a side, not a division by zero.
    const float offset = std::fabs(static_cast<float>(animalCenter - imageCenter)) / static_cast<float>(anchor.width);
    if (offset < kMidShare) {
        return MID;
    }
    return animalCenter < imageCenter ? LEFT : RIGHT;
}

// Returns true once cropRect has been written, and false with data unchanged.
bool tookCentreForScreenAspect(AestheticCompositionData *data, const char *name) {
    if (!AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, data->pixelMapInfo)) {
        return false;
    }
    AC_LOGE("%{public}s isSimilarAspectRatio", name);
    data->compositionResult.cropRect = salient_clip::defaultCentre(data);
    return true;
}

}  // namespace animal_records
