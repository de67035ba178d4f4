// Log lines of libmemoskin: application log, domain 0xFF00, tag "Memoskin".
#ifndef MEMOSKIN_MEMOSKIN_LOG_H
#define MEMOSKIN_MEMOSKIN_LOG_H

#include <hilog/log.h>

#define MS_LOG_DOMAIN 0xFF00
#define MS_LOG_TAG "Memoskin"

#define MS_LOGI(...) ((void)OH_LOG_Print(LOG_APP, LOG_INFO, MS_LOG_DOMAIN, MS_LOG_TAG, __VA_ARGS__))
#define MS_LOGE(...) ((void)OH_LOG_Print(LOG_APP, LOG_ERROR, MS_LOG_DOMAIN, MS_LOG_TAG, __VA_ARGS__))

#endif
