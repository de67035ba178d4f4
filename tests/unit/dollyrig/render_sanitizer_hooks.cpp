// The render test program's leak suppressions: Mesa's own leftovers (see mesa_driver_pin.h) and the
// allocations Debian's OpenCV keeps for the life of the process (the test roots keep it mapped).
#include <string>

#include "../platform/mesa_driver_pin.h"

extern "C" const char *__lsan_default_suppressions() {
    static const std::string suppressions = std::string(kMesaLeakSuppressions) + "leak:libopencv\n";
    return suppressions.c_str();
}
extern "C" const char *__asan_default_options() { return kMesaSanitizerOptions; }
