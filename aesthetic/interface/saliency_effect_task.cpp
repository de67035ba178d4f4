#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/saliency_single_instance.h"

void ExecuteSaliencyEffect(SaliencyRequest &request) noexcept {
    RunExecuteStep(request.status, [&] {
        AC_LOGI("getSaliencyEffectResultExecuteCB");
        if (request.status != 0) {
            return;  // no picture to look at
        }
        SaliencySingleInstance *saliency = SaliencySingleInstance::getInstance();
        EFilterPoint point;
        if (saliency == nullptr || !saliency->getSaliencyResult(request.pixelMap, point)) {
            // Point (0, 0) would read as a found point; a failed run says so.
            request.status = -1;
            request.x = 0.0f;
            request.y = 0.0f;
            return;
        }
        request.status = 0;
        request.x = point.x;
        request.y = point.y;
        AC_LOGI("SaliencyResult - Rect: x: %d, y: %d", toInt32Checked(point.x), toInt32Checked(point.y));
    });
}
