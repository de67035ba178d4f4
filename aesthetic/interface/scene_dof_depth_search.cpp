// The depth search: pushes the focus forward, layer by layer, while a clock rectangle is hidden by nearer
// content beyond its threshold. Later rectangles start where earlier ones left the focus, so it only moves
// forward.
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/scene_dof_logic.h"

namespace {

constexpr int kFailedTestsToFront = 3;

void moveToVeryFront(const DepthSearchParams &params) {
    params.result.layer = 0;
    params.result.depth = params.depthLayers[0][0];
}

float thresholdOf(const DepthSearchParams &params, int index) {
    if (index < params.dateStartPos) {
        return params.clockThreshold;
    }
    return index < params.artSignStartPos ? params.dateThreshold : params.artSignThreshold;
}

float occlusionRatio(const DepthSearchParams &params, const ClockRect &rect, float depth) {
    const int area = (rect.right - rect.left) * (rect.bottom - rect.top);
    return static_cast<float>(GetOverlapCount(rect, params.depth, params.imageWidth, depth)) / static_cast<float>(area);
}

}  // namespace

void DepthSearch(const DepthSearchParams &params) {
    // Without layers there is no very front to fall back to.
    if (params.depthLayers.empty()) {
        return;
    }
    SceneDofResult &result = params.result;
    int failedTests = 0;
    for (size_t i = 0; i < params.clockRects.size(); ++i) {
        const int index = static_cast<int>(i);
        const ClockRect &rect = params.clockRects[i];
        const int startLayer = result.layer;
        if (startLayer < 0 || startLayer >= static_cast<int>(params.depthLayers.size())) {
            AC_LOGI("CalSceneDofLogic DepthSearch for ClockRect No.%{public}d: layer No.%{public}d is not searched",
                    index, startLayer);
            continue;
        }
        const float threshold = thresholdOf(params, index);
        float ratio = 0.0f;
        for (int j = 0;; --j) {
            const int layer = startLayer + j;
            const float depth = j == 0 ? result.depth : params.depthLayers[layer][1];
            ratio = occlusionRatio(params, rect, depth);
            if (ratio <= threshold || layer == 0) {
                failedTests += -j;
                if (layer != startLayer || layer == 0) {
                    result.layer = layer;
                    result.depth = layer == 0 ? params.depthLayers[0][0] : params.depthLayers[layer][1];
                }
                break;
            }
            AC_LOGI(
                "CalSceneDofLogic DepthSearch for ClockRect No.%d: layer No.%d occlusion ratio is %3.3f,higher than "
                "threshold %3.3f, push forward.",
                index, layer, ratio, threshold);
            if (params.salient.hasOcl && layer >= params.salient.firstSalientLayer) {
                AC_LOGI(
                    "CalSceneDofLogic DepthSearch: clock rects has occlusion with salient, move to layer %d while the "
                    "first layer of salient is %d",
                    0, params.salient.firstSalientLayer);
                failedTests += -j;
                moveToVeryFront(params);
                break;
            }
            // This test is failed test number failedTests + 1 - j over all rectangles.
            if (failedTests + 1 - j >= kFailedTestsToFront) {
                AC_LOGI(
                    "CalSceneDofLogic DepthSearch times reach threshold:%{public}d, set layer to very front:%{public}d",
                    kFailedTestsToFront, 0);
                failedTests = failedTests + 1 - j;
                moveToVeryFront(params);
                break;
            }
        }
        AC_LOGI(
            "CalSceneDofLogic DepthSearch for ClockRect No.%{public}d: find best layer No.%{public}d, occlusion "
            "ratio is %{public}f",
            index, result.layer, result.layer == 0 ? 0.0f : ratio);
    }
}
