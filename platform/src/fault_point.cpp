/*
 * Reduces FaultHit's optional result to yes or no, dropping its value.
 */
#include "platform/fault_point.h"

#include "registry.h"

namespace platform {

bool ShouldFail(std::string_view point) { return FaultHit(point, -1).has_value(); }

}  // namespace platform
