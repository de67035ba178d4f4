/*
 * Turns one person's rectangles into a photo crop with the screen's proportions. A zoom is chosen
 * from the body size, then crop x and y are found in scaled photo pixels, and restorePlacement
 * divides the crop back to photo pixels and stores it. The mask correction, fixMidToLR, runs after
 * that, on the restored crop. A full body that does not fit is sent through the half-body route,
 * which starts again with its own crop. The steps share state through data: location, BodyType,
 * isWideSubject and compositionResult, so their order matters.
 */
#include "aesthetic/composition/single_human_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Both size tests are strict, so a body side of exactly one third of the photo, 0.33333, passes
// this bar but not the wide one of 0.34.
constexpr float kSquareSizeThreshold = 0.3333f;
constexpr float kWideSizeThreshold = 0.34f;
constexpr float kWideBodyAspect = 1.4f;
constexpr float kHalfScreenShare = 0.6666f;

// The detour through double loses nothing here, since a double holds whole numbers exactly up to
// 2^53.
int32_t toInt32(int64_t value) { return toInt32Checked(static_cast<double>(value)); }

// The cast widens before multiplying, so the product is formed in 64 bits. Callers use an area of
// at least 1 as the test that a rectangle is present.
int64_t areaOf(const Rect &rect) { return static_cast<int64_t>(rect.width) * rect.height; }

// The fraction is dropped: 101 at scale 0.5 gives 50. Edges scaled one by one can therefore differ
// by a pixel from a scaled sum.
int64_t scaledInt(int64_t value, float sc) { return truncToInt32(static_cast<float>(value) * sc); }

// The cover scale of a half body: the photo width fills the screen, unless two thirds of the photo height
// would then not fill it.
float halfBodyScreenScale(const AestheticCompositionData *data) {
    const float dx = static_cast<float>(data->deviceInfo.x);
    const float dy = static_cast<float>(data->deviceInfo.y);
    const float w = static_cast<float>(data->pixelMapInfo.x);
    const float h = static_cast<float>(data->pixelMapInfo.y);
    float scale = dx / w;
    // With a 2000 x 2000 screen and a 3000 x 4000 photo, the width scale is 0.667 and two thirds
    // of the height come to about 1777, short of 2000, so the scale rises to about 0.75.
    if (scale * kHalfScreenShare * h < dy) {
        scale = dy / (kHalfScreenShare * h);
    }
    // A zero, negative or NaN scale becomes 1, because a comparison with NaN is false. Later steps
    // divide by the scale, so zero must not get through.
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace

int32_t SingleHumanPlacement::scaledWidthOf(const AestheticCompositionData *data, float sc) {
    return truncToInt32(static_cast<float>(data->pixelMapInfo.x) * sc);
}

int32_t SingleHumanPlacement::scaledHeightOf(const AestheticCompositionData *data, float sc) {
    return truncToInt32(static_cast<float>(data->pixelMapInfo.y) * sc);
}

// Half the width is added as a float and the result truncated once, so an odd width keeps its half
// pixel: x 101, width 51 and scale 0.5 give 63.25, then 63.
int64_t SingleHumanPlacement::scaledCentre(const Rect &rect, float sc) {
    return truncToInt32((static_cast<float>(rect.x) + static_cast<float>(rect.width) * 0.5f) * sc);
}

bool SingleHumanPlacement::isLargeHalfBody(const HumanMetadata &human, const AestheticCompositionData *data) const {
    const float threshold = wide() ? kWideSizeThreshold : kSquareSizeThreshold;
    const Rect &body = human.bodyRect;
    return static_cast<float>(body.height) / static_cast<float>(data->pixelMapInfo.x) > threshold ||
           static_cast<float>(body.width) / static_cast<float>(data->pixelMapInfo.y) > threshold;
}

bool SingleHumanPlacement::isLargeFullBody(const HumanMetadata &human, const AestheticCompositionData *data) const {
    const float threshold = wide() ? kWideSizeThreshold : kSquareSizeThreshold;
    const Rect &body = human.bodyRect;
    return static_cast<float>(body.height) / static_cast<float>(data->pixelMapInfo.y) > threshold ||
           static_cast<float>(body.width) / static_cast<float>(data->pixelMapInfo.x) > threshold;
}

void SingleHumanPlacement::getAestheticForAll(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst) {
    AC_LOGI("%{public}s getAestheticForAll", name());
    // The crop starts at screen size because, in scaled photo pixels, one unit is one screen
    // pixel. restoreResultSize shrinks it to photo size later.
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    const float scale = getScaleForAll(human, data, scaleFirst);
    // Must precede the position step, which may switch to the half-body route and set
    // BONES_TYPE_HALF. Assigned afterwards, this would overwrite that outcome.
    data->BodyType = BONES_TYPE_ALL;
    getPostionForAll(human, data, scale, crop);
}

// Also the last stage of the square fallback from a full body. In that case scaleFirst is the
// half-body cover scale and calPostionBigsquare has already set data->location.
void SingleHumanPlacement::getAestheticForHalf(HumanMetadata &human, AestheticCompositionData *data, float scaleFirst) {
    AC_LOGI("%{public}s getAestheticForHalf", name());
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    const float scale = getScaleForHalf(human, data, scaleFirst);
    data->BodyType = BONES_TYPE_HALF;
    getPostionForHalf(human, data, scale, crop);
}

namespace {

// The zoom of getScaleForAll and getScaleForHalf: a third of the screen height for a lying body, else the
// body at three quarters of the height or five sixths of the width, whichever is smaller.
float bodyScale(const char *name, const char *member, bool wide, const Rect &body, const AestheticCompositionData *data,
                float scaleFirst) {
    const float dx = static_cast<float>(data->deviceInfo.x);
    const float dy = static_cast<float>(data->deviceInfo.y);
    const float w = static_cast<float>(body.width);
    const float h = static_cast<float>(body.height);
    // An empty body keeps scaleFirst, which also avoids dividing by a zero width or height below.
    float scale = scaleFirst;
    if (areaOf(body) >= 1) {
        if (w / h > kWideBodyAspect) {
            // Only the height counts here, so a lying body may end up wider than the screen: 1200
            // x 300 on a height of 1800 gets scale 2 and becomes 2400 wide. The two forms are the
            // same fraction but can round differently in float, and later truncation can turn that
            // into a pixel.
            scale = wide ? dy * 0.3333333f / h : dy / (3.0f * h);
        } else {
            const float tempH = wide ? dy * 0.75f / h : 3.0f * dy / (4.0f * h);
            // For a 300 x 900 body on an 1800 x 1800 screen, the height allows 1.5 and the width
            // 5, so 1.5 is taken and the body becomes 1350 high.
            const float tempW = 5.0f * dx / (6.0f * w);
            AC_LOGI("%{public}s %{public}s scaleTempH %{public}f, scaleTempW %{public}f", name, member, tempH, tempW);
            scale = std::fmin(tempH, tempW);
        }
    }
    // scaleFirst is a floor. When it wins, the body can exceed the shares aimed at above, so the
    // position methods must test again whether it fits.
    const float finalScale = std::fmax(scale, scaleFirst);
    AC_LOGI("%{public}s %{public}s scaleFinal %{public}f, scaleFirst %{public}f", name, member, finalScale, scaleFirst);
    return finalScale;
}

}  // namespace

float SingleHumanPlacement::getScaleForAll(const HumanMetadata &human, AestheticCompositionData *data,
                                           float scaleFirst) {
    return bodyScale(name(), "getScaleForAll", wide(), human.bodyRect, data, scaleFirst);
}

float SingleHumanPlacement::getScaleForHalf(const HumanMetadata &human, AestheticCompositionData *data,
                                            float scaleFirst) {
    return bodyScale(name(), "getScaleForHalf", wide(), human.bodyRect, data, scaleFirst);
}

void SingleHumanPlacement::getPostionForAll(HumanMetadata &human, AestheticCompositionData *data, float sc,
                                            Rect &crop) {
    // A copy, because fixMidToLR takes its reference rectangle by mutable reference and the
    // person's record should stay as it is.
    Rect body = human.bodyRect;
    const int64_t dx = data->deviceInfo.x;
    const int64_t dy = data->deviceInfo.y;
    const int64_t sw = scaledInt(body.width, sc);
    const int64_t sh = scaledInt(body.height, sc);
    if (wide()) {
        // A body narrower than the screen passes at any height. One exactly as wide as the screen
        // passes only if its height fits too.
        if (sw < dx || (sw == dx && sh <= dy)) {
            AC_LOGI("%{public}s getPostionForAll getLocationDistribution", name());
            getLocationDistribution(human, data, sc, body, crop);
        } else {
            AC_LOGI("%{public}s getPostionForAll getAestheticForHalf", name());
            wideHalfPath(human, data, sc);
            // The half route has already stored its own result. Going on would overwrite it with
            // the full-body crop.
            return;
        }
        if (!getTopForAll(human, data, sc, crop)) {
            wideHalfPath(human, data, sc);
            return;
        }
    } else {
        // Multiplying first keeps the integer division meaningful, as 8 / 15 alone is 0. On a 2000
        // x 2000 screen, widths up to 1066 go by thirds, 1067 to 2000 go to the middle, and wider
        // bodies take the half route.
        if (sw <= dy * 8 / 15 && sh <= dy) {
            AC_LOGI("%{public}s getPostionForAll getLocationDistribution", name());
            getLocationDistribution(human, data, sc, body, crop);
        } else if (sw <= dx && sh <= dy) {
            AC_LOGI("%{public}s getPostionForAll getLocationDistributionMiddle", name());
            getLocationDistributionMiddle(human, data, sc, body, crop);
        } else {
            AC_LOGI("%{public}s getPostionForAll getAestheticForHalf", name());
            dealAestheticBigsquareAllToHalf(human, data, sc, body);
            return;
        }
        if (!getTopForAll(human, data, sc, crop)) {
            dealAestheticBigsquareAllToHalf(human, data, sc, body);
            return;
        }
    }
    // Converts crop to photo pixels in place, so fixMidToLR receives photo coordinates and needs
    // sc to relate them to the screen.
    restorePlacement(human, crop, sc, data);
    fixMidToLR(human, body, data, sc, crop);
}

// sc is the floor of the new zoom. When it came from getScaleForAll, the same formula on the same
// body returns sc again, so only the placement changes, not the zoom.
void SingleHumanPlacement::wideHalfPath(HumanMetadata &human, AestheticCompositionData *data, float sc) {
    AC_LOGI("%{public}s getAestheticForHalf", name());
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    const float scale = getScaleForHalf(human, data, sc);
    data->BodyType = BONES_TYPE_HALF;
    getPostionForHalf(human, data, scale, crop);
}

bool SingleHumanPlacement::getTopForAll(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                        Rect &crop) {
    AC_LOGI("%{public}s getTopForAll", name());
    const Rect &body = human.bodyRect;
    const int64_t dy = data->deviceInfo.y;
    const int64_t room = dy / 6;
    const int64_t top = scaledInt(body.y, sc);
    // The body needs strictly more than a sixth of the screen height above it. With dy 1800, a
    // scaled top of 300 fails, while 301 passes and gives y 1.
    if (top - room <= 0) {
        crop.y = 0;
        return false;
    }
    const int64_t hs = scaledHeightOf(data, sc);
    int64_t y = top - room;
    // Pulls the crop up when it would run past the photo's bottom. With dy 1800, scaled photo
    // height 2400 and top 1000, y 700 becomes 600 on a wide screen and 599 on a square one. The
    // floor of 0 covers a photo shorter than the screen.
    if (y + dy > hs) {
        y = std::max<int64_t>(wide() ? hs - dy : hs - dy - 1, 0);
    }
    crop.y = toInt32(y);
    if (wide()) {
        return true;
    }
    // Uses y after the pull-up, since moving the crop up pushes the body down in it. In the
    // example above the top sits at 401, so the scaled body may be at most 1399 high.
    return top - y + scaledInt(body.height, sc) <= dy;
}

void SingleHumanPlacement::getPostionForHalf(HumanMetadata &human, AestheticCompositionData *data, float sc,
                                             Rect &crop) {
    AC_LOGI("%{public}s getPostionForHalf", name());
    Rect body = human.bodyRect;
    const int64_t dx = data->deviceInfo.x;
    const int64_t dy = data->deviceInfo.y;
    const int64_t sw = scaledInt(body.width, sc);
    const int64_t sh = scaledInt(body.height, sc);
    // On the square screen the width alone decides, so a tall half body may be cut at the bottom.
    // The wide screen also asks for the height to fit.
    const bool fitsNarrow = wide() ? (sw <= dx && sh <= dy) : sw <= dy * 8 / 15;
    // Strict for wide: a body exactly as wide as the screen but too tall fails both tests and goes
    // to getLeftForHalf.
    const bool fitsWidth = wide() ? sw < dx : sw <= dx;
    if (fitsNarrow) {
        AC_LOGI("%{public}s getPostionForHalf getLocationDistribution", name());
        getLocationDistribution(human, data, sc, body, crop);
    } else if (fitsWidth) {
        AC_LOGI("%{public}s getPostionForHalf getLocationDistributionMiddle", name());
        getLocationDistributionMiddle(human, data, sc, body, crop);
    } else {
        if (!wide()) {
            AC_LOGI("%{public}s getPostionForHalf", name());
        }
        getLeftForHalf(human, data, sc, crop);
        // getLeftForHalf has already restored this same crop. Falling through would divide it by
        // sc a second time.
        return;
    }
    getTopForHalf(human, data, sc, crop);
    restorePlacement(human, crop, sc, data);
    fixMidToLR(human, body, data, sc, crop);
}

void SingleHumanPlacement::getTopForHalf(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                         Rect &crop) {
    AC_LOGI("%{public}s getTopForHalf", name());
    int64_t reference = human.bodyRect.y;
    // Without a body, the square screen measures from the head, then the face. With neither,
    // reference 0 leads to crop y 0.
    if (!wide() && areaOf(human.bodyRect) < 1) {
        if (areaOf(human.headRect) >= 1) {
            reference = human.headRect.y;
        } else if (areaOf(human.face.rect) >= 1) {
            reference = human.face.rect.y;
        } else {
            reference = 0;
        }
    }
    const int64_t dy = data->deviceInfo.y;
    const int64_t top = scaledInt(reference, sc);
    const int64_t room = dy / 6;
    // Unlike getTopForAll, too little room above is no failure here: the crop simply starts at the
    // photo's top.
    if (top > room) {
        AC_LOGI("%{public}s getTopForHalf 1", name());
        int64_t y = top - room;
        const int64_t hs = scaledHeightOf(data, sc);
        if (y + dy > hs) {
            y = std::max<int64_t>(hs - dy - 1, 0);
        }
        crop.y = toInt32(y);
    } else {
        AC_LOGI("%{public}s getTopForHalf 2", name());
        crop.y = 0;
    }
}

void SingleHumanPlacement::getTopForHalfW(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                          Rect &crop) {
    const int64_t dy = data->deviceInfo.y;
    const int64_t top = scaledInt(human.bodyRect.y, sc);
    // The crop moves only when the body starts below a third of the screen, but then leaves a
    // sixth above it. With dy 1800, top 500 keeps y 0, while top 700 gives y 400.
    if (top > dy / 3) {
        AC_LOGI("%{public}s getTopForHalf 1", name());
        // Both forms leave the same margin, since the nested integer divisions come to dy / 6: a
        // height of 1100 gives 183 either way.
        int64_t y = wide() ? top - (dy / 3) / 2 : top - dy / 6;
        const int64_t hs = scaledHeightOf(data, sc);
        if (y + dy > hs) {
            y = std::max<int64_t>(hs - dy - 1, 0);
            AC_LOGI("%{public}s getTopForHalf 2", name());
        }
        crop.y = toInt32(y);
    } else {
        AC_LOGI("%{public}s getTopForHalf 3", name());
        crop.y = 0;
    }
}

void SingleHumanPlacement::getLeftForHalf(HumanMetadata &human, AestheticCompositionData *data, float sc, Rect &crop) {
    const bool byHead = areaOf(human.headRect) >= 1;
    if (wide()) {
        AC_LOGI("%{public}s getLeftForHalf %{public}s", name(), byHead ? "headRect" : "bodyRect");
    } else {
        AC_LOGI("%{public}s getLeftForHalf %{public}s", name(), byHead ? "Head" : "Center");
    }
    // The head, when present, steers the horizontal steps, while getTopForHalfW still measures
    // from the top of the body.
    Rect ref = byHead ? human.headRect : human.bodyRect;
    getLocationDistribution(human, data, sc, ref, crop);
    getTopForHalfW(human, data, sc, crop);
    restorePlacement(human, crop, sc, data);
    fixMidToLR(human, ref, data, sc, crop);
    data->isWideSubject = true;
}

void SingleHumanPlacement::restorePlacement(const HumanMetadata &human, Rect &crop, float sc,
                                            AestheticCompositionData *data) {
    // Relies on data->location being set by the distribution step. LEFT and RIGHT move the crop to
    // the body's edge, while MID keeps its x.
    if (style_.flushToSide) {
        if (areaOf(human.bodyRect) >= 1) {
            if (data->location == LEFT) {
                checkIfOversize(human, data, sc, crop);
            } else if (data->location == RIGHT) {
                checkIfTooLong(human, data, sc, crop);
            }
        }
        // Read after the flush step, which may reset the crop size. With a scaled photo width of
        // 2400 and a crop 1800 wide, a LEFT body starting at 900 asks for x 900 and gets 600. A
        // photo smaller than the crop gives 0.
        const int64_t lastX = std::max<int64_t>(static_cast<int64_t>(scaledWidthOf(data, sc)) - crop.width, 0);
        const int64_t lastY = std::max<int64_t>(static_cast<int64_t>(scaledHeightOf(data, sc)) - crop.height, 0);
        crop.x = toInt32(std::min<int64_t>(std::max<int64_t>(crop.x, 0), lastX));
        crop.y = toInt32(std::min<int64_t>(std::max<int64_t>(crop.y, 0), lastY));
        AC_LOGI("%{public}s flushToSide location %{public}d, x %{public}d, y %{public}d", name(), data->location,
                crop.x, crop.y);
    }
    // Comes last because the edges and limits above are in scaled pixels, and this changes the
    // crop's units.
    restoreResultSize(crop, sc, data);
}

// Call once per crop, with sc above zero. At sc 1.5, x 700 and width 1800 become 466 and 1200;
// each value is truncated on its own.
void SingleHumanPlacement::restoreResultSize(Rect &crop, float sc, AestheticCompositionData *data) {
    crop.x = truncToInt32(static_cast<float>(crop.x) / sc);
    crop.y = truncToInt32(static_cast<float>(crop.y) / sc);
    crop.width = truncToInt32(static_cast<float>(crop.width) / sc);
    crop.height = truncToInt32(static_cast<float>(crop.height) / sc);
    data->compositionResult.cropRect = crop;
    AC_LOGI("%{public}s restoreResultSize scaleSecond %{public}f", name(), sc);
    AC_LOGI("%{public}s restoreResultSize x %{public}d, y %{public}d, w %{public}d, h %{public}d", name(), crop.x,
            crop.y, crop.width, crop.height);
}

void SingleHumanPlacement::dealAestheticRuleWithoutBones(HumanMetadata human, AestheticCompositionData *data) {
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    if (!wide()) {
        if (!human.hasBody) {
            AestheticRuleSingleSalient().dealCompleteRule(data, human.headRect, scale);
            return;
        }
        if (isSmallOnScreen(human, data, scale)) {
            AC_LOGI("AestheticRuleSingleHuman dealAestheticRuleWithoutBones deviceRatio > ruleMin");
        }
        // On the square screen every person with a body gets this crop; the wide screen reserves
        // it for those isSmallOnScreen accepts.
        writeZoomedCentredCrop(human, data);
        return;
    }
    AC_LOGI("%{public}s dealAestheticRuleWithoutBones start", name());
    if (!human.hasBody) {
        AC_LOGI("%{public}s dealAestheticRuleWithoutBones dealCompleteRule", name());
        AestheticRuleSingleSalient().dealCompleteRule(data, human.headRect, scale);
        return;
    }
    AC_LOGI("%{public}s dealAestheticRuleWithoutBones hasBody", name());
    if (isSmallOnScreen(human, data, scale)) {
        AC_LOGI("%{public}s dealAestheticRuleWithoutBones deviceRatio > ruleMin", name());
        writeZoomedCentredCrop(human, data);
        return;
    }
    AC_LOGI("%{public}s dealAestheticRuleWithoutBones hasBody dealCompleteRule", name());
    // A body that isSmallOnScreen rejects uses the salient rule too, but with the rectangle from
    // zoomSubject instead of the head.
    AestheticRuleSingleSalient().dealCompleteRule(data, zoomSubject(human), scale);
}

// The two unnamed arguments are ignored: the zoom starts anew from the half-body cover scale, and
// the reference is the head.
void SingleHumanPlacement::dealAestheticBigsquareAllToHalf(HumanMetadata &human, AestheticCompositionData *data, float,
                                                           Rect) {
    // Changes the caller's record, whereas wideHalfPath leaves bonesType alone and sets only
    // data->BodyType.
    human.bonesType = BONES_TYPE_HALF;
    Rect head = human.headRect;
    calPostionBigsquare(human, head, data);
    const float scaleScreen = halfBodyScreenScale(data);
    AC_LOGI("%{public}s dealAestheticBigsquare BonesType::ALL fix to BonesType::HALF scale_screen %{public}f", name(),
            scaleScreen);
    getAestheticForHalf(human, data, scaleScreen);
}

// Sets bonesType here and leaves data->BodyType to wideHalfPath, so both end as HALF. No location
// is worked out from the head, unlike in the square fallback.
void SingleHumanPlacement::dealWideAllToHalf(HumanMetadata &human, AestheticCompositionData *data) {
    human.bonesType = BONES_TYPE_HALF;
    const float scaleScreen = halfBodyScreenScale(data);
    AC_LOGI(
        "AestheticRuleSingleHumanSquare dealAestheticBigsquare BonesType::ALL fix to BonesType::HALF scale_screen "
        "%{public}f",
        scaleScreen);
    wideHalfPath(human, data, scaleScreen);
}

void SingleHumanPlacement::calPostionBigsquare(HumanMetadata &human, Rect &ref, AestheticCompositionData *data) {
    const int64_t refCentre = static_cast<int64_t>(ref.x) + ref.width / 2;
    const int64_t photoCentre = data->pixelMapInfo.x / 2;
    // Positive when the reference lies left of the photo's centre, as a share of the photo width.
    const float share = static_cast<float>(photoCentre - refCentre) / static_cast<float>(data->pixelMapInfo.x);
    AC_LOGI("%{public}s calPostionBigsquare %{public}f", name(), share);
    AC_LOGI("%{public}s calPostionBigsquare human.faceType %{public}d", name(), human.faceOrientation);
    // A turned face decides the side whatever the person's position; the centre comparison below
    // is for the other orientations.
    if (human.faceOrientation == FACE_TURNED_POSITIVE) {
        AC_LOGI("%{public}s calPostionBigsquare 1 RIGHT", name());
        data->location = RIGHT;
        return;
    }
    if (human.faceOrientation == FACE_TURNED_NEGATIVE) {
        AC_LOGI("%{public}s calPostionBigsquare 1 LEFT", name());
        data->location = LEFT;
        return;
    }
    AC_LOGI("%{public}s calPostionBigsquare 1 MID", name());
    // Offsets up to 1% of the photo width count as centred. In a photo 4000 wide, a centre at 1950
    // gives 0.0125 and LEFT, while 1980 gives 0.005 and MID.
    if (photoCentre > refCentre && std::fabs(share) > 0.01f) {
        data->location = LEFT;
    } else if (photoCentre < refCentre && std::fabs(share) > 0.01f) {
        data->location = RIGHT;
    } else {
        data->location = MID;
    }
}

void SingleHumanPlacement::checkIfOversize(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                           Rect &crop) {
    const Rect &body = human.bodyRect;
    const int64_t dx = data->deviceInfo.x;
    const int64_t left = scaledInt(body.x, sc);
    // Adds in photo pixels and truncates once: x 101 and width 101 at scale 0.5 give 101, where
    // scaling each first would give 100.
    const int64_t right = scaledInt(static_cast<int64_t>(body.x) + body.width, sc);
    if (scaledInt(body.width, sc) <= dx) {
        // May reach past the photo's right side for a body far to the right; restorePlacement then
        // limits x.
        crop.x = toInt32(left);
        crop.width = data->deviceInfo.x;
        crop.height = data->deviceInfo.y;
    } else if (data->location == RIGHT) {
        crop.x = toInt32(right - dx);
    } else if (data->location == LEFT) {
        crop.x = toInt32(left);
    }
}

void SingleHumanPlacement::checkIfTooLong(const HumanMetadata &human, AestheticCompositionData *data, float sc,
                                          Rect &crop) {
    const Rect &body = human.bodyRect;
    const int64_t dx = data->deviceInfo.x;
    const int64_t left = scaledInt(body.x, sc);
    const int64_t right = scaledInt(static_cast<int64_t>(body.x) + body.width, sc);
    if (scaledInt(body.width, sc) <= dx) {
        // Negative when the body ends less than a screen width from the photo's left side: right
        // 1500 with dx 1800 gives -300, which restorePlacement raises to 0.
        crop.x = toInt32(right - dx);
        crop.width = data->deviceInfo.x;
        crop.height = data->deviceInfo.y;
    } else if (data->location == RIGHT) {
        crop.x = toInt32(right - dx);
    } else if (data->location == LEFT) {
        crop.x = toInt32(left);
    }
}

void SingleHumanPlacement::dealPlacementEx(const char *member, const HumanMetadata &human,
                                           AestheticCompositionData *data, float sc, Rect &crop) {
    AC_LOGI("%{public}s %{public}s", name(), member);
    const Rect &body = human.bodyRect;
    const int64_t dx = data->deviceInfo.x;
    // A body that fits needs only its location worked out. The rest of the method handles bodies
    // wider than the screen.
    if (scaledInt(body.width, sc) <= dx) {
        fixLocationDistribution(human, sc, data, crop);
        return;
    }
    // The crop arrives restored: a MID crop keeps its x, a side crop is flush with the body's edge.
    if (data->location == LEFT) {
        // Scaling, truncating and dividing repeats the rounding of a flush crop that was restored:
        // x 101 at scale 1.5 gives 151, then 100. Using body.x directly would give 101.
        crop.x = truncToInt32(static_cast<float>(scaledInt(body.x, sc)) / sc);
    } else if (data->location == RIGHT) {
        // dx is in screen pixels, so it is subtracted before the division by sc.
        const int64_t x = scaledInt(static_cast<int64_t>(body.x) + body.width, sc) - dx;
        crop.x = truncToInt32(static_cast<float>(x) / sc);
    }
    // Overwritten only after the branches above have read the side. The crop is stored directly
    // below because it is already in photo pixels.
    data->location = MID;
    data->isWideSubject = true;
    data->compositionResult.cropRect = crop;
    AC_LOGI("%{public}s %{public}s rectResult.y %{public}d", name(), member, crop.y);
}

void SingleHumanPlacement::placeTopByInfo(const char *member, AestheticCompositionData *data, float sc,
                                          const CalInputInfo &info, Rect &crop) {
    const int64_t dy = data->deviceInfo.y;
    const int64_t top = scaledInt(info.top, sc);
    // With topShare 0.25 and dy 1600 the target is 400. A scaled top of 900 gives y 500, or 399 if
    // the scaled photo is only 2000 high. A top of 400 or less gives y 0 and sits at or above the
    // target.
    if (info.topShare * static_cast<float>(dy) < static_cast<float>(top)) {
        int64_t y = truncToInt32(static_cast<float>(top) - static_cast<float>(dy) * info.topShare);
        const int64_t hs = scaledHeightOf(data, sc);
        if (y + dy > hs) {
            y = std::max<int64_t>(hs - dy - 1, 0);
        }
        // Still in scaled pixels, so the crop has to be restored afterwards.
        crop.y = toInt32(y);
        AC_LOGI("%{public}s %{public}s fix hedTop fix %{public}d", name(), member, crop.y);
    } else {
        crop.y = 0;
        AC_LOGI("%{public}s %{public}s not Top rectResult.y %{public}d", name(), member, crop.y);
    }
}
