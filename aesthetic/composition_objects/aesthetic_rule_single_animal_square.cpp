/*
 * Crops a photo with one animal for a square screen by moving a screen-sized window over the
 * scaled photo. The animal's type picks the road: a scale is derived from the body, x is set by
 * thirds or by centring, y from the body's top or the head, and restoreResultSize turns the window
 * into photo pixels and stores it. Along the way data->location and data->BodyType record where
 * the subject sits and which road was taken. Placement steps expect scaled pixels, so they must
 * run before restoreResultSize, while fixMidToLR works on the stored crop and comes after it. A
 * body without usable head data goes to the salient rule and gets just a vertical correction.
 */
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_square.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/composition_objects/animal_records.h"
#include "aesthetic/composition_objects/mask_side_count.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr const char *kName = "AestheticRuleSingleAnimalSquare";
// The body-only road's balance: lopsided, so a body wider than the screen keeps its heavier half.
constexpr BalanceStatus kBodyBalance{false, 10.0f, 10.0f};
// A whole animal smaller than this share of the photo each way is placed from its body alone.
constexpr float kLargeBodyShare = 0.34f;

// Takes a double so that callers can pass a sum such as x + width without int32 overflow. The
// fraction is cut, not rounded: 7 at scale 1.5 gives 10.
int32_t scaledInt(double value, float scale) { return truncToInt32(static_cast<float>(value) * scale); }
// Widened before multiplying, since the product of two int32 sides can exceed int32. Callers treat
// a result below 1 as a missing body.
int64_t area(const Rect &r) { return static_cast<int64_t>(r.width) * r.height; }

// The marks of the thirds placement of `subject` at `scale`.
struct Thirds {
    int64_t p;        // subject centre in the scaled photo
    int64_t l1;       // the left third line of the screen
    int64_t l2;       // the middle
    int64_t l3;       // the right third line
    int64_t margin;   // least gap between the subject's edge and the window's
    int64_t ws;       // scaled photo width
    int64_t halfSub;  // half the scaled subject width
};

// All marks are whole scaled pixels. For a screen 1500 wide, a photo 2000 wide, scale 1.5 and a
// subject at x 400 of width 200: p is 500 * 1.5 = 750, l1 510, l2 750, l3 999, margin 100, ws 3000
// and halfSub 150. Note that l1 and l3 are not exact mirrors: 510 from the left against 501 from
// the right.
Thirds thirdsOf(const AestheticCompositionData *data, const Rect &subject, float scale) {
    const float sw = static_cast<float>(data->deviceInfo.x);
    Thirds t;
    t.p = truncToInt32((static_cast<float>(subject.x) + static_cast<float>(subject.width) * 0.5f) * scale);
    t.l1 = truncToInt32(0.34f * sw);
    t.l2 = truncToInt32(0.5f * sw);
    t.l3 = truncToInt32(0.6666f * sw);
    t.margin = data->deviceInfo.x / 15;
    t.ws = scaledInt(data->pixelMapInfo.x, scale);
    t.halfSub = truncToInt32(static_cast<float>(subject.width) * 0.5f * scale);
    return t;
}

int32_t toInt32(int64_t value) { return toInt32Checked(static_cast<double>(value)); }

// The window's y when it would run past the scaled photo's bottom: one pixel above bottom-aligned.
int32_t aboveBottom(int64_t scaledHeight, int64_t screenHeight) {
    // The floor of 0 covers a photo no taller than the screen. A scaled height of 2000 on a screen
    // of 1500 gives 499; a height of 1500 would give -1 and becomes 0.
    return toInt32(std::max<int64_t>(scaledHeight - screenHeight - 1, 0));
}

}  // namespace

// A NONE animal skips the scale and dealAestheticBigsquare here, so this road does not set
// BodyType itself.
void AestheticRuleSingleAnimalSquare::dealAestheticRule(AnimalMetadata animal, AestheticCompositionData *data) {
    if (animal.type == NONE) {
        dealAestheticWithoutHead(animal, data);
        return;
    }
    dealAestheticWithHead(animal, data);
}

// The screen scale found here is the lower bound for the later zoom: workingScale may raise it but
// does not go below it.
void AestheticRuleSingleAnimalSquare::dealAestheticWithHead(AnimalMetadata animal, AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleSingleAnimalSquare dealAestheticWithHead start type: %{public}d", animal.type);
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    AC_LOGI("AestheticRuleSingleAnimalSquare dealAestheticWithHead BIG_SQUARE scaleFirst %{public}f", s);
    dealAestheticBigsquare(animal, data, s);
}

// The salient rule writes the crop first; what follows adjusts y alone, and just when the crop's
// top or bottom falls within the body's vertical extent, borders included. A crop that holds the
// whole body with room above and below is kept.
void AestheticRuleSingleAnimalSquare::dealAestheticWithoutHead(AnimalMetadata animal, AestheticCompositionData *data) {
    AestheticRuleSingleSalient().dealAestheticRule(data, animal.bodyRect, kBodyBalance);
    Rect &crop = data->compositionResult.cropRect;
    const Rect &body = animal.bodyRect;
    const int64_t bodyBottom = static_cast<int64_t>(body.y) + body.height;
    const int64_t cropBottom = static_cast<int64_t>(crop.y) + crop.height;
    const bool topInBody = body.y <= crop.y && crop.y <= bodyBottom;
    const bool bottomInBody = body.y <= cropBottom && cropBottom <= bodyBottom;
    if (!topInBody && !bottomInBody) {
        return;
    }
    // The crop's edge cuts the body: put the mask's fullest row two thirds down the crop.
    const int64_t fullest = getMaskMaxLine(data);
    // With a crop 900 high in a photo 2000 high, a fullest row of 1000 gives d = 400, so that row
    // lies 600 down the crop. Row 400 gives d = -200 and the crop goes to the top; row 1800 would
    // need 2100 rows, so the crop is aligned with the bottom at y 1100.
    const int64_t d = fullest - (2 * static_cast<int64_t>(crop.height)) / 3;
    const int64_t imageHeight = data->pixelMapInfo.y;
    if (d >= 0 && fullest + crop.height / 3 < imageHeight) {
        crop.y = toInt32(d);
    } else if (d < 0) {
        crop.y = 0;
    } else {
        crop.y = toInt32(imageHeight - crop.height);
    }
}

// Returns the photo row that matches the mask row with the most non-zero cells. On a tie the
// topmost row wins, because a later row must exceed the best count. A mask that is too short or
// entirely zero gives row 0, which sends the caller's crop to the top.
int32_t AestheticRuleSingleAnimalSquare::getMaskMaxLine(AestheticCompositionData *data) {
    const Mask &mask = data->metadata.segInfo.smallMask;
    int32_t bestRow = 0;
    int64_t bestCount = 0;
    // Checked before any row pointer is formed, so a short mask is not read past its end.
    if (mask.size() >= kMaskBytes) {
        for (int32_t row = 0; row < kMaskSide; ++row) {
            const uint8_t *cells = mask.data() + static_cast<size_t>(row) * kMaskSide;
            const int64_t count = std::count_if(cells, cells + kMaskSide, [](uint8_t v) { return v != 0; });
            if (count > bestCount) {
                bestCount = count;
                bestRow = row;
            }
        }
    }
    // Mask rows to image rows in float: 512 / H is below 1 for photos taller than the mask.
    const float cellsPerRow = static_cast<float>(kMaskSide) / static_cast<float>(data->pixelMapInfo.y);
    // Dividing by a ratio below 1 enlarges: for a photo 1024 high the ratio is 0.5, and mask row
    // 100 becomes photo row 200.
    return truncToInt32(static_cast<float>(bestRow) / cellsPerRow);
}

void AestheticRuleSingleAnimalSquare::dealAestheticBigsquare(AnimalMetadata &animal, AestheticCompositionData *data,
                                                             float scale) {
    const Rect &body = animal.bodyRect;
    // One side above the share is enough. In a photo of 3000 by 4000, a body of 900 by 1400 counts
    // as large through its height (0.35), while 900 by 1200 reaches 0.30 both ways and does not.
    const bool largeBody =
        static_cast<float>(body.height) / static_cast<float>(data->pixelMapInfo.y) > kLargeBodyShare ||
        static_cast<float>(body.width) / static_cast<float>(data->pixelMapInfo.x) > kLargeBodyShare;
    // A whole animal that is not large matches none of the named roads and drops to the last
    // branch, so its BodyType is recorded as NONE although its type is ALL.
    if (animal.type == ALL && largeBody) {
        getAestheticForAll(animal, data, scale);
        AC_LOGI("AestheticRuleSingleAnimalSquare dealAestheticBigsquare ALL location %{public}d", data->location);
    } else if (animal.type == HALF) {
        getAestheticForHalf(animal, data, scale);
        AC_LOGI("AestheticRuleSingleAnimalSquare dealAestheticBigsquare HALF location %{public}d", data->location);
    } else if (animal.type == HEAD) {
        calHeadCenter(animal.headRect, data, scale);
        // Compares the head with the crop that calHeadCenter has just stored, so the two calls
        // cannot be swapped.
        data->location = animal_records::locationByCentre(kName, animal.headRect, data->compositionResult.cropRect);
        data->BodyType = HEAD;
        AC_LOGI("AestheticRuleSingleAnimalSquare dealAestheticBigsquare HEAD location %{public}d", data->location);
    } else {
        dealAestheticWithoutHead(animal, data);
        data->BodyType = NONE;
        AC_LOGI("AestheticRuleSingleAnimalSquare dealAestheticBigsquare NONE location %{public}d", data->location);
    }
}

void AestheticRuleSingleAnimalSquare::getAestheticForAll(AnimalMetadata &animal, AestheticCompositionData *data,
                                                         float scale) {
    AC_LOGI("AestheticRuleSingleAnimalSquare getAestheticForAll");
    Rect window{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    const float working = getScaleForAll(animal, data, scale);
    // Has to be set before the placement: getPostionForAll may switch to getAestheticForHalf,
    // which records HALF, and a later write here would hide that.
    data->BodyType = ALL;
    getPostionForAll(animal, data, working, window);
}

// Builds its own window, so it can be entered from dealAestheticBigsquare as well as from
// getPostionForAll when a whole animal does not fit the screen.
void AestheticRuleSingleAnimalSquare::getAestheticForHalf(AnimalMetadata &animal, AestheticCompositionData *data,
                                                          float scale) {
    AC_LOGI("AestheticRuleSingleAnimalSquare getAestheticForHalf");
    Rect window{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    // When entered from getPostionForAll, `scale` is already the working scale for the same body,
    // so the same formula leaves it unchanged.
    const float working = getScaleForHalf(animal, data, scale);
    data->BodyType = HALF;
    getPostionForHalf(animal, data, working, window);
    const Rect &body = animal.bodyRect;
    // Overrides the location without moving the crop. On a screen 1500 high the limit is 750: a
    // body of 400 at scale 1.5 is 600 high and is reported as MID wherever it sits. This must stay
    // last, since the placement writes the location too.
    if (area(body) >= 1 && static_cast<float>(body.height) * working <
                               static_cast<float>(truncToInt32(static_cast<float>(data->deviceInfo.y) * 0.5f))) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getAestheticForHalf force to MID");
        data->location = MID;
    }
}

// Centres the window on a point halfway across the head and two thirds down it. A head at (400,
// 600) of 200 by 300 and scale 1.5 give the point (750, 1200); on a screen of 1500 by 1500 the
// window starts at (0, 450), if the photo is large enough.
void AestheticRuleSingleAnimalSquare::calHeadCenter(Rect &head, AestheticCompositionData *data, float scale) {
    const int64_t sw = data->deviceInfo.x;
    const int64_t sh = data->deviceInfo.y;
    const int64_t centreX = scaledInt(static_cast<double>(head.x) + head.width / 2, scale);
    const int64_t centreY = scaledInt(static_cast<double>(head.y) + (2 * static_cast<int64_t>(head.height)) / 3, scale);
    AC_LOGI("AestheticRuleSingleAnimalSquare calHeadCenter headCenterX %{public}d, headCenterY %{public}d",
            toInt32(centreX), toInt32(centreY));
    AC_LOGI("AestheticRuleSingleAnimalSquare calHeadCenter deviceHalfX %{public}d, deviceHalfY %{public}d",
            toInt32(sw / 2), toInt32(sh / 2));
    // The screen-sized window centred on the point, kept inside the scaled photo.
    auto place = [scale](int64_t centre, int64_t side, int32_t imageSide) {
        int64_t start = centre - side / 2;
        const int64_t scaledSide = scaledInt(imageSide, scale);
        if (start < 0) {
            start = 0;
        } else if (scaledSide < centre + side / 2) {
            // The window would pass the photo's far edge, so it is aligned with that edge. A
            // scaled side of 3000, a screen side of 1500 and a centre of 2500 give 1500 instead of
            // 1750. If the scaled photo is smaller than the screen the start would be negative,
            // and 0 is used.
            start = scaledSide - side;
            if (start < 1) {
                start = 0;
            }
        }
        return toInt32(start);
    };
    // Position and size are both in scaled pixels at this point; restoreResultSize below divides
    // all four by the scale.
    Rect window{place(centreX, sw, data->pixelMapInfo.x), place(centreY, sh, data->pixelMapInfo.y), data->deviceInfo.x,
                data->deviceInfo.y};
    AC_LOGI("AestheticRuleSingleAnimalSquare calHeadCenter resultRect x %{public}d, y %{public}d", window.x, window.y);
    restoreResultSize(window, scale, data);
}

namespace {

// Derives the zoom from the body's shape and returns at least `scale`; `member` serves the log
// alone. On a 1500 by 1500 screen a body of 600 by 400 is wide (1.5), so 1500 / 1200 = 1.25 makes
// it a third of the screen high. A body of 500 by 500 gets the smaller of 4500 / 2000 = 2.25 and
// 7500 / 3000 = 2.5.
float workingScale(const char *member, const Rect &body, const AestheticCompositionData *data, float scale) {
    // Without a body there is nothing to fit, and the divisions below would have a zero side as
    // divisor.
    if (area(body) < 1) {
        return scale;
    }
    const int64_t sw = data->deviceInfo.x;
    const int64_t sh = data->deviceInfo.y;
    float chosen;
    if (static_cast<float>(body.width) / static_cast<float>(body.height) > 1.4f) {
        chosen = static_cast<float>(sh) / static_cast<float>(3 * static_cast<int64_t>(body.height));
    } else {
        const float byHeight = static_cast<float>(3 * sh) / static_cast<float>(4 * static_cast<int64_t>(body.height));
        const float byWidth = static_cast<float>(5 * sw) / static_cast<float>(6 * static_cast<int64_t>(body.width));
        AC_LOGI("%{public}s %{public}s scaleTempH %{public}f, scaleTempW %{public}f", kName, member, byHeight, byWidth);
        // The smaller limit wins so that the body stays within three quarters of the screen's
        // height and five sixths of its width, unless the lower bound `scale` is larger.
        chosen = std::min(byHeight, byWidth);
    }
    const float result = std::max(chosen, scale);
    AC_LOGI("%{public}s %{public}s scaleFinal %{public}f, scaleFirst %{public}f", kName, member, result, scale);
    return result;
}

}  // namespace

// Same formula as getScaleForHalf; the two differ just in the label they log.
float AestheticRuleSingleAnimalSquare::getScaleForAll(AnimalMetadata &animal, AestheticCompositionData *data,
                                                      float scale) {
    return workingScale("getScaleForAll", animal.bodyRect, data, scale);
}

float AestheticRuleSingleAnimalSquare::getScaleForHalf(AnimalMetadata &animal, AestheticCompositionData *data,
                                                       float scale) {
    return workingScale("getScaleForHalf", animal.bodyRect, data, scale);
}

// Picks the horizontal placement by the scaled body size, then sets y, stores the crop and settles
// the location. For a screen of 1500 by 1500, `narrow` is 800: a body up to 800 wide is placed by
// thirds, up to 1500 it is centred, and one that exceeds the screen in either direction is treated
// as a half animal.
void AestheticRuleSingleAnimalSquare::getPostionForAll(AnimalMetadata &animal, AestheticCompositionData *data,
                                                       float scale, Rect &window) {
    Rect &body = animal.bodyRect;
    const int64_t sw = data->deviceInfo.x;
    const int64_t sh = data->deviceInfo.y;
    const int64_t width = scaledInt(body.width, scale);
    const int64_t height = scaledInt(body.height, scale);
    // Measured from the screen's height although it limits a width; on a square screen the two
    // sides are close or equal.
    const int64_t narrow = 8 * sh / 15;
    if (width <= narrow && height <= sh) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getPostionForAll getLocationDistribution");
        getLocationDistribution(animal, data, scale, window, body);
    } else if (width <= sw && height <= sh) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getPostionForAll getLocationDistributionMiddle");
        getLocationDistributionMiddle(animal, data, scale, window, body);
    } else {
        AC_LOGI("AestheticRuleSingleAnimalSquare getPostionForAll getAestheticForHalf");
        getAestheticForHalf(animal, data, scale);
        // getAestheticForHalf has already stored a crop from its own window. Going on would
        // overwrite that with this window, whose x was not set here.
        return;
    }
    AC_LOGI("AestheticRuleSingleAnimalSquare getTopForAll");
    // Leaves a sixth of the screen above the body. A body at y 400 with scale 1.5 starts at 600,
    // so on a screen 1500 high the window starts at 350; a body nearer to the top than 250 puts
    // the window at 0.
    const int64_t top = static_cast<int64_t>(scaledInt(body.y, scale)) - sh / 6;
    window.y = top > 0 ? toInt32(top) : 0;
    const int64_t scaledHeight = scaledInt(data->pixelMapInfo.y, scale);
    // Keeps the window within the photo: with a scaled height of 1800, a start of 350 would end at
    // 1850, so the start becomes 299.
    if (top > 0 && scaledHeight < window.y + sh) {
        window.y = aboveBottom(scaledHeight, sh);
    }
    restoreResultSize(window, scale, data);
    // Takes the body in photo pixels and the crop just stored, which is why it follows
    // restoreResultSize.
    fixMidToLR(body, data, scale, data->compositionResult.cropRect);
    // A body lower than half the screen is reported as MID. This comes last so that it overrides
    // the location chosen by the steps above; the crop is not moved.
    if (area(body) >= 1 &&
        static_cast<float>(truncToInt32(static_cast<float>(sh) * 0.5f)) > static_cast<float>(body.height) * scale) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getPostionForAll force to MID");
        data->location = MID;
    }
    AC_LOGI("AestheticRuleSingleAnimalSquare getPostionForAll data->location %{public}d", data->location);
}

// The body's width chooses the road, but the head is what gets placed by thirds or centred. A body
// wider than the screen goes to getLeftForHalf.
void AestheticRuleSingleAnimalSquare::getPostionForHalf(AnimalMetadata &animal, AestheticCompositionData *data,
                                                        float scale, Rect &window) {
    const int64_t width = scaledInt(animal.bodyRect.width, scale);
    const int64_t narrow = 8 * static_cast<int64_t>(data->deviceInfo.y) / 15;
    if (width <= narrow) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getPostionForHalf getLocationDistribution");
        getLocationDistribution(animal, data, scale, window, animal.headRect);
    } else if (width > data->deviceInfo.x) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getPostionForHalf");
        getLeftForHalf(animal, data, scale, window);
        // getLeftForHalf sets y and stores the crop itself. A second restoreResultSize would
        // divide the same window by the scale again.
        return;
    } else {
        AC_LOGI("AestheticRuleSingleAnimalSquare getPostionForHalf getLocationDistributionMiddle");
        getLocationDistributionMiddle(animal, data, scale, window, animal.headRect);
    }
    getTopForHalf(animal, data, scale, window);
    restoreResultSize(window, scale, data);
    fixMidToLR(animal.bodyRect, data, scale, data->compositionResult.cropRect);
}

// Handles a half animal whose body is wider than the screen, so the body cannot be shown whole and
// a single subject rect steers the crop. It is a complete road: x by thirds, y by getTopForHalfW,
// conversion, correction, and finally the flag that tells readers of `data` about the wide
// subject.
void AestheticRuleSingleAnimalSquare::getLeftForHalf(AnimalMetadata &animal, AestheticCompositionData *data,
                                                     float scale, Rect &window) {
    Rect subject = animal.headRect;
    if (area(animal.headRect) < 0) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getLeftForHalf bodyRect");
        subject = animal.bodyRect;
    } else {
        AC_LOGI("AestheticRuleSingleAnimalSquare getLeftForHalf headRect");
    }
    getLocationDistribution(animal, data, scale, window, subject);
    getTopForHalfW(animal, data, scale, window);
    restoreResultSize(window, scale, data);
    fixMidToLR(subject, data, scale, data->compositionResult.cropRect);
    data->isWideSubject = true;
}

// Sets window.y from the body's top and then makes sure the head is not left below the window. If
// the body starts more than a sixth of the screen down, the window starts a sixth above it;
// otherwise it starts at the photo's top. `window` must still be in scaled pixels.
void AestheticRuleSingleAnimalSquare::getTopForHalf(AnimalMetadata &animal, AestheticCompositionData *data, float scale,
                                                    Rect &window) {
    AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf");
    const Rect &head = animal.headRect;
    const int64_t sh = data->deviceInfo.y;
    const int64_t scaledHeight = scaledInt(data->pixelMapInfo.y, scale);
    const float bodyTop = static_cast<float>(animal.bodyRect.y) * scale;
    const float headBottom = static_cast<float>(static_cast<int64_t>(head.y) + head.height) * scale;
    // Without a head area, headBottom carries no information, so both head corrections depend on
    // this flag.
    const bool withHead = area(head) > 0;
    if (sh / 6 < truncToInt32(bodyTop)) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf 1");
        window.y = toInt32(truncToInt32(bodyTop) - sh / 6);
        if (scaledHeight < window.y + sh) {
            AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf 3");
            window.y = aboveBottom(scaledHeight, sh);
        }
        // Runs after the limit at the photo's bottom, so it judges the final start. On a screen
        // 1500 high, a start of 350 and a head ending at 2000 leave 1650 > 1500, and the window
        // moves down to 500, which puts the head's bottom on the window's.
        if (withHead && headBottom - static_cast<float>(window.y) > static_cast<float>(sh)) {
            AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf 4");
            window.y = truncToInt32(headBottom - static_cast<float>(sh));
        }
        return;
    }
    AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf 2");
    window.y = 0;
    // The body starts near the top but the head ends below the first screenful. The window is then
    // centred on the head: a scaled head from 1400 to 1700 has its middle at 1550 and gives a
    // start of 800 on a screen 1500 high.
    if (withHead && headBottom > static_cast<float>(sh)) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf 5");
        const float headMiddle = static_cast<float>(static_cast<int64_t>(head.y) + head.height / 2) * scale;
        int64_t top = truncToInt32(headMiddle - static_cast<float>(sh / 2));
        // Centring would run past the photo's bottom, so the window moves down just far enough to
        // include the head's lower edge, 200 in the same example.
        if (scaledHeight < sh + top) {
            top = truncToInt32(headBottom - static_cast<float>(sh));
        }
        window.y = top < 1 ? 0 : toInt32(top);
    }
}

// Variant for wide subjects that ignores the head. The window stays at the top until the body
// starts more than a third of the screen down, and then leaves a sixth above it. On a screen 1500
// high, a body at 400 gives 0, where getTopForHalf would give 150, and a body at 600 gives 350 in
// both.
void AestheticRuleSingleAnimalSquare::getTopForHalfW(AnimalMetadata &animal, AestheticCompositionData *data,
                                                     float scale, Rect &window) {
    AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf");
    const int64_t sh = data->deviceInfo.y;
    const int64_t bodyTop = scaledInt(animal.bodyRect.y, scale);
    if (sh / 3 < bodyTop) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf 1");
        window.y = toInt32(bodyTop - sh / 6);
        const int64_t scaledHeight = scaledInt(data->pixelMapInfo.y, scale);
        if (scaledHeight < window.y + sh) {
            window.y = aboveBottom(scaledHeight, sh);
            AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf 2");
        }
    } else {
        AC_LOGI("AestheticRuleSingleAnimalSquare getTopForHalf 3");
        window.y = 0;
    }
}

// Compares the subject's centre with the photo's centre, both in scaled pixels and truncated, to
// decide on which side the subject goes. In a photo 2000 wide at scale 1.5 the centre is 1500, so
// a subject at 750 goes to the left third. The photo's side is kept to leave the larger space on
// the other side of the subject.
void AestheticRuleSingleAnimalSquare::getLocationDistribution(AnimalMetadata &animal, AestheticCompositionData *data,
                                                              float scale, Rect &window, Rect &subject) {
    const Thirds t = thirdsOf(data, subject, scale);
    const int64_t photoCentre = truncToInt32(static_cast<float>(data->pixelMapInfo.x) * 0.5f * scale);
    if (t.p < photoCentre) {
        getLocationDistributionLeft(animal, data, scale, window, subject);
    } else if (t.p > photoCentre) {
        getLocationDistributionRight(animal, data, scale, window, subject);
    } else {
        getLocationDistributionLorR(animal, data, scale, window, subject);
    }
}

// Tries to put the subject's centre on the left third line, and gives way at the photo's edges or
// when the subject is too wide. With a screen 1500 wide, ws 3000, p 750 and halfSub 150, the
// window starts at 750 - 510 = 240 and the subject's left edge is 360 inside it, beyond the margin
// of 100.
void AestheticRuleSingleAnimalSquare::getLocationDistributionLeft(AnimalMetadata &, AestheticCompositionData *data,
                                                                  float scale, Rect &window, Rect &subject) {
    AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionLeft");
    const Thirds t = thirdsOf(data, subject, scale);
    const int64_t sw = data->deviceInfo.x;
    const int64_t x = t.p - t.l1;
    // The subject is closer to the photo's left edge than the third line is to the window's: p 300
    // would give -210, so the window starts at 0.
    if (x < 0) {
        window.x = 0;
        data->location = LEFT;
    } else if (t.ws < t.p + t.l3) {
        window.x = toInt32(t.ws - sw);
        // The window was pushed back to the photo's right edge, so the subject is no longer on the
        // left line; the location is taken from where it ended up.
        fixLocationDistributionFinal(data, toInt32(t.p - window.x), toInt32(t.l1), toInt32(t.l2), toInt32(t.l3));
    } else if (t.p - t.halfSub - x < t.margin) {
        // The subject's left edge would crowd the window's: centre it instead.
        const int64_t centred = t.p - t.l2;
        // Reached when l1 - halfSub is below the margin, which depends on the subject's width and
        // not on its position. With p 750 and halfSub 450 the gap is 60, and centring gives 750 -
        // 750 = 0 with MID. The photo's two edges are tested again, since the centred window
        // reaches further left.
        if (centred < 0) {
            window.x = 0;
            data->location = LEFT;
        } else if (t.ws < t.p + t.l2) {
            window.x = toInt32(t.ws - sw);
            data->location = RIGHT;
        } else {
            window.x = toInt32(centred);
            data->location = MID;
        }
    } else {
        window.x = toInt32(x);
        data->location = LEFT;
    }
}

// Counterpart of the left placement: the subject's centre lies l1 in from the window's right side.
// With a screen 1500 wide, ws 3000 and p 2250, the right side is at 2760, so the window starts at
// 1260 and shows the subject at 990.
void AestheticRuleSingleAnimalSquare::getLocationDistributionRight(AnimalMetadata &, AestheticCompositionData *data,
                                                                   float scale, Rect &window, Rect &subject) {
    AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionRight");
    const Thirds t = thirdsOf(data, subject, scale);
    const int64_t sw = data->deviceInfo.x;
    const int64_t rightEdge = t.p + t.l1;
    // The right side would pass the photo's edge, so the window is aligned with that edge and the
    // subject sits further right than its line.
    if (t.ws < rightEdge) {
        window.x = toInt32(t.ws - sw);
        data->location = RIGHT;
        AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionRight 0");
    } else if (t.p < t.l3) {
        // Too little photo to the left for the right third, so the window starts at 0 and the
        // subject's position in it equals p. For p 900 the distances to 510, 750 and 999 are 390,
        // 150 and 99, hence RIGHT.
        window.x = 0;
        fixLocationDistributionFinal(data, toInt32(t.p), toInt32(t.l1), toInt32(t.l2), toInt32(t.l3));
    } else if (rightEdge - t.p - t.halfSub < t.margin) {
        // The subject is too wide for the third line, so it is centred. The photo's right edge is
        // tested first here: p 2400 with ws 3000 would need 3150, so the window is aligned right
        // at 1500.
        if (t.ws < t.p + t.l2) {
            window.x = toInt32(t.ws - sw);
            data->location = RIGHT;
        } else if (t.p - t.l2 >= 0) {
            window.x = toInt32(t.p - t.l2);
            data->location = MID;
        } else {
            window.x = 0;
            data->location = LEFT;
        }
        AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionRight %d", data->location);
    } else {
        window.x = toInt32(rightEdge - sw);
        data->location = RIGHT;
        AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionRight 1");
    }
}

// The subject's centre equals the photo's, so either side would do. The left third is tried first,
// and the right one takes over when the left start would be negative or the subject would crowd
// the left side. With a screen 1500 wide, ws 3000 and p 1500, the window starts at 990 and the
// subject is LEFT.
void AestheticRuleSingleAnimalSquare::getLocationDistributionLorR(AnimalMetadata &animal,
                                                                  AestheticCompositionData *data, float scale,
                                                                  Rect &window, Rect &subject) {
    AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionLorR");
    const Thirds t = thirdsOf(data, subject, scale);
    const int64_t x = t.p - t.l1;
    if (x < 0) {
        AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionLorR 1");
        getLocationDistributionRight(animal, data, scale, window, subject);
    } else if (t.ws < t.l3 + t.p) {
        window.x = toInt32(t.ws - data->deviceInfo.x);
        // The window was limited by the photo's right edge, so the location is measured: ws 1800
        // and p 900 give a start of 300 and a position of 600, which is nearest to 510, hence
        // LEFT.
        fixLocationDistributionFinal(data, toInt32(t.p - window.x), toInt32(t.l1), toInt32(t.l2), toInt32(t.l3));
    } else if (t.p - t.halfSub - x >= t.margin) {
        window.x = toInt32(x);
        data->location = LEFT;
    } else {
        AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionLorR 2");
        getLocationDistributionRight(animal, data, scale, window, subject);
    }
}

// Centres the subject and limits the window to the photo. The locations set in the branches are
// provisional, because the last call recomputes the location from the position in the window.
void AestheticRuleSingleAnimalSquare::getLocationDistributionMiddle(AnimalMetadata &, AestheticCompositionData *data,
                                                                    float scale, Rect &window, Rect &subject) {
    AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionMiddle");
    const Thirds t = thirdsOf(data, subject, scale);
    const int64_t half = truncToInt32(static_cast<float>(data->deviceInfo.x) * 0.5f);
    AC_LOGI(
        "AestheticRuleSingleAnimalSquare getLocationDistributionMiddle animalCenter %{public}d, deviceCenter "
        "%{public}d, pixel width %{public}d",
        toInt32(t.p), toInt32(half), toInt32(t.ws));
    if (t.p < half) {
        window.x = 0;
        data->location = LEFT;
        AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionMiddle LEFT");
    } else if (t.ws < t.p + half) {
        window.x = toInt32(t.ws - data->deviceInfo.x);
        data->location = RIGHT;
        AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionMiddle RIGHT");
    } else {
        window.x = toInt32(t.p - half);
        data->location = MID;
        AC_LOGI("AestheticRuleSingleAnimalSquare getLocationDistributionMiddle MID");
    }
    // On a screen 1500 wide, p 700 puts the window at 0 and the branch says LEFT, but 700 is 50
    // from the middle and 190 from the left line, so the final location is MID. With p 600 it
    // stays LEFT.
    fixLocationDistributionFinal(data, toInt32(t.p - window.x), toInt32(t.l1), toInt32(t.l2), toInt32(t.l3));
}

// Records the nearest of the three marks; `p` must be relative to the window, not to the photo.
// Ties go to the left and then to the middle: with marks 510, 750 and 999, a position of 630 is
// 120 from both of the first two and becomes LEFT.
void AestheticRuleSingleAnimalSquare::fixLocationDistributionFinal(AestheticCompositionData *data, int32_t p, int32_t a,
                                                                   int32_t b, int32_t c) {
    const int64_t toLeft = std::llabs(static_cast<int64_t>(p) - a);
    const int64_t toMid = std::llabs(static_cast<int64_t>(p) - b);
    const int64_t toRight = std::llabs(static_cast<int64_t>(p) - c);
    if (toLeft <= toMid && toLeft <= toRight) {
        data->location = LEFT;
        AC_LOGI("AestheticRuleSingleAnimalSquare fixLocationDistributionFinal LEFT");
    } else if (toMid <= toRight) {
        data->location = MID;
        AC_LOGI("AestheticRuleSingleAnimalSquare fixLocationDistributionFinal MID");
    } else {
        data->location = RIGHT;
        AC_LOGI("AestheticRuleSingleAnimalSquare fixLocationDistributionFinal RIGHT");
    }
}

// `subject` and `crop` are passed in photo pixels. `crop` is a reference, in the calls here to the
// stored cropRect itself, so a change made by the helper lands directly in the result.
void AestheticRuleSingleAnimalSquare::fixMidToLR(Rect &subject, AestheticCompositionData *data, float scale,
                                                 Rect &crop) {
    mask_side_count::fixMidToLR(kName, data, subject, scale, crop);
}

// The counts come back through the two references; `crop` is a copy and the stored result is not
// touched.
void AestheticRuleSingleAnimalSquare::getMaskCount(int32_t &countLeft, int32_t &countRight,
                                                   AestheticCompositionData *data, Rect crop) {
    mask_side_count::count(kName, data->metadata.segInfo.smallMask, data->pixelMapInfo, crop, countLeft, countRight);
}

// Handles a body wider than the screen by aligning one of its edges with the window; a narrower
// body leaves the window alone. It reads data->location, so a placement must have run, and works
// in scaled pixels, so it belongs before restoreResultSize.
void AestheticRuleSingleAnimalSquare::checkIfOversize(AnimalMetadata &animal, AestheticCompositionData *data,
                                                      float scale, Rect &window) {
    const Rect &body = animal.bodyRect;
    if (scaledInt(body.width, scale) <= data->deviceInfo.x) {
        return;
    }
    if (data->location == RIGHT) {
        checkIfTooLong(animal, data, scale, window);
        return;
    }
    // For LEFT and MID the body's left edge meets the window's: a body at x 100 with scale 1.5
    // gives 150.
    window.x = scaledInt(body.x, scale);
}

// Also callable on its own, hence the repeated width test. Here MID is handled like RIGHT, whereas
// checkIfOversize aligns MID with the left edge.
void AestheticRuleSingleAnimalSquare::checkIfTooLong(AnimalMetadata &animal, AestheticCompositionData *data,
                                                     float scale, Rect &window) {
    const Rect &body = animal.bodyRect;
    if (scaledInt(body.width, scale) <= data->deviceInfo.x) {
        return;
    }
    if (data->location == LEFT) {
        window.x = scaledInt(body.x, scale);
        return;
    }
    // Aligns the right edges. A body from 100 to 1300 at scale 1.5 ends at 1950, so on a screen
    // 1500 wide the window starts at 450.
    window.x =
        toInt32(static_cast<int64_t>(scaledInt(static_cast<double>(body.x) + body.width, scale)) - data->deviceInfo.x);
}

void AestheticRuleSingleAnimalSquare::calPostionBigsquare(Rect &subject, Rect &window, AestheticCompositionData *data,
                                                          bool centred, float scale) {
    // A default animal serves as a filler argument: the placement functions called below use
    // `subject` and at most pass the animal on to one another.
    AnimalMetadata animal;
    if (centred) {
        getLocationDistributionMiddle(animal, data, scale, window, subject);
    } else {
        getLocationDistribution(animal, data, scale, window, subject);
    }
}

// Sets window.y alone, so it can be combined with either horizontal placement.
void AestheticRuleSingleAnimalSquare::calOutRectBigsquareY(AnimalMetadata &animal, AestheticCompositionData *data,
                                                           float scale, Rect &window) {
    getTopForHalf(animal, data, scale, window);
}

// Converts the window from scaled to photo pixels and stores it as the crop. With scale 1.5, a
// window at (240, 350) of 1500 by 1500 becomes (160, 233) of 1000 by 1000, fractions being cut.
// The scale must not be zero, and since `window` itself is changed, a second call would shrink it
// again.
void AestheticRuleSingleAnimalSquare::restoreResultSize(Rect &window, float scale, AestheticCompositionData *data) {
    window.x = truncToInt32(static_cast<float>(window.x) / scale);
    window.y = truncToInt32(static_cast<float>(window.y) / scale);
    window.width = truncToInt32(static_cast<float>(window.width) / scale);
    window.height = truncToInt32(static_cast<float>(window.height) / scale);
    data->compositionResult.cropRect = window;
    AC_LOGI("AestheticRuleSingleAnimalSquare restoreResultSize scaleSecond %{public}f", scale);
    AC_LOGI("AestheticRuleSingleAnimalSquare restoreResultSize x %{public}d, y %{public}d, w %{public}d, h %{public}d",
            window.x, window.y, window.width, window.height);
}
