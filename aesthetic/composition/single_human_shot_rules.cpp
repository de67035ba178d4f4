/*
 * Chooses which part of a photo of one person fills the screen. The bones type selects a body rule
 * or the close-up rule. These start from the screen scale and multiply it by a factor of at least
 * 1, so that the body or face takes its share of the screen. Anchors, subject and photo size are
 * then expressed in pixels of the zoomed photo, where clipPixelMapWithAnchor places a screen-sized
 * crop. A small person can get a centred crop from unscaled rectangles instead. Results go into
 * the caller's AestheticCompositionData; a refused subject leaves its crop unchanged.
 */
#include "aesthetic/composition/single_human_shot_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

// Adds up to 1 with kFullBodyHeightShare: a top edge at one sixth and a height of five sixths end
// the body at the crop's lower edge.
constexpr float kBodyTopShare = 0.1666667f;
constexpr float kEyeLineShare = 0.3333333f;
constexpr float kFullBodyHeightShare = 0.8333333f;
constexpr float kHalfBodyMinHeightShare = 0.5f;
constexpr float kFrontalFaceWidthShare = 0.6666667f;
constexpr float kTurnedFaceWidthShare = 0.5f;
constexpr float kGazeRoomShare = 0.1666667f;
constexpr float kPresentScore = 0.5f;

// Origin and size are rounded separately, so the right edge can fall short: at 0.5, x 3 and width
// 3 give 1 + 1 = 2, where 0.5 * 6 is 3.
Rect floorScaled(float scale, const Rect &rect) {
    return Rect{floorToInt32(scale * static_cast<float>(rect.x)), floorToInt32(scale * static_cast<float>(rect.y)),
                floorToInt32(scale * static_cast<float>(rect.width)),
                floorToInt32(scale * static_cast<float>(rect.height))};
}

Point ceilScaled(float scale, const Point &size) {
    return Point{ceilToInt32(scale * static_cast<float>(size.x)), ceilToInt32(scale * static_cast<float>(size.y)), 0.0};
}

// Callers divide by this, so they must check sideCoversScreenPixel first: a side under one pixel
// gives 0.
float scaledSide(float scale, int32_t side) {
    return static_cast<float>(floorToInt32(scale * static_cast<float>(side)));
}

// The body anchors of the full- and half-body rules: centre, and the top one sixth below the crop top.
ClipPara bodyClip(const Rect &scaledBody, float scale) {
    ClipPara clip;
    clip.anchorX = truncToInt32(static_cast<float>(scaledBody.x) + static_cast<float>(scaledBody.width) * 0.5f);
    clip.xRatio = 0.5f;
    clip.xFlag = true;
    clip.anchorY = scaledBody.y;
    clip.yRatio = kBodyTopShare;
    clip.yFlag = true;
    clip.scale = scale;
    return clip;
}

bool pairPresent(const std::vector<Point> &points, size_t a, size_t b) {
    return points[a].score > kPresentScore && points[b].score > kPresentScore;
}

}  // namespace

bool SingleHumanShotRules::hasUsableSizes(const AestheticCompositionData *data) const {
    const Point &screen = data->deviceInfo;
    const Point &image = data->pixelMapInfo;
    if (screen.x >= 1 && screen.y >= 1 && image.x >= 1 && image.y >= 1) {
        return true;
    }
    AC_LOGE("%{public}s rejects size: screen %{public}d x %{public}d, image %{public}d x %{public}d", name_, screen.x,
            screen.y, image.x, image.y);
    return false;
}

// Compares the longer scaled side with the screen side on the same axis. On a screen 1000 high, a
// 100 x 400 body gives 1000 / 400 = 2.5: small under a minimum of 2, not under 3. The photo height
// is a divisor and must not be 0.
bool SingleHumanShotRules::isSmallOnScreen(const HumanMetadata &human, const AestheticCompositionData *data,
                                           float scale) const {
    if (!human.hasBody) {
        return false;
    }
    const Rect &body = human.bodyRect;
    const int64_t bottom = static_cast<int64_t>(body.y) + body.height;
    const float photoHeight = static_cast<float>(data->pixelMapInfo.y);
    // Cut means that the lower edge lies within 5% of the photo height, on either side: a bottom
    // at 960 of 1000 differs by 0.04.
    const bool cutByBottom = std::fabs(static_cast<float>(bottom) - photoHeight) / photoHeight <= 0.05f;
    const float ruleMin = cutByBottom && human.bonesType != BONES_TYPE_ALL ? 3.0f : 2.0f;
    const int32_t width = floorToInt32(scale * static_cast<float>(body.width));
    const int32_t height = floorToInt32(scale * static_cast<float>(body.height));
    const int32_t longer = std::max(width, height);
    if (longer < 1) {
        return false;
    }
    const int32_t screenSide = width < height ? data->deviceInfo.y : data->deviceInfo.x;
    return static_cast<float>(screenSide) / static_cast<float>(longer) > ruleMin;
}

Rect SingleHumanShotRules::zoomSubject(const HumanMetadata &human) {
    if (human.hasFace) {
        return human.face.rect;
    }
    return human.hasHead ? human.headRect : human.bodyRect;
}

// Passes the subject in photo pixels, whereas the bones rules scale it beforehand. Those rules
// also leave status unchanged.
void SingleHumanShotRules::writeZoomedCentredCrop(const HumanMetadata &human, AestheticCompositionData *data) const {
    data->compositionResult.status = 0;
    data->compositionResult.cropRect = AestheticRuleUtils::getCropRectWithRectCentreWithScale(
        extraOf(data), zoomSubject(human), kSmallPersonWidthShare, kSmallPersonTopClockShare,
        kSmallPersonTopNoClockShare);
}

AestheticExtraData SingleHumanShotRules::extraOf(const AestheticCompositionData *data) {
    return AestheticExtraData{data->deviceInfo, data->pixelMapInfo, data->deviceType, kHumanRuleHeightRatio};
}

bool SingleHumanShotRules::coversScreenPixel(const Rect &rect, float scale) {
    return sideCoversScreenPixel(rect.width, scale) && sideCoversScreenPixel(rect.height, scale);
}

// Rounds exactly as the rules' divisors do, so true means a divisor of at least 1. At scale 0.3 a
// side of 4 gives 1 and passes; a side of 3 gives 0 and fails.
bool SingleHumanShotRules::sideCoversScreenPixel(int32_t side, float scale) { return scaledSide(scale, side) >= 1.0f; }

int32_t SingleHumanShotRules::eyeLineOf(const Face &face) {
    if (face.points.size() >= 2) {
        // Summed in 64 bits so that two large values cannot overflow. Halving drops the fraction:
        // 101 and 104 give 102.
        return static_cast<int32_t>((static_cast<int64_t>(face.points[0].y) + face.points[1].y) / 2);
    }
    return toInt32Checked(static_cast<double>(static_cast<int64_t>(face.rect.y) + face.rect.height / 2));
}

// The rules receive copies, so the caller's record does not change. When no rule runs, the
// previous cropRect stays.
void SingleHumanShotRules::dealAestheticRuleWithBones(HumanMetadata human, AestheticCompositionData *data) {
    switch (human.bonesType) {
        case BONES_TYPE_ALL:
            dealCompleteRule(human, data);
            break;
        case BONES_TYPE_HALF:
            dealPartialRule(human, data);
            break;
        case BONES_TYPE_FACE:
            if (human.hasFace) {
                dealCloseUpRule(human, data);
            }
            break;
        default:
            break;
    }
}

void SingleHumanShotRules::dealCompleteRule(HumanMetadata human, AestheticCompositionData *data) {
    AC_LOGI("%{public}s dealCompleteRule", name_);
    const float screenScale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const Rect &body = human.bodyRect;
    if (!coversScreenPixel(body, screenScale)) {
        AC_LOGW("%{public}s dealCompleteRule body below one screen pixel, crop kept", name_);
        return;
    }
    // Both factors are held at 1 or more, so the zoom does not drop below the screen scale when
    // the body already overfills the screen.
    const float scaleHeight = std::fmax(
        static_cast<float>(data->deviceInfo.y) * kFullBodyHeightShare / scaledSide(screenScale, body.height), 1.0f);
    const float scaleWidth =
        std::fmax(static_cast<float>(data->deviceInfo.x) / scaledSide(screenScale, body.width), 1.0f);
    AC_LOGI("%{public}s BonesType::ALL, scaleHeight: %f, scaleWidth: %f", name_, scaleHeight, scaleWidth);
    // The smaller factor respects both limits. On a 1200 x 1200 screen a 500 x 400 body allows
    // 1000 / 400 = 2.5 by height and 1200 / 500 = 2.4 by width, so 2.4 is used.
    const float scale = screenScale * std::fmin(scaleHeight, scaleWidth);
    AC_LOGI("%{public}s BonesType::ALL, scaleFirst: %f, scale: %f", name_, screenScale, scale);

    const Rect scaledBody = floorScaled(scale, body);
    logRect(named(", scaleHumanRect").c_str(), scaledBody);
    const Point scaledImage = ceilScaled(scale, data->pixelMapInfo);
    logPoint(named(", scalePixelMapInfo").c_str(), scaledImage);
    logPoint(named(", deviceInfo").c_str(), data->deviceInfo);

    ClipPara clip = bodyClip(scaledBody, scale);
    // Must follow bodyClip: a face or head replaces the horizontal anchor, and with neither the
    // body centre stays in force.
    calClipParaWithFace(human, clip, scale);
    // Enters with the screen's size in zoomed pixels and comes back divided by clip.scale, in
    // photo pixels. Clip, body and photo size must therefore share one scale.
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    AestheticRuleUtils::clipPixelMapWithAnchor(clip, scaledBody, scaledImage, crop);
    data->compositionResult.cropRect = crop;
}

void SingleHumanShotRules::dealPartialRule(HumanMetadata human, AestheticCompositionData *data) {
    AC_LOGI("%{public}s dealPartialRule", name_);
    const float screenScale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const Rect &body = human.bodyRect;
    if (!coversScreenPixel(body, screenScale)) {
        AC_LOGW("%{public}s dealPartialRule body below one screen pixel, crop kept", name_);
        return;
    }
    const float screenW = static_cast<float>(data->deviceInfo.x);
    const float screenH = static_cast<float>(data->deviceInfo.y);
    const float bodyH = scaledSide(screenScale, body.height);
    const float bodyW = scaledSide(screenScale, body.width);
    const float scaleHeight = std::fmax(screenH * kFullBodyHeightShare / bodyH, 1.0f);
    // Comes out as 1 for a body wider than the screen, which would block the zoom if it entered
    // the minimum below.
    const float scaleWidth = std::fmax(screenW / bodyW, 1.0f);
    AC_LOGI("%{public}s BonesType::HALF, scaleHeight: %f, scaleWidth: %f", name_, scaleHeight, scaleWidth);
    // A body wider than the screen is zoomed by its height alone.
    const float fit = screenW < bodyW ? scaleHeight : std::fmin(scaleHeight, scaleWidth);
    // Makes the body at least half the screen height, even if it then overflows sideways. On a
    // 1200 x 1200 screen a 1000 x 300 body fits at 1.2, but 600 / 300 = 2 wins and it becomes 2000
    // wide.
    const float factor = std::fmax(fit, std::fmax(screenH * kHalfBodyMinHeightShare / bodyH, 1.0f));
    const float scale = screenScale * factor;
    AC_LOGI("%{public}s BonesType::HALF, scaleFirst: %f, scale: %f", name_, screenScale, scale);

    const Rect scaledBody = floorScaled(scale, body);
    const Point scaledImage = ceilScaled(scale, data->pixelMapInfo);
    ClipPara clip = bodyClip(scaledBody, scale);
    calClipParaWithFace(human, clip, scale);
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    AestheticRuleUtils::clipPixelMapWithAnchor(clip, scaledBody, scaledImage, crop);
    data->compositionResult.cropRect = crop;
}

void SingleHumanShotRules::dealCloseUpRule(HumanMetadata human, AestheticCompositionData *data) {
    const float screenScale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const Rect &face = human.face.rect;
    const float faceWidth = scaledSide(screenScale, face.width);
    if (!sideCoversScreenPixel(face.width, screenScale)) {
        AC_LOGW("%{public}s dealCloseUpRule face below one screen pixel, crop kept", name_);
        return;
    }
    const bool turned = human.faceOrientation == FACE_TURNED_POSITIVE || human.faceOrientation == FACE_TURNED_NEGATIVE;
    // On a 1200-wide screen, a scaled face 200 wide grows 600 / 200 = 3 times when turned and 800
    // / 200 = 4 times otherwise.
    const float widthShare = turned ? kTurnedFaceWidthShare : kFrontalFaceWidthShare;
    const float factor = std::fmax(widthShare * static_cast<float>(data->deviceInfo.x) / faceWidth, 1.0f);
    AC_LOGI("%{public}s dealCloseUpRule scaleSecond %f, midFace: %d", name_, factor, human.faceOrientation);
    const float scale = screenScale * factor;

    ClipPara clip;
    clip.xFlag = true;
    clip.anchorY = truncToInt32(scale * static_cast<float>(eyeLineOf(human.face)));
    clip.yRatio = kEyeLineShare;
    clip.yFlag = true;
    clip.scale = scale;
    // Has to run before the orientation branches: it writes the face centre with a share of 0.5,
    // which would undo the edge anchors set below.
    calClipParaWithFace(human, clip, scale);
    // A turned face keeps room on the side it looks to.
    if (human.faceOrientation == FACE_TURNED_POSITIVE) {
        // Pins the face's left edge at one sixth of the crop. A face half the crop wide then ends
        // at two thirds, leaving a third free on the right.
        clip.anchorX = floorToInt32(scale * static_cast<float>(face.x));
        clip.xRatio = kGazeRoomShare;
    } else if (human.faceOrientation == FACE_TURNED_NEGATIVE) {
        const int64_t right = static_cast<int64_t>(floorToInt32(scale * static_cast<float>(face.x))) +
                              floorToInt32(scale * static_cast<float>(face.width));
        clip.anchorX = toInt32Checked(static_cast<double>(right));
        clip.xRatio = 1.0f - kGazeRoomShare;
    } else {
        clip.xRatio = 0.5f;
    }
    const Rect scaledFace = floorScaled(scale, face);
    const Point scaledImage = ceilScaled(scale, data->pixelMapInfo);
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    AestheticRuleUtils::clipPixelMapWithAnchor(clip, scaledFace, scaledImage, crop);
    data->compositionResult.cropRect = crop;
    // Reached only after a crop is written, so a refused face leaves isCloseUp as it was.
    if (marksCloseUp_) {
        data->isCloseUp = true;
    }
}

void SingleHumanShotRules::calClipParaWithFace(const HumanMetadata &human, ClipPara &clip, float scale) {
    AC_LOGI("%{public}s calClipParaWithFace", name_);
    if (human.hasFace) {
        const Rect &face = human.face.rect;
        clip.anchorX = truncToInt32(static_cast<float>(floorToInt32(scale * static_cast<float>(face.x))) +
                                    static_cast<float>(floorToInt32(scale * static_cast<float>(face.width))) * 0.5f);
        clip.xRatio = 0.5f;
        return;
    }
    if (!human.hasHead) {
        return;
    }
    // The head rectangle is not read: hasHead only opens this branch, and the body gives the span
    // unless enough skeleton points replace it.
    int64_t left = human.bodyRect.x;
    int64_t width = human.bodyRect.width;
    const std::vector<Point> &points = human.bones.points;
    if (human.hasBones && points.size() >= kSkeletonPointCount) {
        int64_t maxX = 0;
        int64_t maxY = 0;
        int64_t minX = INT32_MAX;
        int64_t minY = INT32_MAX;
        for (size_t i = 0; i < 3; ++i) {
            if (points[i].score > 0.0) {
                maxX = std::max<int64_t>(maxX, points[i].x);
                maxY = std::max<int64_t>(maxY, points[i].y);
                minX = std::min<int64_t>(minX, points[i].x);
                minY = std::min<int64_t>(minY, points[i].y);
            }
        }
        const bool boxed = maxX - minX > 0 && maxY - minY > 0;
        left = boxed ? minX : 0;
        width = boxed ? maxX - minX : 0;
    }
    // Truncated in photo pixels before scaling, the reverse of the face branch: left 100 and width
    // 51 give 125, then 250 at scale 2.
    const int32_t centre = truncToInt32(static_cast<float>(left) + static_cast<float>(width) * 0.5f);
    clip.anchorX = truncToInt32(static_cast<float>(centre) * scale);
    clip.xRatio = 0.5f;
}

std::pair<bool, float> SingleHumanShotRules::calStretchMetrics(const Bones &bones) {
    const std::vector<Point> &p = bones.points;
    AC_LOGI("%{public}s calStretchMetrics: start, bones: size: %lu", name_, static_cast<unsigned long>(p.size()));
    // The size test comes first and short-circuits, so the indices up to 16 are valid when the
    // pairs are read.
    if (p.size() != kSkeletonPointCount || !pairPresent(p, 1, 2) || !pairPresent(p, 5, 6) || !pairPresent(p, 11, 12) ||
        !pairPresent(p, 13, 14) || !pairPresent(p, 15, 16)) {
        return {false, 0.0f};
    }
    const double eye = AestheticRuleUtils::calEuclideanDis(p[1], p[2]);
    const double shoulder = AestheticRuleUtils::calEuclideanDis(p[5], p[6]);
    const double hip = AestheticRuleUtils::calEuclideanDis(p[11], p[12]);
    const double knee = AestheticRuleUtils::calEuclideanDis(p[13], p[14]);
    const double ankle = AestheticRuleUtils::calEuclideanDis(p[15], p[16]);
    // Dividing by the eye distance makes the measures independent of the person's size. If it is
    // zero, stretch becomes NaN, both tests below fail and nothing is found.
    const double ratios[] = {hip / eye, knee / eye, ankle / eye};
    const double mean = (ratios[0] + ratios[1] + ratios[2]) / 3.0;
    double squares = 0.0;
    for (const double r : ratios) {
        squares += (r - mean) * (r - mean);
    }
    // Standard deviation of the three ratios: 4, 3 and 2 have mean 3 and squares adding up to 2,
    // so stretch is about 0.82.
    const double stretch = std::sqrt(squares / 3.0);
    const double sw = (shoulder - eye) * (hip - eye) / (eye * eye);
    AC_LOGI("%{public}s calStretchMetrics sw %f, stretch %f", name_, sw, stretch);
    const int64_t kneeY = (static_cast<int64_t>(p[13].y) + p[14].y) / 2;
    const int64_t ankleY = (static_cast<int64_t>(p[15].y) + p[16].y) / 2;
    const int64_t hipY = (static_cast<int64_t>(p[11].y) + p[12].y) / 2;
    // Midway between knees and ankles: 700 and 900 give 800. Eye 10, shoulder 60 and hip 40 give
    // sw = 50 * 30 / 100 = 15, which lands here; exactly 22 does too.
    if (sw <= 22.0 && stretch < 2.2) {
        return {true, static_cast<float>(kneeY + (ankleY - kneeY) / 2)};
    }
    // Midway between knees and hips, so higher up: 700 and 500 give 600. Both sw bounds are
    // exclusive, and a larger sw finds no line.
    if (sw > 22.0 && sw < 44.0 && stretch < 1.9) {
        return {true, static_cast<float>(kneeY + (hipY - kneeY) / 2)};
    }
    return {false, 0.0f};
}
