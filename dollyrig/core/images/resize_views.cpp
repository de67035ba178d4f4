// Resizing of borrowed views: OpenCV's resize when the binding is loaded, else the area resize.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"

namespace OHOS::Media::Camera {
namespace {

uint32_t ChannelsOf(const RawMatHW<unsigned char> &) { return 1; }
uint32_t ChannelsOf(const RawMatHWC<float> &view) { return view.channels; }

template <typename V>
bool ViewUsable(const V &src, const V &dst) {
    return src.height != 0 && src.width != 0 && dst.height != 0 && dst.width != 0 && src.data != nullptr &&
           dst.data != nullptr;
}

template <typename V>
int Interpolation(const V &src, const V &dst) {
    return dst.width <= src.width && dst.height <= src.height ? CV_INTER_AREA : CV_INTER_LINEAR;
}

// Equal sizes copy (nothing for aliased views); otherwise OpenCV, then the area resize of Mat wraps.
template <typename T, typename V>
bool ResizeView(V &src, V &dst, int depth, ImageFormat format) {
    const uint32_t channels = ChannelsOf(src);
    if (src.height == dst.height && src.width == dst.width) {
        if (src.data != dst.data) {
            std::memmove(dst.data, src.data, size_t{src.height} * src.width * channels * sizeof(T));
        }
        return true;
    }
    if (CvLibResize(src, dst, depth, static_cast<unsigned char>(channels), Interpolation(src, dst))) {
        return true;
    }
    const bool isFloat = std::is_same_v<T, float>;
    if (isFloat) {
        REC_LOGW("CvLibResize failed, use Mat area resize");
    } else {
        DR_LOGW("CvLibResize failed, use Mat area resize");
    }
    Mat<T> srcMat;
    Mat<T> dstMat;
    srcMat.format = format;
    dstMat.format = format;
    if (srcMat.Create(static_cast<int>(src.height), static_cast<int>(src.width), static_cast<int>(channels), format,
                      src.data) != 0 ||
        dstMat.Create(static_cast<int>(dst.height), static_cast<int>(dst.width), static_cast<int>(channels), format,
                      dst.data) != 0) {
        if (isFloat) {
            REC_LOGE_AT(__func__, "mat input error");
        } else {
            DR_LOGE_AT(__func__, "mat input error");
        }
        return false;
    }
    return ResizeArea(srcMat, dstMat) == 0;
}

}  // namespace

bool ResizeHWC3(RawMatHWC<float> &src, RawMatHWC<float> &dst) {
    if (!ViewUsable(src, dst) || src.channels != 3 || dst.channels != 3) {
        return false;
    }
    return ResizeView<float>(src, dst, CV_DEPTH_32F, FORMAT_BGR);
}

bool ResizeHW(RawMatHW<unsigned char> &src, RawMatHW<unsigned char> &dst) {
    if (!ViewUsable(src, dst)) {
        return false;
    }
    return ResizeView<unsigned char>(src, dst, CV_DEPTH_8U, FORMAT_GRAY);
}

template <typename V>
bool CvLibResize(V &src, V &dst, int depth, unsigned char channels, int interpolation) {
    if (COLOR_CONVERT::getOpencvOpenFlag() == 0) {
        REC_LOGE_AT(__func__, "CvLibResize failed. getOpencvOpenFlag() is 0");
        return false;
    }
    using COLOR_CONVERT::CvSize;
    _IplImage *srcImg = COLOR_CONVERT::opencvCreateImageHeader(
        CvSize{static_cast<int>(src.width), static_cast<int>(src.height)}, depth, channels);
    _IplImage *dstImg = COLOR_CONVERT::opencvCreateImageHeader(
        CvSize{static_cast<int>(dst.width), static_cast<int>(dst.height)}, depth, channels);
    bool ok = false;
    if (srcImg == nullptr || dstImg == nullptr) {
        REC_LOGE_AT(__func__, "CvLibResize failed. opencvCreateImageHeader srcImg or dstImg is nullptr");
    } else {
        const int valueSize = depth / 8;
        ok = COLOR_CONVERT::opencvSetData(srcImg, src.data, static_cast<int>(src.width) * channels * valueSize) &&
             COLOR_CONVERT::opencvSetData(dstImg, dst.data, static_cast<int>(dst.width) * channels * valueSize) &&
             COLOR_CONVERT::opencvResize(srcImg, dstImg, interpolation);
    }
    if (srcImg != nullptr) COLOR_CONVERT::opencvReleaseImageHeader(&srcImg);
    if (dstImg != nullptr) COLOR_CONVERT::opencvReleaseImageHeader(&dstImg);
    return ok;
}

template bool CvLibResize<RawMatHWC<float>>(RawMatHWC<float> &, RawMatHWC<float> &, int, unsigned char, int);
template bool CvLibResize<RawMatHW<unsigned char>>(RawMatHW<unsigned char> &, RawMatHW<unsigned char> &, int,
                                                   unsigned char, int);

template <typename T>
void copyMakeBorder(const Mat<T> &src, Mat<T> &dst, int top, int bottom, int left, int right, int value, int channels) {
    if (src.data == nullptr || top < 0 || bottom < 0 || left < 0 || right < 0 || channels != src.channels) {
        return;
    }
    if (dst.Create(src.rows + top + bottom, src.cols + left + right, channels, src.format) != 0) {
        return;
    }
    std::fill(dst.data, dst.data + dst.ValueCount(), static_cast<T>(value));
    const size_t srcRow = static_cast<size_t>(src.cols) * channels;
    const size_t dstRow = static_cast<size_t>(dst.cols) * channels;
    for (int r = 0; r < src.rows; ++r) {
        std::memcpy(dst.data + (static_cast<size_t>(r + top) * dstRow) + static_cast<size_t>(left) * channels,
                    src.data + static_cast<size_t>(r) * srcRow, srcRow * sizeof(T));
    }
}

template void copyMakeBorder<unsigned char>(const Mat<unsigned char> &, Mat<unsigned char> &, int, int, int, int, int,
                                            int);

}  // namespace OHOS::Media::Camera
