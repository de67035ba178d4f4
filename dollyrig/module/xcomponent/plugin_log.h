// Log lines of the XComponent plug-in: each class logs under its own tag, domain 0xFF00.
#ifndef DOLLYRIG_MODULE_XCOMPONENT_PLUGIN_LOG_H
#define DOLLYRIG_MODULE_XCOMPONENT_PLUGIN_LOG_H

#include <hilog/log.h>

#define PLUGIN_LOG_DOMAIN 0xFF00
#define PLUGIN_LOGI(tag, ...) ((void)OH_LOG_Print(LOG_APP, LOG_INFO, PLUGIN_LOG_DOMAIN, tag, __VA_ARGS__))
#define PLUGIN_LOGE(tag, ...) ((void)OH_LOG_Print(LOG_APP, LOG_ERROR, PLUGIN_LOG_DOMAIN, tag, __VA_ARGS__))

#endif
