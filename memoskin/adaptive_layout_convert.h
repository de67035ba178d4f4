// Conversions between JavaScript values and the adaptive-layout records, exported from libmemoskin for
// native callers that hold the parameters as a JavaScript object (the module's own function passes
// JSON text and does not use them). Readers never fail: they log and answer "", 0, false or empty.
#ifndef MEMOSKIN_ADAPTIVE_LAYOUT_CONVERT_H
#define MEMOSKIN_ADAPTIVE_LAYOUT_CONVERT_H

#include <napi/native_api.h>

#include <cstdint>
#include <string>
#include <vector>

#include "memoskin/adaptive_layout_records.h"

std::string GetValue2StringByKey(napi_env env, napi_value object, const char *key);
double GetValue2DoubleByKey(napi_env env, napi_value object, const char *key);
bool GetValue2BoolByKey(napi_env env, napi_value object, const char *key);
std::string GetValue2String(napi_env env, napi_value value);
double GetValue2Double(napi_env env, napi_value value);
int32_t GetValue2Int(napi_env env, napi_value value);

napi_value String2Value(napi_env env, const std::string &text);
napi_value Double2Value(napi_env env, double value);
napi_value Int2Value(napi_env env, int32_t value);

std::vector<AdaptiveLayoutMetaData> GetMetaData(napi_env env, napi_value object);
std::vector<double> GetTextAreaInfos(napi_env env, napi_value object);
AdaptiveLayoutParams GetAdaptiveLayoutParams(napi_env env, napi_value object);

// Copies the source into the destination; imgOrder is appended to what the destination holds.
void TransformParams(const AdaptiveLayoutParams &source, AdaptiveLayoutParams &destination);

napi_value CreateAberrationPointsValue(napi_env env, const AberrationPoints &points);

#endif
