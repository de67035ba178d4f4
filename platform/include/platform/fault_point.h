// Fault injection for work that callers of libplatform do themselves: a module that opens its own
// files asks the point "open" before each open, so tests can fail exactly the n-th file.
#ifndef PLATFORM_FAULT_POINT_H
#define PLATFORM_FAULT_POINT_H

#include <string_view>

#include "platform/export.h"

namespace platform {

// True when the test kit armed a fault for `point` and this call is one of those that must fail.
// Counts the call like the platform's own uses of the point.
PLATFORM_API bool ShouldFail(std::string_view point);

}  // namespace platform

#endif
