// Log lines of libdollyrig's core. Two tags live side by side, and each message keeps the tag of its
// routine: "Recorder" (domain 0xFF00) for the float image routines, the OpenCV binding and the
// inpainting network; "Dollyrig" (domain 0) for the byte image routines, image creation and the depth
// network. Error lines of the "[E] <function> : <line>   <text>" form use the *_LOGE_AT macros.
#ifndef DOLLYRIG_CORE_DOLLYRIG_LOG_H
#define DOLLYRIG_CORE_DOLLYRIG_LOG_H

#include <hilog/log.h>

#define REC_LOG_DOMAIN 0xFF00
#define REC_LOG_TAG "Recorder"
#define DR_LOG_DOMAIN 0
#define DR_LOG_TAG "Dollyrig"

#define REC_LOGD(...) ((void)OH_LOG_Print(LOG_APP, LOG_DEBUG, REC_LOG_DOMAIN, REC_LOG_TAG, __VA_ARGS__))
#define REC_LOGI(...) ((void)OH_LOG_Print(LOG_APP, LOG_INFO, REC_LOG_DOMAIN, REC_LOG_TAG, __VA_ARGS__))
#define REC_LOGW(...) ((void)OH_LOG_Print(LOG_APP, LOG_WARN, REC_LOG_DOMAIN, REC_LOG_TAG, __VA_ARGS__))
#define REC_LOGE(...) ((void)OH_LOG_Print(LOG_APP, LOG_ERROR, REC_LOG_DOMAIN, REC_LOG_TAG, __VA_ARGS__))

#define DR_LOGD(...) ((void)OH_LOG_Print(LOG_APP, LOG_DEBUG, DR_LOG_DOMAIN, DR_LOG_TAG, __VA_ARGS__))
#define DR_LOGI(...) ((void)OH_LOG_Print(LOG_APP, LOG_INFO, DR_LOG_DOMAIN, DR_LOG_TAG, __VA_ARGS__))
#define DR_LOGW(...) ((void)OH_LOG_Print(LOG_APP, LOG_WARN, DR_LOG_DOMAIN, DR_LOG_TAG, __VA_ARGS__))
#define DR_LOGE(...) ((void)OH_LOG_Print(LOG_APP, LOG_ERROR, DR_LOG_DOMAIN, DR_LOG_TAG, __VA_ARGS__))

// "[E] %s : %d   " + fmt with the function name and the source line first: REC_LOGE_AT(__func__, "...").
#define REC_LOGE_AT(func, fmt, ...) REC_LOGE("[E] %s : %d   " fmt, (func), __LINE__, ##__VA_ARGS__)
#define DR_LOGE_AT(func, fmt, ...) DR_LOGE("[E] %s : %d   " fmt, (func), __LINE__, ##__VA_ARGS__)

#endif
