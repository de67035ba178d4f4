// Conversions between device, image and mask rectangles; every product is single precision, floored.
#include "aesthetic/clock_variable/variable_time_rect_parameter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The float nearest 10/11 (0.90909094). The decimal 0.9090909 would round one step lower and shrink an
// 1100-pixel side to 999 instead of 1000.
constexpr uint32_t kInnerFactorBits = 0x3F68BA2Fu;

// Copying the bit pattern, rather than converting a decimal, keeps the factor exact to the last
// bit. It needs a 32-bit IEEE float, which the sizeof in the copy takes for granted.
float innerFactor() {
    float factor = 0.0f;
    std::memcpy(&factor, &kInnerFactorBits, sizeof(factor));
    return factor;
}

// Clamps before narrowing, so a sum outside the 32-bit range stops at the limit instead of
// wrapping: 2147483650 becomes 2147483647.
int32_t saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Takes a 64-bit value because the inverse conversions pass the difference of two 32-bit
// coordinates. Flooring goes toward minus infinity, so 0.5 times -3 gives -2, not -1. A float
// holds whole numbers exactly up to 16777216; larger coordinates may be rounded before the
// product.
int32_t floorProduct(float scale, int64_t value) {
    const float product = scale * static_cast<float>(value);
    return floorToInt32(product);
}

int32_t plus(int32_t origin, int32_t delta) { return saturate(static_cast<int64_t>(origin) + delta); }

// The inner side and its start: (side - inner) / 2 rounds toward zero.
void innerSpan(int32_t start, int32_t side, int32_t &innerStart, int32_t &innerSide) {
    // The start is derived from the floored side, so this must come first. A side of 23 gives 20;
    // the 3 left over are halved to 1, so the far edge loses 2 pixels and the near edge 1.
    innerSide = floorProduct(innerFactor(), side);
    innerStart = saturate(static_cast<int64_t>(start) + (static_cast<int64_t>(side) - innerSide) / 2);
}

}  // namespace

// The two axes are shrunk separately. A side of 1 floors to an inner side of 0, so a crop that
// passes the constructor's check can still have an empty inner area.
Rect variableInnerArea(const Rect &crop) {
    Rect inner;
    innerSpan(crop.x, crop.width, inner.x, inner.width);
    innerSpan(crop.y, crop.height, inner.y, inner.height);
    return inner;
}

VariableTimeRectParameter::VariableTimeRectParameter(Rect crop, Point image, Point device) {
    // Stored ahead of the check, so imageSize keeps the given size even when the other members
    // stay zero.
    imageSize = image;
    if (crop.width < 1 || crop.height < 1 || image.x < 1 || image.y < 1 || device.x < 1 || device.y < 1) {
        AC_LOGE(
            "VariableTimeRectParameter: size below 1, crop %{public}d x %{public}d, image %{public}d x %{public}d, "
            "device %{public}d x %{public}d",
            crop.width, crop.height, image.x, image.y, device.x, device.y);
        return;
    }
    cropRect = crop;
    innerRect = variableInnerArea(crop);
    // Both mask scales must be set before the conversion two lines below, which reads them as
    // members.
    maskScaleX = static_cast<float>(kMaskSide) / static_cast<float>(image.x);
    maskScaleY = static_cast<float>(kMaskSide) / static_cast<float>(image.y);
    innerMaskRect = convertImageRectOnSmallMask(innerRect);
    // Height alone sets the device scales, so device pixels stay square in the image. With a 1100
    // x 2200 crop at the origin and a device height of 1000, the inner height is 2000 and this
    // scale 2, while deviceToCropScale is 2.2.
    deviceToInnerScale = static_cast<float>(innerRect.height) / static_cast<float>(device.y);
    deviceToCropScale = static_cast<float>(crop.height) / static_cast<float>(device.y);
    deviceToMaskScaleX = deviceToInnerScale * maskScaleX;
    deviceToMaskScaleY = deviceToInnerScale * maskScaleY;
}

// Device coordinates count from the corner of the inner area, hence the added origin. With mask
// scales of 0.5 and 0.25 and an inner mask origin of (12, 12), the device rectangle (100, 100,
// 200, 200) becomes (62, 37, 100, 50).
Rect VariableTimeRectParameter::convertDeviceRectOnSmallMask(const Rect &rect) const {
    return Rect{plus(innerMaskRect.x, floorProduct(deviceToMaskScaleX, rect.x)),
                plus(innerMaskRect.y, floorProduct(deviceToMaskScaleY, rect.y)),
                floorProduct(deviceToMaskScaleX, rect.width), floorProduct(deviceToMaskScaleY, rect.height)};
}

Rect VariableTimeRectParameter::convertSmallMaskRectOnDevice(const Rect &rect) const {
    // Guards the divisions below. Zero scales come from a rejected constructor call or from a crop
    // one pixel high; the negated form also catches NaN.
    if (!(deviceToMaskScaleX > 0.0f) || !(deviceToMaskScaleY > 0.0f)) {
        return Rect{};
    }
    const float inverseX = 1.0f / deviceToMaskScaleX;
    const float inverseY = 1.0f / deviceToMaskScaleY;
    // The origin comes off before scaling, in 64 bits so that it can't overflow. Earlier flooring
    // is not recovered, so a round trip may end slightly short of the start.
    return Rect{floorProduct(inverseX, static_cast<int64_t>(rect.x) - innerMaskRect.x),
                floorProduct(inverseY, static_cast<int64_t>(rect.y) - innerMaskRect.y),
                floorProduct(inverseX, rect.width), floorProduct(inverseY, rect.height)};
}

// Works against the full crop, not the inner area, with one scale for both axes: at scale 2 and
// cropRect.x 300, device x 100 lands on image x 500.
Rect VariableTimeRectParameter::convertDeviceRectOnImage(const Rect &rect) const {
    return Rect{plus(cropRect.x, floorProduct(deviceToCropScale, rect.x)),
                plus(cropRect.y, floorProduct(deviceToCropScale, rect.y)), floorProduct(deviceToCropScale, rect.width),
                floorProduct(deviceToCropScale, rect.height)};
}

Rect VariableTimeRectParameter::convertImageRectOnDevice(const Rect &rect) const {
    if (!(deviceToCropScale > 0.0f)) {
        return Rect{};
    }
    const float inverse = 1.0f / deviceToCropScale;
    return Rect{floorProduct(inverse, static_cast<int64_t>(rect.x) - cropRect.x),
                floorProduct(inverse, static_cast<int64_t>(rect.y) - cropRect.y), floorProduct(inverse, rect.width),
                floorProduct(inverse, rect.height)};
}

// No origin is added, because the mask covers the whole image and shares its top left corner.
Rect VariableTimeRectParameter::convertImageRectOnSmallMask(const Rect &rect) const {
    return Rect{floorProduct(maskScaleX, rect.x), floorProduct(maskScaleY, rect.y),
                floorProduct(maskScaleX, rect.width), floorProduct(maskScaleY, rect.height)};
}
