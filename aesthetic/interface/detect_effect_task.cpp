#include "aesthetic/interface/effect_detect.h"
#include "aesthetic/interface/effect_tasks.h"

void ExecuteDetectEffect(DetectEffectRequest &request) noexcept {
    DetectEffectResult &result = request.result;
    RunExecuteStep(result.status, [&] {
        AC_LOGI("getDetectEffectResultExecuteCB");
        if (result.status != 0) {
            return;
        }
        EffectDetect detect(request.effectName, request.cachePath);
        const bool found = detect.getDetectResultWithModelInference(request.pixelMap, result.humanRects,
                                                                    result.dogRects, result.catRects);
        result.status = found ? 0 : -1;
    });
}
