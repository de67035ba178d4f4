#include "aesthetic/interface/composition_input_checks.h"

#include <cmath>

#include "aesthetic/interface/aesthetic_log.h"

namespace {

bool isUsableSize(const Point &size) { return size.x >= 1 && size.y >= 1; }

bool isRejectedRatio(const AestheticCompositionData &data) {
    return data.isLockScreen && !(std::isfinite(data.lockScreenRatio) && data.lockScreenRatio > 0.0f);
}

}  // namespace

bool acceptCompositionSizes(const char *step, const Point &screen, const Point &image) {
    if (isUsableSize(screen) && isUsableSize(image)) {
        return true;
    }
    AC_LOGI("%{public}s deviceInfo null", step);
    AC_LOGE(
        "%{public}s rejects screen %{public}d x %{public}d with image %{public}d x %{public}d: both need a size of "
        "at least 1 x 1",
        step, screen.x, screen.y, image.x, image.y);
    return false;
}

bool acceptLockScreenRatio(AestheticCompositionData *data) {
    if (!data->isLockScreen) {
        return true;
    }
    if (isRejectedRatio(*data)) {
        AC_LOGE("lockScreenRatio %{public}f rejected: the lock screen needs a finite ratio above 0",
                static_cast<double>(data->lockScreenRatio));
        return false;
    }
    if (data->lockScreenRatio < 1.0f) {
        AC_LOGI("lockScreenRatio %{public}f below 1 would enlarge the visible part past the image, taken as 1",
                static_cast<double>(data->lockScreenRatio));
        data->lockScreenRatio = 1.0f;
    }
    return true;
}

bool isCompositionInputRejected(const AestheticCompositionData &data, const Point &screen) {
    return !isUsableSize(screen) || !isUsableSize(data.pixelMapInfo) || isRejectedRatio(data);
}

void refuseEmptyCrop(int32_t &status, const Rect &crop, const char *step) {
    if (status != 0 || (crop.width >= 1 && crop.height >= 1)) {
        return;
    }
    AC_LOGE("%{public}s crop %{public}d x %{public}d is below 1 pixel in a side: status -1", step, crop.width,
            crop.height);
    status = -1;
}
