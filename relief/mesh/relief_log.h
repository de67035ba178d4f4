// Log lines of libreliefkit: application log, domain 0xFF00, tag "IMAGE3D_ALGO".
#ifndef RELIEF_MESH_RELIEF_LOG_H
#define RELIEF_MESH_RELIEF_LOG_H

#include <hilog/log.h>

#define RK_LOG_DOMAIN 0xFF00
#define RK_LOG_TAG "IMAGE3D_ALGO"

// The first argument is the format string. HiLog masks a value unless its specifier says {public},
// as in "%{public}d". The cast drops the print call's return value.
#define RK_LOGD(...) ((void)OH_LOG_Print(LOG_APP, LOG_DEBUG, RK_LOG_DOMAIN, RK_LOG_TAG, __VA_ARGS__))
#define RK_LOGI(...) ((void)OH_LOG_Print(LOG_APP, LOG_INFO, RK_LOG_DOMAIN, RK_LOG_TAG, __VA_ARGS__))
#define RK_LOGW(...) ((void)OH_LOG_Print(LOG_APP, LOG_WARN, RK_LOG_DOMAIN, RK_LOG_TAG, __VA_ARGS__))
#define RK_LOGE(...) ((void)OH_LOG_Print(LOG_APP, LOG_ERROR, RK_LOG_DOMAIN, RK_LOG_TAG, __VA_ARGS__))

#endif
