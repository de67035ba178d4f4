// The execute step of getAestheticCompositionResult(Sync).
#include <exception>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/composition_dispatch.h"
#include "aesthetic/interface/composition_input_checks.h"
#include "aesthetic/interface/composition_layout.h"
#include "aesthetic/interface/composition_request.h"
#include "aesthetic/interface/interface_utils.h"
#include "aesthetic/interface/layout_clock.h"

namespace {

constexpr const char *kStep = "getAestheticCompositionResultExecuteCB";

const char *layoutLine(CompositionLayout layout) {
    switch (layout) {
        case CompositionLayout::SmallSquare:
            return "getAestheticCompositionResultExecuteCB doAestheticForSmallSquareRect";
        case CompositionLayout::Thin:
            return "getAestheticCompositionResultExecuteCB doAestheticForThinRect";
        case CompositionLayout::Wide:
            return "getAestheticCompositionResultExecuteCB doAestheticForWideRect";
        case CompositionLayout::Square:
            return "getAestheticCompositionResultExecuteCB doAestheticForSquareRect";
    }
    return "";
}

const char *callerCropLine(CompositionLayout layout) {
    switch (layout) {
        case CompositionLayout::SmallSquare:
            return "doAestheticCompositionSmallSquare , use input cropRect";
        case CompositionLayout::Wide:
            return "doAestheticCompositionWide , use input cropRect";
        case CompositionLayout::Square:
            return "doAestheticCompositionSquare , use input cropRect";
        case CompositionLayout::Thin:
            break;
    }
    return nullptr;
}

// The thin layout takes the caller's crop when either side is set; the others need both at least 1.
bool callerGaveCrop(CompositionLayout layout, const Rect &crop) {
    if (layout == CompositionLayout::Thin) {
        return crop.width != 0 || crop.height != 0;
    }
    return crop.width >= 1 && crop.height >= 1;
}

// The layout; every layout but SmallSquare first moves the request into the lock screen's visible part.
// `converted` tells whether that conversion took place.
CompositionLayout chooseLayout(AestheticCompositionData &data, bool &converted) {
    converted = false;
    if (data.isSmallFold) {
        return CompositionLayout::SmallSquare;
    }
    const float aspectRatio = screenAspectRatio(data.deviceInfo);
    InterfaceUtils::covertToOffsetPixelMap(&data);
    converted = data.isLockScreen;
    AC_LOGI(
        "getAestheticCompositionResultExecuteCB aestheticData->deviceInfo.x %{public}d, "
        "aestheticData->deviceInfo.y %{public}d, aspectRatio %{public}f",
        data.deviceInfo.x, data.deviceInfo.y, static_cast<double>(aspectRatio));
    return layoutForAspectRatio(aspectRatio);
}

// The caller's crop in image pixels. The metadata is put back only from a copy the conversion made:
// without one there is nothing to put back, and the subjects stay for the clock step.
void useCallerCrop(AestheticCompositionData &data, bool converted) {
    data.pixelMapInfo = data.originPixelMapInfo;
    data.compositionResult.cropRect = data.cropRect;
    if (converted) {
        data.metadata = data.originMetadata;
    }
}

void composeAndPlaceClock(CompositionLayout layout, AestheticCompositionData &data, bool converted) {
    const bool givenCrop = callerGaveCrop(layout, data.cropRect);
    CompositionKind kind = compositionKindOf(data.metadata);
    if (givenCrop) {
        if (const char *line = callerCropLine(layout)) {
            AC_LOGI("%{public}s", line);
            kind = CompositionKind::Unspecified;
        }
        useCallerCrop(data, converted);
    } else {
        dealAestheticComposition(layout, kind, &data);
        // Only a converted request has a saved image and subjects to restore (SmallSquare never converts).
        if (converted) {
            InterfaceUtils::covertToOriginPixelMap(&data);
        }
    }

    if (layout != CompositionLayout::Thin) {
        doCompositionClockStep(layout, kind, &data);
        InterfaceUtils::calDof(&data, data.timeResult);
        if (layout != CompositionLayout::SmallSquare) {
            checkCompositionCropSize(&data);
        }
        return;
    }
    checkCompositionCropSize(&data);
    doCompositionClockStep(layout, kind, &data);
    if (!givenCrop) {
        makeCompositionCropSafe(&data);
    }
    InterfaceUtils::calDof(&data, data.timeResult);
    checkCompositionCropSize(&data);
}

void runComposition(AestheticCompositionData &data) {
    if (!acceptCompositionSizes(kStep, data.deviceInfo, data.pixelMapInfo) || !acceptLockScreenRatio(&data)) {
        data.compositionResult.status = -1;
        return;
    }
    data.originPixelMapInfo = data.pixelMapInfo;
    bool converted = false;
    const CompositionLayout layout = chooseLayout(data, converted);
    AC_LOGI("%{public}s", layoutLine(layout));
    const bool checksCrop = layout != CompositionLayout::SmallSquare;
    if (data.compositionResult.status != 0) {
        if (checksCrop) {
            checkCompositionCropSize(&data);
        }
        return;
    }
    if (layout == CompositionLayout::Thin) {
        AC_LOGI("doAestheticForThinRect aestheticMultiFlag %{public}d", data.aestheticMultiFlag);
    }
    try {
        composeAndPlaceClock(layout, data, converted);
    } catch (const std::exception &) {
        data.compositionResult.status = -1;
        if (checksCrop) {
            checkCompositionCropSize(&data);
        }
    } catch (...) {
        data.compositionResult.status = -1;
        AC_LOGE(" Aesthetic Composition error unknown exception");
        if (checksCrop) {
            checkCompositionCropSize(&data);
        }
    }
}

}  // namespace

void getAestheticCompositionResultExecuteCB(AestheticCompositionData &data) noexcept {
    AC_LOGI("%{public}s", kStep);
    try {
        runComposition(data);
    } catch (const std::exception &) {
        data.compositionResult.status = -1;
    } catch (...) {
        data.compositionResult.status = -1;
        AC_LOGE(" Aesthetic Composition error unknown exception");
    }
}
