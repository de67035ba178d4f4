/*
 * Records a codec buffer's attributes on arrival and, on failure, sets the flag under the output
 * mutex before waking the waiting threads.
 */
#include "dollyrig/core/video/codec_user_data.h"

namespace OHOS::Media::Camera {

CodecBufferInfo::CodecBufferInfo(uint32_t index, OH_AVBuffer *codecBuffer) : bufferIndex(index), buffer(codecBuffer) {
    (void)OH_AVBuffer_GetBufferAttr(codecBuffer, &attr);
}

void CodecUserData::Fail() {
    {
        std::lock_guard<std::mutex> lock(outputMutex);
        failed = true;
    }
    outputCond.notify_all();
}

}  // namespace OHOS::Media::Camera
