// The request objects of the composition functions into AestheticCompositionData.
#ifndef AESTHETIC_INTERFACE_COMPOSITION_REQUEST_PARSER_H
#define AESTHETIC_INTERFACE_COMPOSITION_REQUEST_PARSER_H

#include <napi/native_api.h>

#include <vector>

#include "aesthetic/interface/records/composition_data.h"

// Properties 1 to 16 of a composition request, in their order. "deviceInfo" opens the first chain
// (image size, metadata), which gates the clock request; the clock request opens the second chain
// (backup clock layouts, pixel map). A read pixel map is pinned in `keepAlive` while the record lives.
void parseAestheticCompositionJSDataInfo(napi_env env, napi_value object, AestheticCompositionData &data,
                                         std::vector<napi_ref> &keepAlive);

// "cropRect" (rounded down), "forceChoose" and "aestheticMultiFlag".
void parseAestheticOtherParams(napi_env env, napi_value object, AestheticCompositionData &data);

// The composition request's properties, then the devices of a multi-layout request: "deviceInfos",
// "timeInfos", "variableTimeInfos", "cropRects" and "backupAllClockLayouts".
void parseAestheticMultiLayoutJSDataInfo(napi_env env, napi_value object, AestheticCompositionData &data,
                                         std::vector<napi_ref> &keepAlive);

#endif
