// The platform test program's sanitizer settings, read once at start-up in sanitizer builds.
#include <string>

#include "mesa_driver_pin.h"

// libx265 (Debian's 3.5) keeps a few allocations past x265_encoder_close: not ours to mend, and the
// pattern names only that library, so leaks of our own still fail the tests.
extern "C" const char *__lsan_default_suppressions() {
    static const std::string suppressions = std::string(kMesaLeakSuppressions) + "leak:libx265.so\n";
    return suppressions.c_str();
}

extern "C" const char *__asan_default_options() { return kMesaSanitizerOptions; }
