/*
 * Manages the pixel buffers behind Mat records, for byte and float values. Both constructors hand
 * over to the matching assignment, and the assignments, both Create overloads and the destructor
 * drop the old buffer through Release, which frees it only when ownsData is set. Buffer sizes for
 * allocation and copying come from ValuesFor, so the two agree for a given shape and format.
 * Allocation does not throw: a failed one leaves an empty record, which Create reports with -1 and
 * a copy shows only by its null data.
 */
#include <cstring>
#include <limits>
#include <new>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/image_types.h"

namespace OHOS::Media::Camera {
namespace {

// Values an owned buffer of this shape holds, or 0 when the count does not fit the address space.
size_t ValuesFor(int rows, int cols, int channels, ImageFormat format) {
    const size_t r = static_cast<size_t>(rows);
    const size_t c = static_cast<size_t>(cols);
    const size_t ch = static_cast<size_t>(channels);
    constexpr size_t kMax = std::numeric_limits<size_t>::max() / 8;  // leaves room for the element size
    // Dividing avoids the overflow being tested for, but cols and channels must not be zero; both
    // callers check that first.
    if (r > kMax / c) {
        return 0;
    }
    const size_t pixels = r * c;
    if (format == FORMAT_YUV420) {
        // The bound is kMax / 3 because the multiplication by 3 happens before the halving. A 4 x
        // 4 picture needs 24 values, and an odd 3 x 3 one rounds down to 13.
        return pixels > kMax / 3 ? 0 : pixels * 3 / 2;
    }
    return pixels > kMax / ch ? 0 : pixels * ch;
}

}  // namespace

bool FormatMatchesChannels(ImageFormat format, int channels) {
    switch (format) {
        case FORMAT_RGB:
        case FORMAT_BGR:
        case FORMAT_C3:
            return channels == 3;
        case FORMAT_RGBA:
        case FORMAT_BGRA:
            return channels == 4;
        case FORMAT_YUV420:
            return true;
        case FORMAT_GRAY:
            return channels == 1;
    }
    // Reached by numbers outside the enumeration, which fit no channel count.
    return false;
}

template <typename T>
size_t Mat<T>::ValueCount() const {
    if (data == nullptr || rows <= 0 || cols <= 0 || channels <= 0) {
        return 0;
    }
    return ValuesFor(rows, cols, channels, format);
}

template <typename T>
Mat<T>::Mat(const Mat &other) {
    *this = other;
}

template <typename T>
Mat<T> &Mat<T>::operator=(const Mat &other) {
    if (this == &other) {
        return *this;
    }
    // The old buffer goes before the new one is requested, so other must not be a view into it.
    Release();
    const size_t count = other.ValueCount();
    if (count == 0) {
        return *this;
    }
    data = new (std::nothrow) T[count];
    if (data == nullptr) {
        return *this;
    }
    std::memcpy(data, other.data, count * sizeof(T));
    rows = other.rows;
    cols = other.cols;
    channels = other.channels;
    format = other.format;
    // The copy owns its buffer even when other merely wraps one.
    ownsData = true;
    return *this;
}

template <typename T>
Mat<T>::Mat(Mat &&other) noexcept {
    *this = static_cast<Mat &&>(other);
}

template <typename T>
Mat<T> &Mat<T>::operator=(Mat &&other) noexcept {
    if (this == &other) {
        return *this;
    }
    Release();
    rows = other.rows;
    cols = other.cols;
    channels = other.channels;
    format = other.format;
    data = other.data;
    // Ownership moves along with the pointer, so a moved view remains a view. Emptying other keeps
    // its destructor from freeing the same buffer.
    ownsData = other.ownsData;
    other.data = nullptr;
    other.ownsData = false;
    other.rows = other.cols = other.channels = 0;
    return *this;
}

template <typename T>
Mat<T>::~Mat() {
    Release();
}

template <typename T>
void Mat<T>::Release() noexcept {
    if (ownsData) {
        delete[] data;
    }
    data = nullptr;
    ownsData = false;
    rows = cols = channels = 0;
}

template <typename T>
int Mat<T>::Create(int newRows, int newCols, int newChannels, ImageFormat newFormat) {
    // Sizes must be positive and the element count must fit: a negative or huge size would otherwise
    // wrap into a small buffer.
    if (newRows <= 0 || newCols <= 0 || newChannels <= 0) {
        DR_LOGE_AT(__func__, "mat input error");
        return -1;
    }
    Release();
    if (!FormatMatchesChannels(newFormat, newChannels)) {
        DR_LOGE_AT(__func__, "mat input format and channle not match");
        return -1;
    }
    const size_t count = ValuesFor(newRows, newCols, newChannels, newFormat);
    // A count of 0 means the size did not fit and is treated like a failed allocation. The new
    // values are uninitialised.
    T *buffer = count == 0 ? nullptr : new (std::nothrow) T[count];
    if (buffer == nullptr) {
        DR_LOGE_AT(__func__, "mat input error");
        return -1;
    }
    rows = newRows;
    cols = newCols;
    channels = newChannels;
    format = newFormat;
    data = buffer;
    ownsData = true;
    return 0;
}

template <typename T>
int Mat<T>::Create(int newRows, int newCols, int newChannels, ImageFormat newFormat, T *newData) {
    if (newRows <= 0 || newCols <= 0 || newChannels <= 0 || newData == nullptr) {
        DR_LOGE_AT(__func__, "mat input error");
        return -1;
    }
    if (!FormatMatchesChannels(newFormat, newChannels)) {
        DR_LOGE_AT(__func__, "mat input format and channle not match");
        return -1;
    }
    // Releasing after the checks means a refused call leaves the record as it was.
    Release();
    rows = newRows;
    cols = newCols;
    channels = newChannels;
    data = newData;
    ownsData = false;
    return 0;
}

// The member definitions live in this source file, so a Mat of another element type needs its own
// line here to link.
template struct Mat<unsigned char>;
template struct Mat<float>;

}  // namespace OHOS::Media::Camera
