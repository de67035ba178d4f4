#include <vector>

#include "aesthetic/interface/effect_seg.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/effect_utils.h"
#include "aesthetic/interface/small_mask.h"

namespace {

// The depth-of-field step only cuts out: the matting model is not loaded (the name has no "Seg").
constexpr char kDofEffectName[] = "dofAesthetic";

// A crop asks for the foreground on a canvas of the uncropped size, which must then be a real size.
bool CanvasFitsCrop(const Rect &crop, const Point &originSize) {
    if (crop.width < 1 || crop.height < 1) {
        return true;
    }
    if (originSize.x < 1 || originSize.y < 1) {
        AC_LOGE("getDOFImageResultExecuteCB originSize %{public}d x %{public}d cannot hold the crop", originSize.x,
                originSize.y);
        return false;
    }
    return true;
}

}  // namespace

void ExecuteDofImage(DofImageRequest &request) noexcept {
    DOFImageResult &result = request.result;
    RunExecuteStep(result.status, [&] {
        AC_LOGI("getDOFImageResultExecuteCB");
        uint32_t width = 0;
        uint32_t height = 0;
        if (!EffectUtils::getOHPixelMapNativeSize(width, height, request.pixelMap.get())) {
            AC_LOGE("getDOFImageResultExecuteCB getOHPixelMapNativeSize ERROR");
            result.status = -1;  // nothing was computed, so the request cannot succeed
            return;
        }
        request.imageSize = Point{static_cast<int32_t>(width), static_cast<int32_t>(height), 0.0};
        if (result.status != 0 || width < 1 || height < 1) {
            return;
        }
        if (!CanvasFitsCrop(request.cropRect, request.originSize)) {
            result.status = -1;
            return;
        }
        const size_t bytes = static_cast<size_t>(width) * height * 4;
        std::vector<uint8_t> fullMask(bytes);
        result.foreground.assign(bytes, 0);
        SegRect region{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
        EffectSeg seg(kDofEffectName, "");
        ProcessMaskWithSigmoidSafe(request.smallMask.data(), kMaskBytes);
        if (!seg.getSegDofImageWithSmallMask(request.pixelMap, request.smallMask.data(), fullMask.data(),
                                             result.foreground.data(), region)) {
            result.status = -1;
        }
    });
}
