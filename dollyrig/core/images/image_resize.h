// Area-interpolation resizing of Mat records, and the view resizers that prefer the system's OpenCV.
#ifndef DOLLYRIG_CORE_IMAGES_IMAGE_RESIZE_H
#define DOLLYRIG_CORE_IMAGES_IMAGE_RESIZE_H

#include "dollyrig/core/image_types.h"

namespace OHOS::Media::Camera {

// OpenCV's interpolation codes as CvLibResize passes them.
constexpr int CV_INTER_LINEAR = 1;
constexpr int CV_INTER_AREA = 3;
// OpenCV's image depths (bits per value) for the header creators.
constexpr int CV_DEPTH_8U = 8;
constexpr int CV_DEPTH_32F = 32;

// Resizes src into the size dst already has; 0, or -1 when the channel counts differ.
template <typename T>
int ResizeArea(const Mat<T> &src, Mat<T> &dst);

// Shrinking: integral scales copy source pixels (fast), others average areas. Returns 0.
template <typename T>
int ResizeAreaZoomOut(const Mat<T> &src, Mat<T> &dst, bool fast, double scaleX, double scaleY);

// Enlarging in at least one direction: bilinear with 11-bit weights. 0, or -1 on a channel mismatch.
template <typename T>
int ResizeAreaZoomIn(const Mat<T> &src, Mat<T> &dst, double scaleX, double scaleY);

// View resizers: OpenCV when loaded, else the area resize. False for empty or mismatched views.
bool ResizeHWC3(RawMatHWC<float> &src, RawMatHWC<float> &dst);
bool ResizeHW(RawMatHW<unsigned char> &src, RawMatHW<unsigned char> &dst);

// Resizes through the bound OpenCV functions; false when the binding is not loaded or OpenCV fails.
template <typename V>
bool CvLibResize(V &src, V &dst, int depth, unsigned char channels, int interpolation);

// dst := src framed by `value` (top, bottom, left, right rows and columns), `channels` channels,
// src's format. Leaves dst untouched when it cannot be created.
template <typename T>
void copyMakeBorder(const Mat<T> &src, Mat<T> &dst, int top, int bottom, int left, int right, int value, int channels);

}  // namespace OHOS::Media::Camera

#endif
