// The camera mover's fixed frames served at the size of the window that shows them.
#include <utility>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"

namespace OHOS::Media::Camera {

namespace {

constexpr int kRgbaChannels = 4;

// Prefers the frame itself, then the copy from an earlier call, and scales only when neither fits.
// The copy holds one size, so switching between two sizes rescales each time. Matching the size is
// enough because KeepFrameImage releases the copy when rendering replaces the frame.
Mat<unsigned char> &FixedSize(Mat<unsigned char> &frame, Mat<unsigned char> &copy, int width, int height) {
    if (frame.cols == width && frame.rows == height) {
        return frame;
    }
    if (copy.cols == width && copy.rows == height) {
        return copy;
    }
    GetFixedSizeImg(frame, copy, width, height);
    return copy;
}

}  // namespace

// The result does not always have the requested size: when the OpenCV flag is 0, dst receives the
// unscaled source, and when a step fails it becomes an empty image. Callers should check its
// dimensions before use.
void GetFixedSizeImg(Mat<unsigned char> src, Mat<unsigned char> &dst, int width, int height) {
    if (src.cols == width && src.rows == height) {
        dst = src;
        return;
    }
    if (COLOR_CONVERT::getOpencvOpenFlag() == 0) {
        REC_LOGE_AT("GetFixedSizeImg", "GetFixedSizeImg ERROR getOpencvOpenFlag == 0");
        dst = src;
        return;
    }
    Mat<unsigned char> scaled;
    if (src.data == nullptr || scaled.Create(height, width, kRgbaChannels, FORMAT_RGBA) != 0) {
        dst = Mat<unsigned char>();
        return;
    }
    using COLOR_CONVERT::CvSize;
    // The headers hold no pixels of their own; they are pointed at the two Mat buffers, so the
    // resize writes straight into scaled. The row step is in bytes, 4000 for a width of 1000, and
    // src must therefore have four channels.
    _IplImage *srcImage =
        COLOR_CONVERT::opencvCreateImageHeader(CvSize{src.cols, src.rows}, CV_DEPTH_8U, kRgbaChannels);
    _IplImage *dstImage = COLOR_CONVERT::opencvCreateImageHeader(CvSize{width, height}, CV_DEPTH_8U, kRgbaChannels);
    const bool resized = srcImage != nullptr && dstImage != nullptr &&
                         COLOR_CONVERT::opencvSetData(srcImage, src.data, src.cols * kRgbaChannels) &&
                         COLOR_CONVERT::opencvSetData(dstImage, scaled.data, width * kRgbaChannels) &&
                         COLOR_CONVERT::opencvResize(srcImage, dstImage, CV_INTER_LINEAR);
    // Each header is released on its own, since one may exist when the other failed. The pixels
    // stay with their Mats.
    if (srcImage != nullptr) {
        COLOR_CONVERT::opencvReleaseImageHeader(&srcImage);
    }
    if (dstImage != nullptr) {
        COLOR_CONVERT::opencvReleaseImageHeader(&dstImage);
    }
    dst = resized ? std::move(scaled) : Mat<unsigned char>();
}

// ProcessVideo keeps its last frame as the home image and its first as the lock image. The
// returned reference is to a member, so a later call with another size can change what it shows.
Mat<unsigned char> &CameraMover::GetHomeFixImg(int width, int height) {
    return FixedSize(m_homeImg, m_homeFixImg, width, height);
}

Mat<unsigned char> &CameraMover::GetLockFixImg(int width, int height) {
    return FixedSize(m_lockImg, m_lockFixImg, width, height);
}

// ProcessVideo_Screen4 fills the fold images when m_deviceType is not 0 and the land images
// otherwise, so the getter must suit the device.
Mat<unsigned char> &CameraMover::GetHomeFixImgFold(int width, int height) {
    return FixedSize(m_homeImgFold, m_homeFixImgFold, width, height);
}

Mat<unsigned char> &CameraMover::GetLockFixImgFold(int width, int height) {
    return FixedSize(m_lockImgFold, m_lockFixImgFold, width, height);
}

Mat<unsigned char> &CameraMover::GetHomeFixImgLand(int width, int height) {
    return FixedSize(m_homeImgLand, m_homeFixImgLand, width, height);
}

Mat<unsigned char> &CameraMover::GetLockFixImgLand(int width, int height) {
    return FixedSize(m_lockImgLand, m_lockFixImgLand, width, height);
}

}  // namespace OHOS::Media::Camera
