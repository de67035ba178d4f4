// The routed eglInitialize / eglTerminate of <EGL/egl.h>: one count per display, so that one user's
// terminate does not end the contexts of another.
#include <EGL/egl.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "registry.h"

#undef eglInitialize
#undef eglTerminate

namespace {

struct DisplayCounts {
    std::mutex mutex;
    struct Entry {
        int users = 0;
        EGLint major = 0;
        EGLint minor = 0;
    };
    std::map<EGLDisplay, Entry> displays;
};

// Never destroyed: a user may terminate while the process exits.
DisplayCounts &Counts() {
    static DisplayCounts *counts = new DisplayCounts;
    return *counts;
}

std::string DisplayName(EGLDisplay dpy) {
    char text[32];
    std::snprintf(text, sizeof(text), "%p", dpy);
    return text;
}

// Before any module's first EGL call: Mesa's default display is then the surfaceless one.
__attribute__((constructor)) void ChooseSurfacelessPlatform() { setenv("EGL_PLATFORM", "surfaceless", 0); }

}  // namespace

extern "C" PLATFORM_API EGLBoolean PlatformEglInitialize(EGLDisplay dpy, EGLint *major, EGLint *minor) {
    if (platform::FaultHit("eglInitialize", EGL_NOT_INITIALIZED)) {
        platform::RecordCall("eglInitialize", DisplayName(dpy), EGL_FALSE);
        return EGL_FALSE;
    }
    DisplayCounts &counts = Counts();
    std::lock_guard<std::mutex> lock(counts.mutex);
    DisplayCounts::Entry &entry = counts.displays[dpy];
    if (entry.users == 0) {
        if (eglInitialize(dpy, &entry.major, &entry.minor) != EGL_TRUE) {
            counts.displays.erase(dpy);
            platform::RecordCall("eglInitialize", DisplayName(dpy), EGL_FALSE);
            return EGL_FALSE;
        }
    }
    ++entry.users;
    if (major != nullptr) {
        *major = entry.major;
    }
    if (minor != nullptr) {
        *minor = entry.minor;
    }
    platform::RecordCall("eglInitialize", DisplayName(dpy), EGL_TRUE);
    return EGL_TRUE;
}

extern "C" PLATFORM_API EGLBoolean PlatformEglTerminate(EGLDisplay dpy) {
    DisplayCounts &counts = Counts();
    std::lock_guard<std::mutex> lock(counts.mutex);
    const auto found = counts.displays.find(dpy);
    EGLBoolean result = EGL_TRUE;
    if (found == counts.displays.end()) {
        // Not initialised through the count (or already fully terminated): Mesa answers as it would.
        result = eglTerminate(dpy);
    } else if (--found->second.users == 0) {
        counts.displays.erase(found);
        result = eglTerminate(dpy);
    }
    platform::RecordCall("eglTerminate", DisplayName(dpy), result);
    return result;
}
