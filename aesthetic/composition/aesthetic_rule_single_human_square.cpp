/*
 * Crops a photo of one person for a square screen, choosing the steps by skeleton type and by how
 * large the person is. For a face shot it first picks a zoom, then places a screen-sized window
 * over the zoomed photo, sideways by the way the face is turned and vertically by the eye line.
 * Positions are multiplied by the zoom before they are compared with screen sizes, and
 * restorePlacement runs once both axes are set. The small-square rule enters at
 * dealAestheticBigsquare with its own style.
 */
#include "aesthetic/composition/aesthetic_rule_single_human_square.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr PlacementStyle kSquareStyle{"AestheticRuleSingleHumanSquare", PlacementShape::Square, false};
// Added to the width before halving, so the centre moves 15 photo pixels to the right: x 100 and
// width 200 give 100 + 230 * 0.5 = 215 instead of 200.
constexpr int32_t kFaceCentreShift = 30;

// Widened before multiplying, because a 50000 by 50000 box has 2.5 billion pixels, more than
// int32_t can hold.
int64_t areaOf(const Rect &rect) { return static_cast<int64_t>(rect.width) * rect.height; }

// The rules take a face for present when its position is off the origin (x times y at least 1); one
// without width cannot size a zoom and counts as absent.
bool faceSizesZoom(const Rect &face) { return static_cast<int64_t>(face.x) * face.y >= 1 && face.width >= 1; }

}  // namespace

AestheticRuleSingleHumanSquare::AestheticRuleSingleHumanSquare() : SingleHumanPlacement(kSquareStyle) {}

void AestheticRuleSingleHumanSquare::dealAestheticRule(HumanMetadata human, AestheticCompositionData *data) {
    if (!hasUsableSizes(data)) {
        return;
    }
    const float scaleFirst = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    AC_LOGI("AestheticRuleSingleHuman::dealAestheticRule BIG_SQUARE scaleFirst %{public}f", scaleFirst);
    dealAestheticBigsquare(human, data, scaleFirst);
}

// A half or full body that fails its size test does not try the next type; it drops to the last
// branch, together with types not listed here.
void AestheticRuleSingleHumanSquare::dealAestheticBigsquare(HumanMetadata human, AestheticCompositionData *data,
                                                            float scaleFirst) {
    if (human.bonesType == BONES_TYPE_FACE) {
        getAestheticForFace(human, data, scaleFirst);
        AC_LOGI("%{public}s dealAestheticBigsquare FACE location %d", name(), data->location);
    } else if (human.bonesType == BONES_TYPE_HALF && isLargeHalfBody(human, data)) {
        getAestheticForHalf(human, data, scaleFirst);
        AC_LOGI("%{public}s dealAestheticBigsquare HALF location %d", name(), data->location);
    } else if (human.bonesType == BONES_TYPE_ALL && isLargeFullBody(human, data)) {
        getAestheticForAll(human, data, scaleFirst);
        AC_LOGI("%{public}s dealAestheticBigsquare BonesType::ALL location %{public}d", name(), data->location);
    } else {
        dealAestheticRuleWithoutBones(human, data);
        // Set after the call, so it replaces any body type stored by the rule without bones.
        data->BodyType = BONES_TYPE_NONE;
        AC_LOGI("%{public}s dealAestheticBigsquare NONE location %d", name(), data->location);
    }
}

void AestheticRuleSingleHumanSquare::getAestheticForFace(HumanMetadata &human, AestheticCompositionData *data,
                                                         float scaleFirst) {
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    const float scale = getScaleForFace(human, data, scaleFirst);
    AC_LOGI("%{public}s getAestheticForFace scaleFinal %{public}f, scaleFirst %{public}f", name(), scale, scaleFirst);
    data->BodyType = BONES_TYPE_FACE;
    getPostionForFace(human, data, scale, crop);
}

// Zooms until the face fills a quarter of the screen width or, without a usable face, the head
// fills a third. On a screen 1000 wide, a face 100 wide gives 1000 / 400 = 2.5. A face 1000 wide
// gives 0.25, and a scaleFirst of 0.5 then wins, as it is the lower limit.
float AestheticRuleSingleHumanSquare::getScaleForFace(const HumanMetadata &human, AestheticCompositionData *data,
                                                      float scaleFirst) {
    const float dx = static_cast<float>(data->deviceInfo.x);
    float scale = scaleFirst;
    if (faceSizesZoom(human.face.rect)) {
        scale = dx / (4.0f * static_cast<float>(human.face.rect.width));
    } else if (human.headRect.width != 0) {
        scale = dx / (3.0f * static_cast<float>(human.headRect.width));
    }
    return std::fmax(scale, scaleFirst);
}

// The reference box is the face, else the head, else the body, each judged by its area. The zoom
// asks for a face position off the origin instead, so the two steps can settle on different parts.
void AestheticRuleSingleHumanSquare::getPostionForFace(HumanMetadata &human, AestheticCompositionData *data, float sc,
                                                       Rect &crop) {
    AC_LOGI("%{public}s getPostionForFace", name());
    Rect ref = human.bodyRect;
    if (areaOf(human.face.rect) >= 1) {
        ref = human.face.rect;
    } else if (areaOf(human.headRect) > 0) {
        ref = human.headRect;
    }
    // A negative turn goes to the left helper and a positive one to the right helper, while the
    // log names the opposite side; trust the call when reading traces.
    if (human.faceOrientation == FACE_TURNED_NEGATIVE) {
        AC_LOGI("%{public}s getPostionForFace RIGHT", name());
        getLocationDistributionFaceLeft(human, data, sc, ref, crop);
    } else if (human.faceOrientation == FACE_TURNED_POSITIVE) {
        AC_LOGI("%{public}s getPostionForFace LEFT", name());
        getLocationDistributionFaceRight(human, data, sc, ref, crop);
    } else {
        AC_LOGI("%{public}s getPostionForFace MID", name());
        getLocationDistributionMiddle(human, data, sc, ref, crop);
    }
    // Has to come before restorePlacement, because it sets crop.y in pixels of the zoomed photo.
    getTopForFace(human, data, sc, ref, crop);
    restorePlacement(human, crop, sc, data);
    // The last step prefers the body, then the head, and keeps the earlier reference box when
    // neither has an area. The order differs from the one above, where the face comes first.
    Rect balanceRef = ref;
    if (areaOf(human.bodyRect) >= 1) {
        balanceRef = human.bodyRect;
    } else if (areaOf(human.headRect) > 0) {
        balanceRef = human.headRect;
    }
    fixMidToLR(human, balanceRef, data, sc, crop);
}

void AestheticRuleSingleHumanSquare::getLocationDistributionFaceLeft(const HumanMetadata &human,
                                                                     AestheticCompositionData *data, float sc, Rect ref,
                                                                     Rect &crop) {
    const float centre =
        static_cast<float>(ref.x) + static_cast<float>(static_cast<int64_t>(ref.width) + kFaceCentreShift) * 0.5f;
    locateLeft(human, data, sc, ref, crop, truncToInt32(centre * sc));
}

// The centre is the same as in the left variant: the shift keeps its sign and is not mirrored.
// With a centre of 215 and a zoom of 2, locateRight gets 430.
void AestheticRuleSingleHumanSquare::getLocationDistributionFaceRight(const HumanMetadata &human,
                                                                      AestheticCompositionData *data, float sc,
                                                                      Rect ref, Rect &crop) {
    AC_LOGI("%{public}s getLocationDistributionFaceRight", name());
    const float centre =
        static_cast<float>(ref.x) + static_cast<float>(static_cast<int64_t>(ref.width) + kFaceCentreShift) * 0.5f;
    locateRight(human, data, sc, ref, crop, truncToInt32(centre * sc), true);
}

// Puts the eye line, or the middle of ref when the face has no usable position, a third of the way
// down the screen. With a screen 1200 high and the line at 1000, y becomes 1000 - 400 = 600. If
// the zoomed photo is 1500 high, the window would end at 1800, so y is pulled back to 300.
void AestheticRuleSingleHumanSquare::getTopForFace(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                                   Rect ref, Rect &crop) {
    AC_LOGI("%{public}s getTopForFace", name());
    const int32_t refMiddle = toInt32Checked(static_cast<double>(static_cast<int64_t>(ref.y) + ref.height / 2));
    AC_LOGI("%{public}s getTopForFace t2 %{public}d", name(), refMiddle);
    const bool hasFacePosition = static_cast<int64_t>(human.face.rect.x) * human.face.rect.y >= 1;
    const int32_t top = hasFacePosition ? eyeLineOf(human.face) : refMiddle;
    AC_LOGI("%{public}s getTopForFace top %{public}d", name(), top);
    AC_LOGI("%{public}s getTopForFace scaleFinal %{public}f", name(), sc);
    const int64_t topLine = truncToInt32(static_cast<float>(top) * sc);
    AC_LOGI("%{public}s getTopForFace topLine %{public}d", name(), static_cast<int>(topLine));
    const int64_t dy = data->deviceInfo.y;
    if (topLine > dy / 3) {
        AC_LOGI("%{public}s getTopForFace 1", name());
        int64_t y = topLine - dy / 3;
        const int64_t hs = scaledHeightOf(data, sc);
        if (y + dy > hs) {
            // A zoomed photo shorter than the screen would make the difference negative; the
            // window then starts at the top.
            y = std::max<int64_t>(hs - dy, 0);
        }
        crop.y = toInt32Checked(static_cast<double>(y));
    } else {
        AC_LOGI("%{public}s getTopForFace 2", name());
        // The line already lies within the top third, so a higher window would start above the
        // photo.
        crop.y = 0;
    }
    AC_LOGI("%{public}s getTopForFace rectResult.y %{public}d", name(), crop.y);
}
