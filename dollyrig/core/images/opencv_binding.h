// The process-wide state of the OpenCV binding: library handles, the flag, the function slots and the
// two tables that fill them. Users go through the forwarders of color_convert.h.
#ifndef DOLLYRIG_CORE_IMAGES_OPENCV_BINDING_H
#define DOLLYRIG_CORE_IMAGES_OPENCV_BINDING_H

namespace COLOR_CONVERT {

struct CvFunctionSlot {
    void **slot;
    const char *name;
};

extern int g_loadOpencvFlag;
extern void *g_opencvImgLib;
extern void *g_opencvCoreLib;

// Image-processing library.
extern void *matCvCvtColor;
extern void *matCvResize;
// Core library.
extern void *matCvCreateImage;
extern void *matCvCreateImageHeader;
extern void *matCvSetData;
extern void *matCvReleaseImage;
extern void *matCvReleaseImageHeader;

extern const CvFunctionSlot g_cvtFxn[2];
extern const CvFunctionSlot g_cvtFxn2[5];

}  // namespace COLOR_CONVERT

#endif
