// The crop half of the multi-layout request: one crop result per device.
#include <exception>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/composition_dispatch.h"
#include "aesthetic/interface/composition_input_checks.h"
#include "aesthetic/interface/composition_layout.h"
#include "aesthetic/interface/interface_utils.h"
#include "aesthetic/interface/multi_layout_steps.h"

namespace {

const char *layoutStartLine(CompositionLayout layout) {
    switch (layout) {
        case CompositionLayout::Thin:
            return "doAestheticCompositionForThinRect start";
        case CompositionLayout::Wide:
            return "doAestheticCompositionForWideRect start";
        case CompositionLayout::SmallSquare:
        case CompositionLayout::Square:
            break;
    }
    return "doAestheticCompositionForSquareRect start";
}

// Computes no crop: the caller's rectangles are matched to the devices by position and stored with
// status 0. The one data.location is repeated beside each crop, so both lists keep the same
// length. On a size mismatch neither list is touched.
bool takeCallerCropsPerDevice(AestheticCompositionData &data) {
    const size_t devices = data.deviceInfos.size();
    if (data.cropRects.size() != devices || data.variableTimeInfos.size() != devices) {
        AC_LOGE(
            "variableTimeInfo size mismatch, deviceSize: %{public}lu cropRectsSize: %{public}lu "
            "variableTimeInfoSize: %{public}lu",
            static_cast<unsigned long>(devices), static_cast<unsigned long>(data.cropRects.size()),
            static_cast<unsigned long>(data.variableTimeInfos.size()));
        return false;
    }
    if (data.cropRects.empty()) {
        AC_LOGE("cropRects is empty when hasVariableTimeInfo is true");
        AC_LOGE("dealAestheticComposition fail");
        return false;
    }
    AC_LOGI("hasVariableTimeInfo, cropRects size: %{public}lu", static_cast<unsigned long>(data.cropRects.size()));
    for (const Rect &crop : data.cropRects) {
        data.compositionResultList.push_back(AestheticCompositionResult{0, crop});
        data.locationList.push_back(data.location);
    }
    return true;
}

// The composition class of the device's layout; an exception fails this device only.
void composeDevice(AestheticCompositionData &data, CompositionLayout layout) {
    try {
        // With a status that is already non-zero the composition class is not run, and this method
        // leaves that status in place.
        if (data.compositionResult.status == 0) {
            const CompositionKind kind = compositionKindOf(data.metadata);
            dealAestheticComposition(layout, kind, &data);
            if (kind == CompositionKind::Human && layout == CompositionLayout::Thin) {
                AC_LOGI("doAestheticCompositionForThinRect aestheticData->location %{public}d", data.location);
            } else if (kind == CompositionKind::Human && layout == CompositionLayout::Square) {
                AC_LOGI("doAestheticCompositionForSquareRect aestheticData->location %{public}d", data.location);
            }
        }
        // Thin layouts store position 1 whatever the composition class left in data.location; the
        // log line above shows the value before this. An exception jumps past this step.
        if (layout == CompositionLayout::Thin) {
            data.location = 1;
        }
    } catch (const std::exception &) {
        data.compositionResult.status = -1;
    } catch (...) {
        data.compositionResult.status = -1;
        AC_LOGE(" Aesthetic Composition error unknown exception");
    }
    // Placed after the handlers, so a device whose composition threw adds its position too and
    // locationList stays aligned with the devices.
    data.locationList.push_back(data.location);
}

// A device whose size cannot be composed still takes its turn in the lock-screen conversion, so that
// device 0 leaves the shifted metadata every later device starts from; the conversion is then undone.
void skipDevice(AestheticCompositionData &data) {
    if (data.isLockScreen) {
        data.pixelMapInfo = data.originPixelMapInfo;
        data.metadata = data.originMetadata;
    }
    // The placeholder keeps entry i of both lists with device i, which placeDeviceClock relies on
    // when it looks up crops and positions.
    data.compositionResultList.push_back(AestheticCompositionResult{-1, Rect{}});
    data.locationList.push_back(data.location);
}

void composeDevices(AestheticCompositionData &data) {
    const Rect &callerCrop = data.cropRect;
    // Both sides must be at least 1, so a 0 x 500 rectangle counts as not given. A given crop is
    // stored unchanged with status 0 for each device, with no conversion and no size check.
    const bool givenCrop = callerCrop.width >= 1 && callerCrop.height >= 1;
    for (size_t i = 0; i < data.deviceInfos.size(); ++i) {
        if (givenCrop) {
            data.compositionResultList.push_back(AestheticCompositionResult{0, callerCrop});
            data.locationList.push_back(data.location);
            continue;
        }
        InterfaceUtils::covertToOffsetPixelMapForMulti(&data, i);
        data.deviceInfo = data.deviceInfos[i];
        // Checks against the picture info saved by composeEveryDevice, because the conversion two
        // steps earlier may have changed pixelMapInfo.
        if (!acceptCompositionSizes("getAestheticCompositionResultForMultiExecuteCB", data.deviceInfo,
                                    data.originPixelMapInfo)) {
            skipDevice(data);
            continue;
        }
        const CompositionLayout layout = layoutForAspectRatio(screenAspectRatio(data.deviceInfo));
        AC_LOGI("%{public}s", layoutStartLine(layout));
        composeDevice(data, layout);
        AC_LOGI("Composition i: %{public}d, status: %{public}d", static_cast<int>(i), data.compositionResult.status);
        // Runs after a failed composition as well, since composeDevice lets no exception out. The
        // crop check and the stored copy come after it, so the list receives compositionResult as
        // it stands once the conversion is undone.
        InterfaceUtils::covertToOriginPixelMap(&data);
        checkCompositionCropSize(&data);
        data.compositionResultList.push_back(data.compositionResult);
    }
}

}  // namespace

bool composeEveryDevice(AestheticCompositionData &data) {
    AC_LOGI("deviceSize %{public}lu timeInfoSize: %{public}lu deviceType %{public}d",
            static_cast<unsigned long>(data.deviceInfos.size()), static_cast<unsigned long>(data.timeInfos.size()),
            data.metadata.deviceType);
    // Saved before any conversion takes place; the size check and skipDevice both read this copy.
    data.originPixelMapInfo = data.pixelMapInfo;
    if (data.deviceInfos.empty()) {
        AC_LOGE("deviceList size is less than 1");
        return false;
    }
    if (!acceptLockScreenRatio(&data)) {
        return false;
    }
    // Variable clock requests bring their crops along, so no composition class runs, and the
    // single cropRect is not looked at on this path.
    if (data.hasVariableTimeInfo) {
        return takeCallerCropsPerDevice(data);
    }
    // The answer is true even when some devices failed: a device's failure is kept in its own list
    // entry, and the clocks go on for the others.
    composeDevices(data);
    return true;
}
