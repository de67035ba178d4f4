// Each area of the test kit defines its functions on the addon's exports.
#ifndef PLATFORM_ADDONS_TESTKIT_TESTKIT_AREAS_H
#define PLATFORM_ADDONS_TESTKIT_TESTKIT_AREAS_H

#include <node_api.h>

namespace testkit {

void DefineCoreTools(napi_env env, napi_value exports);       // logs, calls, faults, filters, display, paths
void DefinePixelMapTools(napi_env env, napi_value exports);   // inspectPixelMap, holdPixelMap, ...
void DefineVideoTools(napi_env env, napi_value exports);      // encoderOptions, encoderCapture
void DefineWindowTools(napi_env env, napi_value exports);     // surfaces and XComponents
void DefineInferenceTools(napi_env env, napi_value exports);  // setInferenceDevices, holdInference

}  // namespace testkit

#endif
