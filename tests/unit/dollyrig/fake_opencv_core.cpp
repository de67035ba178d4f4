// A core library for the binding tests: forwards four of the five bound functions to Debian's OpenCV
// and lacks cvReleaseImageHeader. It opens the real library itself, so dlsym on this library's handle
// cannot find the missing function among its dependencies.
#include <dlfcn.h>

namespace {

void *Real(const char *name) {
    static void *library = dlopen("libopencv_core.so.406", RTLD_NOW | RTLD_LOCAL);
    return library == nullptr ? nullptr : dlsym(library, name);
}

struct Size {
    int width;
    int height;
};

}  // namespace

extern "C" {

void *cvCreateImage(Size size, int depth, int channels) {
    return reinterpret_cast<void *(*)(Size, int, int)>(Real("cvCreateImage"))(size, depth, channels);
}
void *cvCreateImageHeader(Size size, int depth, int channels) {
    return reinterpret_cast<void *(*)(Size, int, int)>(Real("cvCreateImageHeader"))(size, depth, channels);
}
void cvSetData(void *image, void *data, int step) {
    reinterpret_cast<void (*)(void *, void *, int)>(Real("cvSetData"))(image, data, step);
}
void cvReleaseImage(void **image) { reinterpret_cast<void (*)(void **)>(Real("cvReleaseImage"))(image); }
}
