// The JavaScript objects that describe written videos to the application (long-take result, tablet
// scripts, large-foldable build parameters with their story board), and the module's string reader.
#ifndef DOLLYRIG_MODULE_VIDEO_RESULT_BUILDERS_H
#define DOLLYRIG_MODULE_VIDEO_RESULT_BUILDERS_H

#include <napi/native_api.h>

#include <string>

#include "dollyrig/module/dollyrig_records.h"

namespace DOLLYRIG_UTILS {

// A JavaScript string as UTF-8; empty (with an error line) for an empty or non-string value.
std::string NapiChar2String(napi_env env, napi_value value);

// "srcPath", "timeMS", "fps", "width", "height" (area 0) and the nine "phases" of the long take.
void CameraMoverCacheVideoSetValue(napi_env &env, napi_value *object, napi_value &srcPath, AestheticRect *areas);

}  // namespace DOLLYRIG_UTILS

namespace DOLLYRIG_JSONS {

using DOLLYRIG_UTILS::AestheticRect;

void SetPhaseData(napi_env env, int start, int end, std::string type, napi_value &out);
void GetLongTakeVideoInfo(napi_env env, napi_value &array, int aodFrame, int lockFrame, int homeFrame);

void SetBigFoldStoryData(napi_env env, BigFoldStoryInfo &info, napi_value &out);
void BuildBigFoldJsonPart1(napi_env env, napi_value &array, int &index);
void BuildBigFoldJsonPart2(napi_env env, napi_value &array, int &index);
void BuildBigFoldJsonPart3(napi_env env, napi_value &array, int &index);
void GetBigFoldStoryBoardInfo(napi_env env, napi_value &array);
void SetEachVideoInfo(napi_env env, napi_value &out, VideoResolution resolution, std::string src, int videoTime);
void GetBigFoldGroupVideoInfo(napi_env env, napi_value &array, std::string &directory, AestheticRect *areas,
                              int videoTime);
int CreateBigFoldBuildParams(napi_env env, napi_value object, AestheticRect *areas, int videoTime, int lockBeginFps);

void SetPadJsonScriptValue(napi_env env, napi_value object, VideoResolution resolution, int frameRate,
                           std::string path);
void BuildPadJsonScript(napi_env env, napi_value *objects, AestheticRect *areas, int frameRate);

}  // namespace DOLLYRIG_JSONS

#endif
