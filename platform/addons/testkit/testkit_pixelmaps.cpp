#include "testkit_areas.h"

namespace testkit {

void DefinePixelMapTools(napi_env, napi_value) {}

}  // namespace testkit
