// The camera mover's image record and its borrowed views.
#ifndef DOLLYRIG_CORE_IMAGE_TYPES_H
#define DOLLYRIG_CORE_IMAGE_TYPES_H

#include <cstddef>
#include <cstdint>

namespace OHOS::Media::Camera {

// Pixel layouts of a Mat and the channel count each requires (YUV takes any).
enum ImageFormat : int32_t {
    FORMAT_RGB = 0,     // 3 channels
    FORMAT_BGR = 1,     // 3 channels, the photo's layout
    FORMAT_RGBA = 2,    // 4 channels
    FORMAT_BGRA = 3,    // 4 channels
    FORMAT_C3 = 4,      // 3 channels
    FORMAT_YUV420 = 5,  // any channel count; rows x cols x 3 / 2 values
    FORMAT_GRAY = 6,    // 1 channel
};

// True when `channels` fits `format`'s table entry.
bool FormatMatchesChannels(ImageFormat format, int channels);

// rows x cols x channels values, row-major, channels interleaved. Copies are deep; only owned data is freed.
template <typename T>
struct Mat {
    int32_t rows = 0;
    int32_t cols = 0;
    int32_t channels = 0;
    ImageFormat format = FORMAT_RGB;
    T *data = nullptr;
    bool ownsData = false;

    Mat() = default;
    Mat(const Mat &other);
    Mat &operator=(const Mat &other);
    Mat(Mat &&other) noexcept;
    Mat &operator=(Mat &&other) noexcept;
    ~Mat();

    // Allocates an owned image; 0, or -1 with the record left without data.
    int Create(int rows, int cols, int channels, ImageFormat format);
    // Wraps caller data without owning it; `format` is checked but the record's format is kept.
    int Create(int rows, int cols, int channels, ImageFormat format, T *data);
    // Frees owned data and empties the record.
    void Release() noexcept;
    // Values the buffer holds (rows x cols x 3 / 2 for YUV); 0 for an empty record.
    size_t ValueCount() const;
};

extern template struct Mat<unsigned char>;
extern template struct Mat<float>;

// One-channel view; never owns its data.
template <typename T>
struct RawMatHW {
    T *data = nullptr;
    uint32_t height = 0;
    uint32_t width = 0;
};

// Interleaved-channel view; never owns its data.
template <typename T>
struct RawMatHWC {
    T *data = nullptr;
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t channels = 0;
};

}  // namespace OHOS::Media::Camera

#endif
