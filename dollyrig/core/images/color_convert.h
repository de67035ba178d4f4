// Colour conversion of byte images, and the run-time binding of the system's OpenCV C functions.
#ifndef DOLLYRIG_CORE_IMAGES_COLOR_CONVERT_H
#define DOLLYRIG_CORE_IMAGES_COLOR_CONVERT_H

#include "dollyrig/core/image_types.h"

struct _IplImage;  // OpenCV's image header, used only through pointers

namespace COLOR_CONVERT {

using OHOS::Media::Camera::Mat;

struct CvSize {
    int width = 0;
    int height = 0;
};

// OpenCV's colour-conversion codes that cvtColor handles.
enum ColorCode : int {
    CODE_BGR2BGRA = 0,
    CODE_BGRA2BGR = 1,
    CODE_BGRA2RGBA = 5,
    CODE_RGB2HSV = 41,
    CODE_HSV2RGB = 55,
    CODE_RGB2YUV = 83,
};

// The binding: opened once by the module, asked by every user before relying on it.
void loadOpencvFunc();
void unloadOpencvFunc();
int getOpencvOpenFlag();

// Forwarders to the bound functions. Each does nothing when its slot is empty (the creators return
// null) and catches whatever OpenCV throws, reporting it as failure (false, or null).
bool opencvCvtColor(void *src, void *dst, int code);
bool opencvResize(void *src, void *dst, int interpolation);
bool opencvSetData(const void *image, void *data, int step);
_IplImage *opencvCreateImage(CvSize size, int depth, int channels);
_IplImage *opencvCreateImageHeader(CvSize size, int depth, int channels);
void opencvReleaseImage(_IplImage **image);
void opencvReleaseImageHeader(_IplImage **image);

// Converts src into dst, which must already hold src.rows x src.cols pixels of the output channel
// count. Unknown codes write nothing.
void cvtColor(Mat<unsigned char> &src, Mat<unsigned char> &dst, int code, int dcn = 0);

// Wraps a hue into [0, 6).
void processColor(float &h);

}  // namespace COLOR_CONVERT

#endif
