/*
 * Places a crop around a group by working in pixels of the zoomed photo, where the crop is exactly
 * one screen in size. The vertical step has to run first, because it also picks the zoom that the
 * horizontal step and the scaling back depend on. Until that scaling, x and y are zoomed pixels;
 * the wide variant makes its last corrections afterwards, in photo pixels.
 */
#include "aesthetic/composition/multi_group_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/record_log.h"

const GroupPlacementShares kMultiHumanGroupShares{1.0f, 0.75f, {2.0f, 3.0f, true}, {5.0f, 6.0f, true}, 1, 6, false};
const GroupPlacementShares kGroupShares{1.0f, 0.75f, {2.0f, 3.0f, false}, {5.0f, 6.0f, false}, 1, 6, false};
const GroupPlacementShares kThinGroupShares{1.0f, 0.75f, {17.0f, 24.0f, true}, {17.0f, 24.0f, true}, 7, 24, false};
// With fillShare 0.4 below lowShare 2/3, a zoom decided by the width always leaves the group under
// lowShare, so these shares never put the group's bottom flush with the screen's.
const GroupPlacementShares kInsideGroupShares{5.0f / 6.0f, 0.4f, {2.0f, 3.0f, false}, {0.6f, 1.0f, false}, 1, 3, false};
const GroupPlacementShares kWideGroupShares{1.0f, 0.75f, {2.0f, 3.0f, false}, {5.0f, 6.0f, false}, 1, 6, true};

namespace {

constexpr int32_t kBottomMarginDenom = 12;

int64_t floorProduct(float scale, int64_t value) { return floorToInt32(scale * static_cast<float>(value)); }

// The crop's x in zoomed pixels: the anchor centred, clamped to the zoomed photo.
int64_t anchorCentredX(const GroupPlacementInput &in, float zoom) {
    const int64_t tx = floorProduct(zoom, in.anchor.x);
    const int64_t tw = floorProduct(zoom, in.anchor.width);
    // Negative when the zoomed anchor is wider than the screen; the crop then starts inside the
    // anchor and still shares its centre. With screen width 1000, zoom 2 and an anchor at x 300 of
    // width 200, tx is 600, tw 400, margin 300 and the result 300.
    const int64_t margin = truncToInt32((static_cast<double>(in.screen.x) - static_cast<double>(tw)) * 0.5);
    if (tx < margin) {
        return 0;
    }
    const float zoomedWidth = static_cast<float>(in.image.x) * zoom;
    // Less photo than the margin remains right of the anchor, so the crop ends at the photo's
    // right edge.
    if (floorToInt32(zoomedWidth - static_cast<float>(tw + tx)) < margin) {
        return floorToInt32(zoomedWidth - static_cast<float>(in.screen.x));
    }
    return tx - margin;
}

Rect scaledBack(float zoom, int64_t x, int64_t y, const Point &screen) {
    const float back = 1.0f / zoom;
    return Rect{floorToInt32(back * static_cast<float>(x)), floorToInt32(back * static_cast<float>(y)),
                floorToInt32(back * static_cast<float>(screen.x)), floorToInt32(back * static_cast<float>(screen.y))};
}

}  // namespace

bool groupHasScreenSize(const GroupPlacementInput &in) {
    return scaledFloor(in.scale, in.group.width) >= 1 && scaledFloor(in.scale, in.group.height) >= 1;
}

float placeGroupVertically(const GroupPlacementShares &shares, const GroupPlacementInput &in, Rect &crop,
                           const char *logName) {
    const float screenW = static_cast<float>(in.screen.x);
    const float screenH = static_cast<float>(in.screen.y);
    const int64_t screenHeight = in.screen.y;
    const float scaledW = static_cast<float>(scaledFloor(in.scale, in.group.width));
    const float scaledH = static_cast<float>(scaledFloor(in.scale, in.group.height));
    // These factors multiply the cover scale and are held at 1 or more, so the zoom never drops
    // below that scale. The divisions rely on scaled sides of at least 1.
    const float widthScale = std::max(shares.widthShare * screenW / scaledW, 1.0f);
    const float maxScale = std::max(shares.fillShare * screenH / scaledH, 1.0f);
    const float minScale = std::max(shares.lowShare.of(screenH) / scaledH, 1.0f);
    const float tallScale = std::max(shares.tallShare.of(screenH) / scaledH, 1.0f);
    if (logName != nullptr) {
        AC_LOGI(
            "%{public}s cropMultiCompleteY heightMinScale %{public}f，heightMaxScale %{public}fwidthScale "
            "%{public}f，topScale %{public}f",
            logName, minScale, maxScale, widthScale, tallScale);
    }
    float zoom = 0.0f;
    int64_t y = 0;
    // The width decides only if it leaves room to grow and the group stays under fillShare. On a
    // 1000 x 2000 screen with kGroupShares, a scaled group of 500 x 600 has widthScale 2 against
    // 2.5 and passes; at 500 x 800 the limit is 1.875 and the height decides.
    if (widthScale > 1.0f && widthScale < maxScale) {
        zoom = widthScale * in.scale;
        const int64_t top = floorProduct(zoom, in.group.y);
        const int64_t bottom = top + floorProduct(zoom, in.group.height);
        const float zoomedHeight = static_cast<float>(in.image.y) * zoom;
        if (widthScale < minScale) {
            const int64_t margin = screenHeight / kBottomMarginDenom;
            // Enough photo lies below the group to leave the twelfth free; otherwise the crop
            // rests on the photo's bottom edge.
            if (floorToInt32(zoomedHeight - static_cast<float>(bottom)) >= margin) {
                y = std::max<int64_t>(margin + bottom - screenHeight, 0);
            } else {
                y = floorToInt32(zoomedHeight - screenH);
            }
        } else {
            // The group's bottom meets the screen's bottom, unless that would start the crop above
            // the photo.
            y = bottom - screenHeight;
            y = y < 1 ? 0 : y;
        }
    } else {
        zoom = tallScale * in.scale;
        const int64_t top = floorProduct(zoom, shares.topFromAnchor ? in.anchor.y : in.group.y);
        const int64_t margin = static_cast<int64_t>(shares.topMarginNumer) * screenHeight / shares.topMarginDenom;
        if (top < margin) {
            y = 0;
        } else {
            const int64_t zoomedHeight = ceilToInt32(zoom * static_cast<float>(in.image.y));
            // The crop starts a margin above the top if a full screen of photo remains from there.
            // For height 2400, margin 400 and top 1000, a zoomed photo of 3200 gives y 600, while
            // one of 2800 leaves only 2200 and gives 400, ending at the photo's bottom.
            y = (margin - top + zoomedHeight >= screenHeight) ? top - margin : zoomedHeight - screenHeight;
        }
    }
    crop.y = toInt32Checked(static_cast<double>(y));
    if (logName != nullptr) {
        AC_LOGI("%{public}s cropMultiCompleteY finalCropRect.y %{public}d", logName, crop.y);
    }
    return zoom;
}

Rect placeGroupCrop(const GroupPlacementShares &shares, const GroupPlacementInput &in, const char *resultName) {
    Rect crop{0, 0, in.screen.x, in.screen.y};
    const float zoom = placeGroupVertically(shares, in, crop, nullptr);
    const Rect result = scaledBack(zoom, anchorCentredX(in, zoom), crop.y, in.screen);
    logRect(resultName, result);
    return result;
}

Rect placeGroupCropWide(const GroupPlacementShares &shares, const GroupPlacementInput &in, const char *className,
                        const char *resultName) {
    const std::string name(className);
    logRect((name + "::cropMultiComplete bodyRect").c_str(), in.group);
    logRect((name + "::cropMultiComplete centerRect").c_str(), in.anchor);
    Rect crop{0, 0, in.screen.x, in.screen.y};
    const float zoom = placeGroupVertically(shares, in, crop, shares.topFromAnchor ? className : nullptr);
    const int64_t x = anchorCentredX(in, zoom);
    int64_t y = crop.y;
    const int64_t anchorHeight = floorProduct(zoom, in.anchor.height);
    if (in.screen.y < anchorHeight) {
        // Replaces the group's vertical place, as a screen shorter than the anchor can only show
        // its middle.
        y = std::max<int64_t>(floorProduct(zoom, in.anchor.y) + anchorHeight / 2 - in.screen.y / 2, 0);
    }
    Rect result = scaledBack(zoom, x, y, in.screen);
    // Logged before the corrections below, so the returned y may differ from this line.
    logRect(resultName, result);
    const Rect &anchor = in.anchor;
    if (anchor.height < result.height && result.y < anchor.y && rectBottom(result) < rectBottom(anchor)) {
        AC_LOGI("%{public}s cropMultiComplete fix finalCropRect.y", className);
        // An anchor at y 500 of height 400 and a crop of height 600 at y 200 give 500 - 100 = 400,
        // so the crop spans 400 to 1000 around the anchor.
        result.y =
            toInt32Checked(static_cast<double>(anchor.y - (static_cast<int64_t>(result.height) - anchor.height) / 2));
    }
    // Centring on a tall anchor near the photo's bottom would reach past it.
    const int64_t lowestY = std::max<int64_t>(static_cast<int64_t>(in.image.y) - result.height, 0);
    // std::clamp needs ordered bounds, hence the 0 floor on lowestY; a crop taller than the photo
    // starts at 0.
    result.y = toInt32Checked(static_cast<double>(std::clamp<int64_t>(result.y, 0, lowestY)));
    return result;
}
