// EGL for the modules: the system's (Mesa's) header, with eglInitialize and eglTerminate routed through
// libplatform. The process has one default display, and Mesa's eglTerminate ends every context on it, while
// several users (the relief passes, the mesh renderer) each initialise and terminate it on their own. The
// routed pair keeps a count per display, so only the last terminate reaches Mesa. libplatform also sets
// EGL_PLATFORM=surfaceless when it loads (unless set), so the default display needs no window system.
#ifndef PLATFORM_EGL_EGL_H
#define PLATFORM_EGL_EGL_H

#include_next <EGL/egl.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// eglInitialize that counts: Mesa initialises the display once; later calls only add to the count.
// Fault point "eglInitialize" (testkit) makes it fail with EGL_FALSE.
PLATFORM_API EGLBoolean PlatformEglInitialize(EGLDisplay dpy, EGLint *major, EGLint *minor);
// eglTerminate that counts down: Mesa terminates the display when the last user has terminated it.
PLATFORM_API EGLBoolean PlatformEglTerminate(EGLDisplay dpy);

#ifdef __cplusplus
}
#endif

#define eglInitialize PlatformEglInitialize
#define eglTerminate PlatformEglTerminate

#endif
