/*
 * Runs the segmentation of one request and leaves the outcome in its result. With isDof set, a
 * single inference call is given buffers for the small mask, a full-size mask and the foreground,
 * and the box comes from the region. Otherwise only the small mask is inferred and the box is
 * measured from it. The status is read first, as argument reading left it, and then rewritten by
 * the branch that ran.
 */
#include <vector>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/effect_seg.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/effect_utils.h"
#include "aesthetic/interface/small_mask.h"

void ExecuteSegEffect(SegEffectRequest &request) noexcept {
    SegEffectResult &result = request.result;
    RunExecuteStep(result.status, [&] {
        AC_LOGI("getSegEffectResultExecuteCB");
        uint32_t width = 0;
        uint32_t height = 0;
        if (!EffectUtils::getOHPixelMapNativeSize(width, height, request.pixelMap.get())) {
            AC_LOGE("getSegEffectResultExecuteCB getOHPixelMapNativeSize ERROR");
            result.status = -1;  // nothing was computed, so the request cannot succeed
            return;
        }
        // Stored before the early return below, since the box scaling here and the foreground
        // packing later both read the size from the request.
        request.imageSize = Point{static_cast<int32_t>(width), static_cast<int32_t>(height), 0.0};
        // A failure from argument reading is kept as it is and no model is run.
        if (result.status != 0 || width < 1 || height < 1) {
            return;
        }
        if (request.isDof) {
            // Four bytes per pixel, so 4000 x 3000 needs 48,000,000; widening first keeps the
            // product out of 32-bit arithmetic.
            const size_t bytes = static_cast<size_t>(width) * height * 4;
            // This mask lives only for the call, while the foreground stays in the request until
            // it is packed.
            std::vector<uint8_t> fullMask(bytes);
            request.foreground.assign(bytes, 0);
            SegRect region{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
            EffectSeg seg(request.effectName, request.cachePath);
            const bool cut =
                seg.getSegResultWithModelInference(request.pixelMap, result.smallMask.data(), fullMask.data(),
                                                   request.foreground.data(), region, result.imageType);
            if (!cut) {
                result.status = -1;
                return;
            }
            result.status = 0;
            // The region holds edges and Rect wants extents: left 100 and right 400 become x 100
            // and width 300. Subtracting as doubles avoids integer overflow.
            result.segRect =
                Rect{region.left, region.top, toInt32Checked(static_cast<double>(region.right) - region.left),
                     toInt32Checked(static_cast<double>(region.bottom) - region.top)};
            return;
        }
        EffectSeg seg(request.effectName, request.cachePath);
        const bool masked = seg.getSmallMaskWithModelInference(request.pixelMap, result.smallMask.data(),
                                                               static_cast<uint32_t>(kMaskBytes), result.imageType);
        // The mask is scanned only if inference succeeded; a mask without a subject fails the
        // request too.
        const bool boxed = masked && getSegRectWithSmallMask(result.smallMask, request.imageSize.x, request.imageSize.y,
                                                             result.segRect);
        result.status = boxed ? 0 : -1;
    });
}
