/*
 * Crops photos that hold both people and animals. Head boxes of both kinds are gathered into one
 * list, sorted from left to right, and one human head is taken as the main one. Without animals
 * the work goes to the human composition, without a main human to the animal one. Otherwise the
 * crop is centred on the box round all subjects if that fits the screen or its crop keeps every
 * head, and if not on a window of heads grown outwards from the main head.
 */
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "aesthetic/composition/aesthetic_human_composition_thin.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr int32_t kHuman = 0;
constexpr int32_t kAnimal = 1;
constexpr float kWidthShare = 0.8333333f;
// Both top shares apply only to the crop centred on the head window; crops centred on the full
// bounding box pass 0 for them.
constexpr float kTopClockShare = 0.29166666f;
constexpr float kTopShare = 0.16666667f;
constexpr int64_t kFar = std::numeric_limits<int32_t>::max();

// Edges are summed in 64 bits because x + width can pass the int32 limit: 2000000000 + 500000000
// would overflow.
int64_t rightOf(const Rect &r) { return static_cast<int64_t>(r.x) + r.width; }
int64_t bottomOf(const Rect &r) { return static_cast<int64_t>(r.y) + r.height; }
bool positive(const Rect &r) { return r.width > 0 && r.height > 0; }

Rect fromEdges(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return Rect{toInt32Checked(static_cast<double>(left)), toInt32Checked(static_cast<double>(top)),
                toInt32Checked(static_cast<double>(right - left)), toInt32Checked(static_cast<double>(bottom - top))};
}

// Rates how near a head is to the vertical middle line: 1 at the middle, 0 at the left edge. In an
// image 1000 wide, a head at x 200 with width 100 has its centre at 250, so it weighs 1 - 250/500
// = 0.5.
float weightOf(const Rect &rect, const Point &image) {
    const int64_t half = image.x / 2;
    // A photo one pixel wide has no side to measure from: every head counts as centred.
    if (half == 0) {
        return 1.0f;
    }
    const int64_t centre = truncToInt32(static_cast<float>(rect.x) + 0.5f * static_cast<float>(rect.width));
    return 1.0f - static_cast<float>(std::llabs(half - centre)) / static_cast<float>(half);
}

// Halves of absolute differences, as the head box of a face takes them.
int64_t halfGap(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(std::llabs(a - b)) >> 1); }

// Boxes that merely share an edge do not overlap: one ending at x 100 and one starting at 100 give
// false.
bool overlapsStrictly(const Rect &a, const Rect &b) {
    return a.x < rightOf(b) && b.x < rightOf(a) && a.y < bottomOf(b) && b.y < bottomOf(a);
}

Rect centredCrop(const AestheticCompositionData *data, const Rect &rect, float clockShare, float topShare) {
    return AestheticRuleUtils::getCropRectWithRectCentreWithScale(multi_animal::extraOf(data, 0.775), rect, kWidthShare,
                                                                  clockShare, topShare);
}

}  // namespace

void AestheticRuleHybridHumanAnimal::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleHybridHumanAnimal::dealAesthetic");
    if (AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, data->pixelMapInfo)) {
        AC_LOGE("AestheticAnimalComposition isSimilarAspectRatio");
        data->compositionResult.cropRect = multi_animal::defaultCentre(data);
        return;
    }
    std::vector<HybridHeadInfo> heads;
    getHeadsForHybrid(data, heads);
    AC_LOGI("AestheticRuleHybridHumanAnimal hybridHeads: %{public}lu", static_cast<unsigned long>(heads.size()));
    // The window search treats neighbouring indices as neighbours in the photo, so the list must
    // be in x order. It must also be sorted before main is chosen, since main is an index into
    // this order.
    std::stable_sort(heads.begin(), heads.end(),
                     [](const HybridHeadInfo &a, const HybridHeadInfo &b) { return a.rect.x < b.rect.x; });
    int main = -1;
    int animals = 0;
    int threshold = 0;
    getHumanWithAnimalCount(heads, main, animals, threshold);
    AC_LOGI("AestheticRuleHybridHumanAnimal size: %{public}lu, animal: %{public}d",
            static_cast<unsigned long>(heads.size()), animals);
    // A photo with no heads at all also lands here and goes to the human composition.
    if (animals == 0 || heads.empty()) {
        AC_LOGI("AestheticRuleHybridHumanAnimal::no animal entrance to AestheticHumanComposition");
        AestheticHumanCompositionThin().dealAesthetic(data);
    } else if (main < 0) {
        AC_LOGI("AestheticRuleHybridHumanAnimal::no human entrance to AestheticAnimalComposition");
        AestheticAnimalComposition().dealAesthetic(data);
    } else {
        completePlaceComposition(data, heads, main);
    }
}

// The order of the sources matters. Animal heads and faces are added unconditionally; boxes from
// bones, and after them plain head boxes, are added only if the human heads already in the list
// don't account for them, so the same person is less likely to be counted twice.
void AestheticRuleHybridHumanAnimal::getHeadsForHybrid(AestheticCompositionData *data,
                                                       std::vector<HybridHeadInfo> &heads) {
    const Point &image = data->pixelMapInfo;
    auto add = [&](const Rect &rect, int32_t type) {
        heads.push_back(HybridHeadInfo{rect, type, weightOf(rect, image)});
    };
    for (const Rect &rect : data->metadata.animalMetadata.catHeadRects) {
        add(rect, kAnimal);
    }
    for (const Rect &rect : data->metadata.animalMetadata.dogHeadRects) {
        add(rect, kAnimal);
    }
    const HumanJsMetadata &people = data->metadata.humanMetadata;
    for (const Face &face : people.faces) {
        Rect points{};
        if (!face.points.empty()) {
            int64_t left = face.points[0].x;
            int64_t top = face.points[0].y;
            int64_t right = left;
            int64_t bottom = top;
            for (const Point &p : face.points) {
                left = std::min<int64_t>(left, p.x);
                top = std::min<int64_t>(top, p.y);
                right = std::max<int64_t>(right, p.x);
                bottom = std::max<int64_t>(bottom, p.y);
            }
            if (right > left && bottom > top) {
                points = fromEdges(left, top, right, bottom);
            }
        }
        const Rect &f = face.rect;
        // With the face points inside the face box, each edge ends up midway between the two. A
        // face from 100 to 300 with points from 140 to 260 gives left 100 + 20 = 120 and right 260
        // + 20 = 280.
        const int64_t left = f.x + halfGap(points.x, f.x);
        const int64_t top = f.y + halfGap(points.y, f.y);
        const int64_t right = rightOf(points) + halfGap(rightOf(f), rightOf(points));
        const int64_t bottom = bottomOf(points) + halfGap(bottomOf(f), bottomOf(points));
        add(fromEdges(left, top, right, bottom), kHuman);
    }
    auto humanHeadCovers = [&](const Rect &rect, bool overlapCounts) {
        for (const HybridHeadInfo &head : heads) {
            if (head.type != kHuman) {
                continue;
            }
            if ((overlapCounts && overlapsStrictly(head.rect, rect)) ||
                (positive(head.rect) && multi_animal::holds(head.rect, rect))) {
                return true;
            }
        }
        return false;
    };
    for (const Bones &bones : people.bones) {
        int64_t left = std::numeric_limits<int32_t>::max();
        int64_t top = std::numeric_limits<int32_t>::max();
        int64_t right = 0;
        int64_t bottom = 0;
        for (size_t i = 0; i < bones.points.size() && i < 5; ++i) {
            const Point &p = bones.points[i];
            if (p.score > 0) {
                left = std::min<int64_t>(left, p.x);
                top = std::min<int64_t>(top, p.y);
                right = std::max<int64_t>(right, p.x);
                bottom = std::max<int64_t>(bottom, p.y);
            }
        }
        // Fewer than two usable points, or points all on one horizontal or vertical line, span no
        // area and give an empty box.
        const Rect box = right > left && bottom > top ? fromEdges(left, top, right, bottom) : Rect{};
        if (!humanHeadCovers(box, true)) {
            add(box, kHuman);
        }
    }
    for (const Rect &rect : people.headRects) {
        bool holdsHuman = false;
        if (positive(rect)) {
            for (const HybridHeadInfo &head : heads) {
                // The test runs the other way from the one for bones: a head box is dropped only
                // if it holds a known human head, while mere overlap still adds it.
                holdsHuman = holdsHuman || (head.type == kHuman && multi_animal::holds(rect, head.rect));
            }
        }
        if (!holdsHuman) {
            add(rect, kHuman);
        }
    }
    AC_LOGI("getHeadsForHybrid: heads: %{public}lu", static_cast<unsigned long>(heads.size()));
}

void AestheticRuleHybridHumanAnimal::getHumanWithAnimalCount(const std::vector<HybridHeadInfo> &heads, int &index,
                                                             int &animalCount, int &threshold) {
    // An index left at -1 means no human head weighed more than 0, and dealAesthetic then turns to
    // the animal composition.
    index = -1;
    animalCount = 0;
    threshold = 0;
    for (size_t i = 0; i < heads.size(); ++i) {
        if (heads[i].type == kAnimal) {
            ++animalCount;
        } else if (heads[i].weight > static_cast<float>(threshold)) {
            index = static_cast<int>(i);
        }
    }
    AC_LOGI("AestheticRuleHybridHumanAnimal maxHumanIndex, maxWeight, animalCount: %{public}d %{public}d %{public}d",
            index, threshold, animalCount);
}

void AestheticRuleHybridHumanAnimal::completePlaceComposition(AestheticCompositionData *data,
                                                              std::vector<HybridHeadInfo> heads, int main) {
    const Rect bounds = getAllBoundingRect(data);
    if (judgeCompletePlaceWithBoundingRect(data, bounds)) {
        AC_LOGI("AestheticRuleHybridHumanAnimal::mainBody complete show");
        data->compositionResult.cropRect = centredCrop(data, bounds, 0.0f, 0.0f);
        return;
    }
    const Rect window = getFitHybridHeadRectBySlidingWidow(data, heads, main);
    // The window starts as the main head, so an unchanged width is read as no neighbour having
    // joined it. The photo is then composed for the person alone.
    if (main >= 0 && static_cast<size_t>(main) < heads.size() &&
        window.width == heads[static_cast<size_t>(main)].rect.width) {
        AC_LOGI("AestheticRuleHybridHumanAnimal::only human entrance to AestheticHumanComposition");
        AestheticHumanCompositionThin().dealAesthetic(data);
        return;
    }
    const Rect boundsCrop = centredCrop(data, bounds, 0.0f, 0.0f);
    // An empty crop can hold nothing, so it starts the test as false; after that a single head
    // outside the crop is enough to fail it.
    bool holdsAll = positive(boundsCrop);
    for (const HybridHeadInfo &head : heads) {
        holdsAll = holdsAll && multi_animal::holds(boundsCrop, head.rect);
    }
    if (holdsAll || heads.empty()) {
        AC_LOGI("AestheticRuleHybridHumanAnimal::boundRect had't cut the head, boundRect center composition");
        data->compositionResult.cropRect = boundsCrop;
        return;
    }
    AC_LOGI("AestheticRuleHybridHumanAnimal::boundRect had cut the head, headRect center composition");
    data->compositionResult.cropRect = centredCrop(data, window, kTopClockShare, kTopShare);
}

// Takes the outermost edges of the boxes at least one pixel in each direction. {100, 50, 200, 300}
// and {250, 20, 100, 100} give {100, 20, 250, 330}. With no usable box the result is empty, which
// the fit test rejects.
Rect AestheticRuleHybridHumanAnimal::getAllBoundingRect(AestheticCompositionData *data) {
    int64_t left = std::numeric_limits<int32_t>::max();
    int64_t top = std::numeric_limits<int32_t>::max();
    int64_t right = 0;
    int64_t bottom = 0;
    auto add = [&](const Rect &r) {
        if (r.width >= 1 && r.height >= 1) {
            left = std::min<int64_t>(left, r.x);
            top = std::min<int64_t>(top, r.y);
            right = std::max(right, rightOf(r));
            bottom = std::max(bottom, bottomOf(r));
        }
    };
    const HumanJsMetadata &people = data->metadata.humanMetadata;
    for (const Face &face : people.faces) {
        add(face.rect);
    }
    for (const Bones &bones : people.bones) {
        add(bones.rect);
    }
    const AnimalJsMetadata &animals = data->metadata.animalMetadata;
    for (const std::vector<Rect> *list :
         {&people.humanRects, &animals.catRects, &animals.dogRects, &animals.catHeadRects, &animals.dogHeadRects}) {
        for (const Rect &r : *list) {
            add(r);
        }
    }
    return left < right && top < bottom ? fromEdges(left, top, right, bottom) : Rect{};
}

bool AestheticRuleHybridHumanAnimal::judgeCompletePlaceWithBoundingRect(AestheticCompositionData *data, Rect rect) {
    AC_LOGI("AestheticRuleHybridHumanAnimal boundingRect complete calculation");
    bool fits = false;
    if (rect.width >= 1 && rect.height >= 1) {
        const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
        const int32_t width = truncToInt32(s * static_cast<float>(rect.width));
        const int32_t height = truncToInt32(s * static_cast<float>(rect.height));
        AC_LOGI("AestheticRuleHybridHumanAnimal boundingRect scaledWidth, scaleHeight： %{public}d, %{public}d", width,
                height);
        // An exact fit counts. At scale 0.5 a box of 2000 by 3000 becomes 1000 by 1500 and fits a
        // screen of 1000 by 2000.
        fits = !(data->deviceInfo.x < width || data->deviceInfo.y < height);
    }
    if (fits) {
        AC_LOGI("AestheticRuleHybridHumanAnimal boundingRect can fit");
    } else {
        AC_LOGI("AestheticRuleHybridHumanAnimal boundingRect can‘t fit");
    }
    return fits;
}

Rect AestheticRuleHybridHumanAnimal::getFitHybridHeadRectBySlidingWidow(AestheticCompositionData *data,
                                                                        const std::vector<HybridHeadInfo> &heads,
                                                                        int main) {
    const int n = static_cast<int>(heads.size());
    if (main < 0 || main >= n) {
        return Rect{};
    }
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    // Width in photo pixels that fills the screen: 1000 screen pixels at scale 0.5 make 2000.
    const int32_t oneScreen = truncToInt32(static_cast<float>(data->deviceInfo.x) / s);
    const Rect &mainHead = heads[static_cast<size_t>(main)].rect;
    Rect window = mainHead;
    int left = main - 1;
    int right = main + 1;
    // An empty main head must not pull the union towards its own position, so the first neighbour
    // then replaces it.
    auto joinedWith = [&](const Rect &x) { return positive(window) ? multi_animal::edgeUnion(window, x) : x; };
    // Stricter than the bounding box test: the scaled width must stay below the screen's. On a
    // 1000 wide screen at scale 0.5, 1999 fits (999) and 2000 does not.
    auto fits = [&](const Rect &r) { return floorToInt32(s * static_cast<float>(r.width)) < data->deviceInfo.x; };
    // An animal beside the main head counts only with its half towards it.
    auto nearPart = [](const HybridHeadInfo &head, bool leftSide) {
        // A human head comes back whole, so the second fit test fails just as the first did and
        // the window's edge is never set to cut through a person.
        if (head.type != kAnimal) {
            return head.rect;
        }
        const int32_t half = truncToInt32(static_cast<float>(head.rect.width) * 0.5f);
        return Rect{leftSide ? toInt32Checked(static_cast<double>(head.rect.x) + half) : head.rect.x, head.rect.y, half,
                    head.rect.height};
    };
    Rect result = window;
    bool done = false;
    while (!done) {
        AC_LOGI("AestheticRuleHybridHumanAnimal left %{public}d right %{public}d", left, right);
        if (left < 0 && right >= n) {
            result = window;
            break;
        }
        // Gaps are measured from the main head, not from the grown window. A side with no heads
        // left gets kFar, so the other side is tried first; a tie goes to the left.
        const int64_t leftGap = left >= 0 ? mainHead.x - rightOf(heads[static_cast<size_t>(left)].rect) : kFar;
        const int64_t rightGap = right < n ? heads[static_cast<size_t>(right)].rect.x - rightOf(mainHead) : kFar;
        if (left >= 0 && leftGap <= rightGap) {
            const HybridHeadInfo &head = heads[static_cast<size_t>(left)];
            const Rect whole = joinedWith(head.rect);
            if (fits(whole)) {
                window = whole;
                --left;
                continue;
            }
            const Rect near = joinedWith(nearPart(head, true));
            if (fits(near)) {
                // Widens the result to a full screen, keeping the right edge and letting the left
                // one cut the animal. If near runs from 400 to 1300 and oneScreen is 1000, the
                // result starts at 300.
                result = Rect{toInt32Checked(static_cast<double>(rightOf(near) - oneScreen)), near.y, oneScreen,
                              near.height};
                break;
            }
            // A nearer left head that doesn't fit ends the search, so a farther one on the right
            // is not taken in its place. Only on a tie does the right head still get its turn.
            if (leftGap < rightGap || right >= n) {
                result = window;
                break;
            }
        }
        const HybridHeadInfo &head = heads[static_cast<size_t>(right)];
        const Rect whole = joinedWith(head.rect);
        if (fits(whole)) {
            window = whole;
            ++right;
            continue;
        }
        const Rect near = joinedWith(nearPart(head, false));
        // Mirror of the left case: the left edge stays and the screen's width extends to the
        // right. If even half the animal is too wide, the window stays as it was.
        result = fits(near) ? Rect{near.x, near.y, oneScreen, near.height} : window;
        done = true;
    }
    AC_LOGI("AestheticRuleHybridHumanAnimal final left %{public}d right %{public}d", left, right);
    return result;
}
