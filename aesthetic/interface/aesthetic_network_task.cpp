/*
 * Does the measuring work of one request for both the queued and the direct call. It reads the
 * picture size, obtains corner-form boxes either from the stored rectangles through AestheticModel
 * or from EffectAesthetic's inference, and appends them to request.rects as origin and size.
 */
#include <vector>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_model.h"
#include "aesthetic/interface/effect_aesthetic.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/effect_utils.h"

void ExecuteAestheticNetwork(AestheticNetworkRequest &request) noexcept {
    if (request.listRefused) {
        request.status = -1;
        return;
    }
    RunExecuteStep(request.status, [&] {
        AC_LOGI("getAestheticEffectResultExecuteCB");
        std::vector<AspectInfo> aspectInfos;
        for (const Point &device : request.deviceInfos) {
            aspectInfos.push_back(AspectInfo{device.x, device.y});
        }
        uint32_t width = 0;
        uint32_t height = 0;
        if (!EffectUtils::getOHPixelMapNativeSize(width, height, request.pixelMap.get())) {
            AC_LOGE("getAestheticEffectResultExecuteCB getOHPixelMapNativeSize ERROR");
            return;
        }
        // Stored before any box is computed, because packNetwork needs the picture size even when
        // the inference fails and no crop is delivered.
        request.imageSize = Point{static_cast<int32_t>(width), static_cast<int32_t>(height), 0.0};
        std::vector<AestheticRect> boxes;
        if (request.isDBData) {
            if (!EffectUtils::getOHPixelMapNativeSize(width, height, request.pixelMap.get())) {
                request.status = -1;
                AC_LOGI("AestheticNetworkResult pixelMapPtr error");
                return;
            }
            std::vector<AestheticRect> candidates;
            for (const Rect &rect : request.aestheticInputRects) {
                // The sum is made in double because two int32_t values can overflow: 2147483000
                // plus 1000 is above the largest int32_t, 2147483647.
                candidates.push_back(AestheticRect{rect.x, rect.y,
                                                   toInt32Checked(static_cast<double>(rect.x) + rect.width),
                                                   toInt32Checked(static_cast<double>(rect.y) + rect.height)});
            }
            // Must come before ModelResultToRect and on this thread, as the model reads the
            // picture size from thread-local fields.
            AestheticModel::initImageInfo(static_cast<int32_t>(width), static_cast<int32_t>(height));
            std::vector<Aspect> aspects;
            std::vector<AreaInfo> areas;
            AestheticModel::ModelResultToRect(aspectInfos, candidates, aspects, areas, boxes);
        } else {
            EffectAesthetic aesthetic(request.effectName, request.cachePath);
            if (!aesthetic.getAestheticNetWorkResultWithModelInference(request.pixelMap, aspectInfos, boxes)) {
                return;
            }
        }
        // Reached only when one of the two sources has finished without an early return.
        request.status = 0;
        AC_LOGI("getAestheticEffectResultExecuteCB AestheticNetworkTask: %lu",
                static_cast<unsigned long>(boxes.size()));
        // Turns corners back into sizes: left 100 and right 700 become x 100 and width 600.
        for (const AestheticRect &box : boxes) {
            request.rects.push_back(Rect{box.left, box.top, toInt32Checked(static_cast<double>(box.right) - box.left),
                                         toInt32Checked(static_cast<double>(box.bottom) - box.top)});
        }
    });
}
