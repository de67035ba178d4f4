// Binds a few C functions of the system's OpenCV at run time. The libraries sit at fixed device paths,
// resolved under DEVICE_ROOT; OpenCV's C functions throw C++ exceptions, which the forwarders stop.
#include "dollyrig/core/images/opencv_binding.h"

#include <dlfcn.h>

#include <cerrno>
#include <string>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/color_convert.h"
#include "platform/device_path.h"

namespace COLOR_CONVERT {

int g_loadOpencvFlag = 0;
void *g_opencvImgLib = nullptr;
void *g_opencvCoreLib = nullptr;

void *matCvCvtColor = nullptr;
void *matCvResize = nullptr;
void *matCvCreateImage = nullptr;
void *matCvCreateImageHeader = nullptr;
void *matCvSetData = nullptr;
void *matCvReleaseImage = nullptr;
void *matCvReleaseImageHeader = nullptr;

const CvFunctionSlot g_cvtFxn[2] = {
    {&matCvCvtColor, "cvCvtColor"},
    {&matCvResize, "cvResize"},
};
const CvFunctionSlot g_cvtFxn2[5] = {
    {&matCvCreateImage, "cvCreateImage"},
    {&matCvCreateImageHeader, "cvCreateImageHeader"},
    {&matCvSetData, "cvSetData"},
    {&matCvReleaseImage, "cvReleaseImage"},
    {&matCvReleaseImageHeader, "cvReleaseImageHeader"},
};

namespace {

using CvtColorFn = void (*)(const void *, void *, int);
using ResizeFn = void (*)(const void *, void *, int);
using CreateImageFn = _IplImage *(*)(CvSize, int, int);
using SetDataFn = void (*)(void *, void *, int);
using ReleaseImageFn = void (*)(_IplImage **);

constexpr int kDlopenMode = RTLD_LAZY | RTLD_GLOBAL;  // 257

void *OpenFixedLibrary(const char *fixedPath) {
    auto resolved = platform::ResolveDevicePath(fixedPath);
    if (!resolved) {
        return nullptr;
    }
    return dlopen(resolved->c_str(), kDlopenMode);
}

// The chipset SDK's copy first, then the public one; null with both failure lines.
void *OpenLibrary(const char *name) {
    const std::string first = std::string("/system/lib64/chipset-sdk/") + name;
    void *handle = OpenFixedLibrary(first.c_str());
    if (handle != nullptr) {
        return handle;
    }
    REC_LOGI("dlopen chipset-sdk failure %{public}d...", errno);
    const std::string second = std::string("/system/lib64/chipset-pub-sdk/") + name;
    handle = OpenFixedLibrary(second.c_str());
    if (handle == nullptr) {
        REC_LOGI("dlopen chipset-pub-sdk failure %{public}d...", errno);
    }
    return handle;
}

// Fills the slots of a table in order; false at the first missing symbol.
template <size_t N>
bool BindTable(void *library, const CvFunctionSlot (&table)[N]) {
    for (size_t i = 0; i < N; ++i) {
        dlerror();
        void *symbol = dlsym(library, table[i].name);
        if (symbol == nullptr) {
            const char *why = dlerror();
            REC_LOGI("#dlsysm index:%d, err:%{public}s", static_cast<int>(i), why == nullptr ? "" : why);
            return false;
        }
        *table[i].slot = symbol;
        REC_LOGI("#dlsysm ok func:%{public}s", table[i].name);
    }
    return true;
}

void ClearSlots() {
    for (const CvFunctionSlot &entry : g_cvtFxn) *entry.slot = nullptr;
    for (const CvFunctionSlot &entry : g_cvtFxn2) *entry.slot = nullptr;
}

void CloseLibraries() {
    if (g_opencvImgLib != nullptr) {
        dlclose(g_opencvImgLib);
        g_opencvImgLib = nullptr;
    }
    if (g_opencvCoreLib != nullptr) {
        dlclose(g_opencvCoreLib);
        g_opencvCoreLib = nullptr;
    }
}

// A failed load closes what it opened, so retries do not pile up library references.
void AbandonLoad() {
    ClearSlots();
    CloseLibraries();
    g_loadOpencvFlag = 0;
}

}  // namespace

void loadOpencvFunc() {
    if (g_loadOpencvFlag == 1) {
        return;
    }
    REC_LOGI("#dlsysm Load OpencvLib enter...");
    g_opencvImgLib = OpenLibrary("libopencv_imgproc.z.so");
    if (g_opencvImgLib == nullptr) {
        AbandonLoad();
        return;
    }
    if (!BindTable(g_opencvImgLib, g_cvtFxn)) {
        AbandonLoad();
        return;
    }
    g_opencvCoreLib = OpenLibrary("libopencv_core.z.so");
    if (g_opencvCoreLib == nullptr) {
        AbandonLoad();
        return;
    }
    // A missing core symbol stops the walk but keeps the binding: the later slots stay empty.
    BindTable(g_opencvCoreLib, g_cvtFxn2);
    g_loadOpencvFlag = 1;
    REC_LOGI("#dlsysm Load OpencvLib Success...");
}

void unloadOpencvFunc() {
    if (g_loadOpencvFlag == 0) {
        return;
    }
    ClearSlots();
    CloseLibraries();
    REC_LOGI("#dlsysm UnLoad OpencvLib Success...");
    g_loadOpencvFlag = 0;
}

int getOpencvOpenFlag() { return g_loadOpencvFlag; }

bool opencvCvtColor(void *src, void *dst, int code) {
    if (g_loadOpencvFlag == 0 || matCvCvtColor == nullptr) return false;
    try {
        reinterpret_cast<CvtColorFn>(matCvCvtColor)(src, dst, code);
        return true;
    } catch (...) {
        return false;
    }
}

bool opencvResize(void *src, void *dst, int interpolation) {
    if (g_loadOpencvFlag == 0 || matCvResize == nullptr) return false;
    try {
        reinterpret_cast<ResizeFn>(matCvResize)(src, dst, interpolation);
        return true;
    } catch (...) {
        return false;
    }
}

bool opencvSetData(const void *image, void *data, int step) {
    if (g_loadOpencvFlag == 0 || matCvSetData == nullptr) return false;
    try {
        reinterpret_cast<SetDataFn>(matCvSetData)(const_cast<void *>(image), data, step);
        return true;
    } catch (...) {
        return false;
    }
}

_IplImage *opencvCreateImage(CvSize size, int depth, int channels) {
    if (g_loadOpencvFlag == 0 || matCvCreateImage == nullptr) return nullptr;
    try {
        return reinterpret_cast<CreateImageFn>(matCvCreateImage)(size, depth, channels);
    } catch (...) {
        return nullptr;
    }
}

_IplImage *opencvCreateImageHeader(CvSize size, int depth, int channels) {
    if (g_loadOpencvFlag == 0 || matCvCreateImageHeader == nullptr) return nullptr;
    try {
        return reinterpret_cast<CreateImageFn>(matCvCreateImageHeader)(size, depth, channels);
    } catch (...) {
        return nullptr;
    }
}

void opencvReleaseImage(_IplImage **image) {
    if (g_loadOpencvFlag == 0 || matCvReleaseImage == nullptr) return;
    try {
        reinterpret_cast<ReleaseImageFn>(matCvReleaseImage)(image);
    } catch (...) {
    }
}

void opencvReleaseImageHeader(_IplImage **image) {
    if (g_loadOpencvFlag == 0 || matCvReleaseImageHeader == nullptr) return;
    try {
        reinterpret_cast<ReleaseImageFn>(matCvReleaseImageHeader)(image);
    } catch (...) {
    }
}

}  // namespace COLOR_CONVERT
