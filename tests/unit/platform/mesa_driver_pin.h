// Test programs only. Mesa leaks a few allocations on each eglInitialize / eglTerminate, inside its driver,
// which the last eglTerminate unloads: LeakSanitizer then reports them at exit from unknown code and cannot
// tell them from ours. Keeping the driver mapped (RTLD_NODELETE) lets the report name it, and the program's
// __lsan_default_suppressions (kMesaLeakSuppressions) set those aside. The program's __asan_default_options
// (kMesaSanitizerOptions) also keep the sanitizer from tracking dynamic TLS blocks: with Mesa's modules
// loaded, the toolchain's leak checker records a bogus block and its tracer crashes scanning it.
#ifndef TESTS_UNIT_PLATFORM_MESA_DRIVER_PIN_H
#define TESTS_UNIT_PLATFORM_MESA_DRIVER_PIN_H

#include <EGL/egl.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

inline constexpr const char *kMesaLeakSuppressions =
    "leak:swrast_dri.so\n"
    "leak:libgallium\n"
    "leak:libEGL_mesa.so\n"
    "leak:libglapi.so\n"
    "leak:libLLVM\n";

inline constexpr const char *kMesaSanitizerOptions = "intercept_tls_get_addr=0";

// Loads the driver once (through a counted initialise and terminate) and keeps it mapped for the process.
inline void PinMesaDriver() {
    static std::once_flag once;
    std::call_once(once, [] {
        EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
            return;
        }
        std::vector<std::string> drivers;
        dl_iterate_phdr(
            [](dl_phdr_info *info, size_t, void *found) {
                const char *name = info->dlpi_name;
                if (name != nullptr && (std::strstr(name, "/dri/") != nullptr || std::strstr(name, "libgallium"))) {
                    static_cast<std::vector<std::string> *>(found)->push_back(name);
                }
                return 0;
            },
            &drivers);
        for (const std::string &driver : drivers) {
            dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // the handle is kept on purpose
        }
        eglTerminate(display);
    });
}

#endif
