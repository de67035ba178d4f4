// Horizontal placement of one person on a square or wide screen: the location tables by thirds, the
// nearest-third location, and the mask-balance correction of a centred person.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition/single_human_placement.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kSecondThird = 0.6666f;
// The free margin beside the person is one fifteenth of the screen width, 72 pixels on a 1080
// screen.
constexpr int32_t kMarginParts = 15;
// Marks of the second placement family.
constexpr float kFixMarkLeft = 0.33f;
// Used by fixLocationDistribution() alone, so its marks differ by a few pixels from those of
// thirdsMarks().
constexpr float kFixMarkRight = 0.67f;

// A double holds whole numbers up to 2^53 exactly, so pixel positions reach the checked conversion
// unchanged.
int32_t toInt32(int64_t value) { return toInt32Checked(static_cast<double>(value)); }

// Works in 64 bits so that the difference of two int32 positions cannot overflow.
int64_t distance(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

}  // namespace

// Truncates: a screen 1080 wide gives 367 in the wide case and 359 otherwise.
int32_t SingleHumanPlacement::firstThird(int32_t screenWidth) const {
    return truncToInt32(static_cast<float>(screenWidth) * (wide() ? 0.34f : 0.3333f));
}

// Puts the marks in scaled pixels, where one unit is one screen pixel. Callers unpack the result
// by position as dx, ws, l1, l2, half, margin, hb, so a changed field order would bind wrong
// values without an error. For a 1080 screen that is not wide, l1 is 359, l2 719, half 540 and
// margin 72; a reference 400 wide at scale 1.5 gives hb 300.
SingleHumanPlacement::ThirdsMarks SingleHumanPlacement::thirdsMarks(const AestheticCompositionData *data, float sc,
                                                                    const Rect &ref) const {
    const int64_t dx = data->deviceInfo.x;
    return ThirdsMarks{dx,
                       scaledWidthOf(data, sc),
                       firstThird(data->deviceInfo.x),
                       truncToInt32(static_cast<float>(dx) * kSecondThird),
                       truncToInt32(static_cast<float>(dx) * 0.5f),
                       dx / kMarginParts,
                       truncToInt32(static_cast<float>(ref.width) * 0.5f * sc)};
}

// Picks the mark nearest to `p`, which is measured from the crop's left edge. Ties go left first,
// then to the middle. With marks 359, 540 and 719, a p of 449 is 90 from the left and 91 from the
// middle, so LEFT; 450 gives MID.
void SingleHumanPlacement::fixLocationDistributionFinal(const HumanMetadata &, AestheticCompositionData *data,
                                                        int32_t p, int32_t a, int32_t b, int32_t c) {
    const int64_t toA = distance(p, a);
    const int64_t toB = distance(p, b);
    const int64_t toC = distance(p, c);
    if (toA <= toB && toA <= toC) {
        AC_LOGI("%{public}s fixLocationDistributionFinal LEFT", name());
        data->location = LEFT;
    } else if (toB <= toC) {
        AC_LOGI("%{public}s fixLocationDistributionFinal MID", name());
        data->location = MID;
    } else {
        AC_LOGI("%{public}s fixLocationDistributionFinal RIGHT", name());
        data->location = RIGHT;
    }
}

// Tries to put the centre `cx` on the left third and falls back to the middle. `ref` supplies just
// the half width, so `cx` may come from another rectangle. The result `crop.x` is in scaled
// pixels.
void SingleHumanPlacement::locateLeft(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                      const Rect &ref, Rect &crop, int64_t cx) {
    AC_LOGI("%{public}s getLocationDistributionLeft", name());
    const auto [dx, ws, l1, l2, half, margin, hb] = thirdsMarks(data, sc, ref);
    // The centre is already left of the mark, and the crop cannot start before the photo, so it
    // rests on the left edge.
    if (cx < l1) {
        crop.x = 0;
        data->location = LEFT;
    } else if (cx + l2 > ws) {
        // The photo ends too soon for the left third, so the crop rests on its right edge and the
        // location follows from where the person lands. With ws 2000 and cx 1500 the crop starts
        // at 920, the person stands at 580, and the nearest mark is the middle.
        crop.x = toInt32(ws - dx);
        fixLocationDistributionFinal(human, data, toInt32(cx - crop.x), toInt32(l1), toInt32(half), toInt32(l2));
    } else if (l1 - hb >= margin) {
        crop.x = toInt32(cx - l1);
        data->location = LEFT;
    } else if (cx - half >= 0 && cx + half <= ws) {
        crop.x = toInt32(cx - half);
        data->location = MID;
    } else if (cx - half < 0) {
        crop.x = 0;
        data->location = LEFT;
    } else {
        crop.x = toInt32(ws - dx);
        data->location = RIGHT;
    }
}

// Mirror of locateLeft(): the first third is measured from the crop's right edge. With dx 1080, ws
// 2000, cx 1000 and hb 250 the crop starts at 1000 + 359 - 1080 = 279, which puts the centre at
// 721. `faceRule` replaces the margin test by looser ones.
void SingleHumanPlacement::locateRight(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                       const Rect &ref, Rect &crop, int64_t cx, bool faceRule) {
    const auto [dx, ws, l1, l2, half, margin, hb] = thirdsMarks(data, sc, ref);
    if (cx + l1 > ws) {
        crop.x = toInt32(ws - dx);
        data->location = RIGHT;
        return;
    }
    // Too close to the photo's left edge for the right third: the crop starts at 0 and the nearest
    // mark names the location. A cx of 600 is closest to 540, so MID.
    if (cx < l2) {
        crop.x = 0;
        fixLocationDistributionFinal(human, data, toInt32(cx), toInt32(l1), toInt32(half), toInt32(l2));
        return;
    }
    if (faceRule) {
        // Here the half width just has to fit beside the mark, without a margin.
        if (l1 - hb >= 0) {
            crop.x = toInt32(cx + l1 - dx);
            data->location = RIGHT;
            return;
        }
        // The condition reduces to twice hb being at most dx: the reference fits the screen, so
        // its right edge is laid on the crop's right edge.
        if (cx + hb - dx <= cx - hb) {
            crop.x = toInt32(cx + hb - dx);
            data->location = RIGHT;
            return;
        }
    } else if (l1 - hb >= margin) {
        crop.x = toInt32(cx + l1 - dx);
        data->location = RIGHT;
        return;
    }
    // Neither third has room, so the person is centred unless that would cross an edge of the
    // photo.
    if (cx + half > ws) {
        crop.x = toInt32(ws - dx);
        data->location = RIGHT;
    } else if (cx - half < 0) {
        crop.x = 0;
        data->location = LEFT;
    } else {
        crop.x = toInt32(cx - half);
        data->location = MID;
    }
}

void SingleHumanPlacement::getLocationDistributionLeft(const HumanMetadata &human, AestheticCompositionData *data,
                                                       float sc, Rect ref, Rect &crop) {
    locateLeft(human, data, sc, ref, crop, scaledCentre(ref, sc));
}

void SingleHumanPlacement::getLocationDistributionRight(const HumanMetadata &human, AestheticCompositionData *data,
                                                        float sc, Rect ref, Rect &crop) {
    AC_LOGI("%{public}s getLocationDistributionRight", name());
    // Passes false, so the margin test applies.
    locateRight(human, data, sc, ref, crop, scaledCentre(ref, sc), false);
}

// Tries the left third first and hands the rest to the right-hand table. Both tables use the same
// margin test, so when it fails here it fails there as well, and the right-hand table ends in its
// nearest-mark or centring branch.
void SingleHumanPlacement::getLocationDistributionLorR(const HumanMetadata &human, AestheticCompositionData *data,
                                                       float sc, Rect ref, Rect &crop) {
    AC_LOGI("%{public}s getLocationDistributionLorR", name());
    const auto [dx, ws, l1, l2, half, margin, hb] = thirdsMarks(data, sc, ref);
    const int64_t cx = scaledCentre(ref, sc);
    if (cx < l1) {
        AC_LOGI("%{public}s getLocationDistributionLorR 1", name());
        // With cx below l1, the right-hand table normally starts the crop at 0 and finds the left
        // mark nearest: for cx 300 the distances are 59, 240 and 419, so LEFT.
        getLocationDistributionRight(human, data, sc, ref, crop);
    } else if (cx + l2 > ws) {
        crop.x = toInt32(ws - dx);
        fixLocationDistributionFinal(human, data, toInt32(cx - crop.x), toInt32(l1), toInt32(half), toInt32(l2));
    } else if (l1 - hb >= margin) {
        crop.x = toInt32(cx - l1);
        data->location = LEFT;
    } else {
        AC_LOGI("%{public}s getLocationDistributionLorR 2", name());
        getLocationDistributionRight(human, data, sc, ref, crop);
    }
}

// Centres the person and stops at the photo's edges.
void SingleHumanPlacement::getLocationDistributionMiddle(const HumanMetadata &human, AestheticCompositionData *data,
                                                         float sc, Rect ref, Rect &crop) {
    AC_LOGI("%{public}s getLocationDistributionMiddle", name());
    const auto [dx, ws, l1, l2, half, margin, hb] = thirdsMarks(data, sc, ref);
    const int64_t cx = scaledCentre(ref, sc);
    AC_LOGI(
        "%{public}s getLocationDistributionMiddle humanCenter %{public}d, deviceCenter %{public}d, pixel width "
        "%{public}d",
        name(), toInt32(cx), toInt32(half), toInt32(ws));
    if (cx - half < 0) {
        AC_LOGI("%{public}s getLocationDistributionMiddle LEFT", name());
        crop.x = 0;
        data->location = LEFT;
    } else if (cx + half > ws) {
        AC_LOGI("%{public}s getLocationDistributionMiddle RIGHT", name());
        crop.x = toInt32(ws - dx);
        data->location = RIGHT;
    } else {
        AC_LOGI("%{public}s getLocationDistributionMiddle MID", name());
        crop.x = toInt32(cx - half);
        data->location = MID;
    }
    // Has to follow the choice of `crop.x`, and overrides the location set above. With cx 500 the
    // crop rests at 0 and is first marked LEFT, but 500 is closest to the middle mark 540, so the
    // final location is MID.
    fixLocationDistributionFinal(human, data, toInt32(cx - crop.x), toInt32(l1), toInt32(half), toInt32(l2));
}

// A turned face goes to the third that leaves room on the side it looks to. A skeleton nose right
// of the eyes gives the negative orientation, which leads to the left third and open space on the
// right.
void SingleHumanPlacement::getLocationDistribution(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                                   Rect ref, Rect &crop) {
    if (human.faceOrientation == FACE_TURNED_POSITIVE) {
        getLocationDistributionRight(human, data, sc, ref, crop);
    } else if (human.faceOrientation == FACE_TURNED_NEGATIVE) {
        getLocationDistributionLeft(human, data, sc, ref, crop);
    } else if (!wide()) {
        getLocationDistributionLorR(human, data, sc, ref, crop);
    } else {
        // Wide: a front face is placed toward the side of the photo it stands on.
        const int64_t centre = scaledCentre(ref, sc);
        // Compared for exact equality in whole scaled pixels, so one pixel off the photo's centre
        // already chooses a side.
        const int64_t photoCentre = truncToInt32(static_cast<float>(data->pixelMapInfo.x) * 0.5f * sc);
        if (centre > photoCentre) {
            getLocationDistributionRight(human, data, sc, ref, crop);
        } else if (centre < photoCentre) {
            getLocationDistributionLeft(human, data, sc, ref, crop);
        } else {
            AC_LOGI("%{public}s getPostionForAll getLocationDistributionMiddle", name());
            // The centred case measures the body instead of `ref`.
            getLocationDistributionMiddle(human, data, sc, human.bodyRect, crop);
        }
    }
}

// Counts the nonzero mask cells left and right of the crop's middle column and adds them to the
// values passed in. `crop` is in photo pixels here, as it is scaled by mask side over photo size.
void SingleHumanPlacement::getMaskCount(int32_t &left, int32_t &right, AestheticCompositionData *data, Rect crop) {
    const float toMaskX = static_cast<float>(kMaskSide) / static_cast<float>(data->pixelMapInfo.x);
    const float toMaskY = static_cast<float>(kMaskSide) / static_cast<float>(data->pixelMapInfo.y);
    const int64_t maskLeft = truncToInt32(static_cast<float>(crop.x) * toMaskX);
    const int64_t maskTop = truncToInt32(static_cast<float>(crop.y) * toMaskY);
    const int64_t maskWidth = truncToInt32(static_cast<float>(crop.width) * toMaskX);
    const int64_t maskHeight = truncToInt32(static_cast<float>(crop.height) * toMaskY);
    AC_LOGI("%{public}s getMaskCount L %d, T %d, R %d, B %d, W %{public}d, H %{public}d", name(), toInt32(maskLeft + 1),
            toInt32(maskTop + 1), toInt32(maskLeft + maskWidth), toInt32(maskTop + maskHeight), toInt32(maskWidth - 1),
            toInt32(maskHeight - 1));
    const Mask &mask = data->metadata.segInfo.smallMask;
    // A mask that is too short leaves the counts as they came in, so fixMidToLR() sees its equal
    // start values and draws no conclusion from the mask.
    if (mask.size() < kMaskBytes) {
        AC_LOGE("%{public}s getMaskCount error ,index > length", name());
        return;
    }
    // The middle column belongs to neither side. With maskLeft 10 and maskWidth 20 the columns run
    // from 11 to 29 and the middle is 20, so each side has 9. It is taken from the unclamped crop,
    // so clamping the range does not move it.
    const int64_t middle = maskLeft + 1 + (maskWidth - 1) / 2;
    // A restored crop may start a pixel before the image or end past it: only cells of the grid are read.
    const int64_t lastCell = kMaskSide - 1;
    const int64_t firstRow = std::max<int64_t>(maskTop + 1, 0);
    const int64_t lastRow = std::min<int64_t>(maskTop + maskHeight - 1, lastCell);
    const int64_t firstColumn = std::max<int64_t>(maskLeft + 1, 0);
    const int64_t lastColumn = std::min<int64_t>(maskLeft + maskWidth - 1, lastCell);
    int64_t leftCount = left;
    int64_t rightCount = right;
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        const uint8_t *row = mask.data() + y * kMaskSide;
        for (int64_t x = firstColumn; x <= lastColumn; ++x) {
            if (row[x] == 0) {
                continue;
            }
            if (x < middle) {
                ++leftCount;
            } else if (x > middle) {
                ++rightCount;
            }
        }
    }
    left = toInt32(leftCount);
    right = toInt32(rightCount);
}

// Gives a large centred person a side by where most of the mask lies. Just the location changes;
// the crop stays where it is.
void SingleHumanPlacement::fixMidToLR(const HumanMetadata &human, Rect &ref, AestheticCompositionData *data, float sc,
                                      Rect &crop) {
    AC_LOGI("%{public}s fixMidToLR", name());
    if (data->location != MID) {
        return;
    }
    const int64_t dx = data->deviceInfo.x;
    const int64_t dy = data->deviceInfo.y;
    const int64_t refWidth = truncToInt32(static_cast<float>(ref.width) * sc);
    const int64_t refHeight = truncToInt32(static_cast<float>(ref.height) * sc);
    // Smaller people stay centred. On a 1080 x 2340 screen the reference must be at least 600 wide
    // and 1560 high. Multiplying before dividing keeps the integer thresholds precise.
    if (refWidth < 5 * dx / 9 || refHeight < 2 * dy / 3) {
        return;
    }
    AC_LOGI("%{public}s fixMidToLR fix", name());
    // Both counts start at 1 so that neither division below can be by zero, even for an empty
    // mask.
    int32_t countLeft = 1;
    int32_t countRight = 1;
    getMaskCount(countLeft, countRight, data, crop);
    AC_LOGI("%{public}s fixMidToLR fix countLeft %d, countRight %d", name(), countLeft, countRight);
    const float rightShare = static_cast<float>(countRight) / static_cast<float>(countLeft);
    const float leftShare = static_cast<float>(countLeft) / static_cast<float>(countRight);
    // One side needs more than twice the other. Counts of 250 right and 100 left give 2.5 and
    // choose RIGHT; exactly 2 does not. On a wide screen the face orientation then decides,
    // otherwise the person stays MID.
    if (rightShare > 2.0f) {
        AC_LOGI("%{public}s fixMidToLR RIGHT mask", name());
        data->location = RIGHT;
    } else if (leftShare > 2.0f) {
        AC_LOGI("%{public}s fixMidToLR LEFT mask", name());
        data->location = LEFT;
    } else if (wide() && human.faceOrientation == FACE_TURNED_POSITIVE) {
        AC_LOGI("%{public}s fixMidToLR RIGHT faceType", name());
        data->location = RIGHT;
    } else if (wide() && human.faceOrientation == FACE_TURNED_NEGATIVE) {
        AC_LOGI("%{public}s fixMidToLR LEFT faceType", name());
        data->location = LEFT;
    }
}

// Renames the location for an existing crop without moving it. `crop` and the body are in photo
// pixels; both are scaled, and the crop's left edge is subtracted to get screen positions.
void SingleHumanPlacement::fixLocationDistribution(const HumanMetadata &human, float sc, AestheticCompositionData *data,
                                                   Rect &crop) {
    const Rect &body = human.bodyRect;
    const int64_t cropX = truncToInt32(static_cast<float>(crop.x) * sc);
    const int64_t bodyLeft = truncToInt32(static_cast<float>(body.x) * sc) - cropX;
    const int64_t bodyRight = truncToInt32(static_cast<float>(static_cast<int64_t>(body.x) + body.width) * sc) - cropX;
    const float dx = static_cast<float>(data->deviceInfo.x);
    const int32_t a = truncToInt32(dx * kFixMarkLeft);
    const int32_t b = truncToInt32(dx * 0.5f);
    const int32_t c = truncToInt32(dx * kFixMarkRight);
    const Rect &face = human.face.rect;
    const Rect &head = human.headRect;
    // The face marks the person's position best here, then the head, then the body. Sizes are
    // tested instead of the has-flags, so a face built from a skeleton with an empty box falls
    // through to the head.
    const Rect &centreOf =
        face.width >= 1 && face.height >= 1 ? face : (head.width >= 1 && head.height >= 1 ? head : body);
    const int64_t centre = static_cast<int64_t>(centreOf.x) + centreOf.width / 2;
    const int32_t p = truncToInt32(static_cast<float>(centre) * sc - static_cast<float>(cropX));
    const int32_t x = toInt32(cropX);
    // The marks the body reaches decide which locations compete. On a 1080 screen they are 356,
    // 540 and 723. A body from 300 to 700 reaches just the left one, so LEFT and MID compete; with
    // p at 440 the distances are 84 and 100, giving LEFT. A body between the outer marks is MID
    // wherever its face is.
    if (bodyLeft <= a && bodyRight >= c) {
        fixLocationDistributionAll(human, data, p, a, b, c, x);
    } else if (bodyLeft <= a) {
        fixLocationDistributionLeft(human, data, p, a, b, c, x);
    } else if (bodyRight > c) {
        fixLocationDistributionRight(human, data, p, a, b, c, x);
    } else {
        data->location = MID;
    }
}

// Same rule and ties as fixLocationDistributionFinal(); the difference is in the logging.
void SingleHumanPlacement::fixLocationDistributionAll(const HumanMetadata &, AestheticCompositionData *data, int32_t p,
                                                      int32_t a, int32_t b, int32_t c, int32_t) {
    if (!wide()) {
        AC_LOGI("%{public}s fixLocationDistributionAll", name());
    }
    const int64_t toA = distance(p, a);
    const int64_t toB = distance(p, b);
    const int64_t toC = distance(p, c);
    if (toA <= toB && toA <= toC) {
        data->location = LEFT;
    } else {
        data->location = toB <= toC ? MID : RIGHT;
    }
}

// The body stops short of the right mark, so RIGHT is not considered. A tie goes to LEFT.
void SingleHumanPlacement::fixLocationDistributionLeft(const HumanMetadata &, AestheticCompositionData *data, int32_t p,
                                                       int32_t a, int32_t b, int32_t, int32_t) {
    if (!wide()) {
        AC_LOGI("%{public}s fixLocationDistributionLeft", name());
    }
    data->location = distance(p, a) <= distance(p, b) ? LEFT : MID;
}

// The body starts past the left mark, so LEFT is not considered. A tie goes to MID: with marks 540
// and 723, a p of 631 is 91 and 92 away and stays MID, while 632 gives RIGHT.
void SingleHumanPlacement::fixLocationDistributionRight(const HumanMetadata &, AestheticCompositionData *data,
                                                        int32_t p, int32_t, int32_t b, int32_t c, int32_t) {
    if (!wide()) {
        AC_LOGI("%{public}s fixLocationDistributionRight", name());
    }
    data->location = distance(p, b) <= distance(p, c) ? MID : RIGHT;
}
