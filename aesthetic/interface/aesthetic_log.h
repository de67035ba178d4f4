// Log lines of every gracelens subsystem: application log, domain 0xFF00, tag "AestheticComposition".
#ifndef AESTHETIC_INTERFACE_AESTHETIC_LOG_H
#define AESTHETIC_INTERFACE_AESTHETIC_LOG_H

#include <hilog/log.h>

#define AC_LOG_DOMAIN 0xFF00u
#define AC_LOG_TAG "AestheticComposition"

// The cast to void drops the result of OH_LOG_Print, so a log call stands as a plain statement.
// The format string travels inside the variadic arguments, so every call needs at least that one.
#define AC_LOGD(...) ((void)OH_LOG_Print(LOG_APP, LOG_DEBUG, AC_LOG_DOMAIN, AC_LOG_TAG, __VA_ARGS__))
#define AC_LOGI(...) ((void)OH_LOG_Print(LOG_APP, LOG_INFO, AC_LOG_DOMAIN, AC_LOG_TAG, __VA_ARGS__))
#define AC_LOGW(...) ((void)OH_LOG_Print(LOG_APP, LOG_WARN, AC_LOG_DOMAIN, AC_LOG_TAG, __VA_ARGS__))
#define AC_LOGE(...) ((void)OH_LOG_Print(LOG_APP, LOG_ERROR, AC_LOG_DOMAIN, AC_LOG_TAG, __VA_ARGS__))

#endif
