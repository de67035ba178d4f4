// The camera mover's depth: the prepared photo scaled to the depth map's long side, predicted disparity,
// the subject flattened by the matting, then the fixed depth range; and the dolly geometry.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/depth/depth_predictor.h"
#include "dollyrig/core/depth_map/disparity_to_depth.h"
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig/core/matting/matting_mask_analysis.h"

namespace OHOS::Media::Camera {

namespace {

constexpr float kDepthScale = 3.0f;
constexpr float kDepthMinDisparity = 0.05f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kAverageFloor = 0.000001f;

void FillWithOne(Mat<float> &depth) {
    if (depth.data == nullptr) {
        return;
    }
    const size_t values = static_cast<size_t>(depth.rows) * depth.cols;
    for (size_t i = 0; i < values; ++i) {
        depth.data[i * depth.channels] = 1.0f;
    }
}

// A sampling coordinate limited to 0..1; a NaN becomes the centre.
float ClampToUnit(float value) { return std::isnan(value) ? 0.5f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// The call can change m_moveType, to 3 when the matting stops, so a caller must read the type
// after it returns, as ProcessMesh does.
int32_t CameraMover::UpdateDepth(Mat<unsigned char> const &photo) {
    if (m_depthPredictor == nullptr || m_meshInpainter == nullptr || m_renderer == nullptr) {
        REC_LOGE_AT(__func__, "initialize first!");
        return -1;
    }
    const int maxSide = std::max(photo.cols, photo.rows);
    int newWidth = 0;
    int newHeight = 0;
    int depthExpandSize = 0;
    if (maxSide > 0) {
        // With m_depthLongSide at 1024, a photo of 3000 x 4000 has scale 0.256 and becomes 768 x
        // 1024. An m_expandSize of 200 shrinks with it: 200 / 4000 x 1024 = 51.2, rounded to 51.
        const float scale = m_depthLongSide / static_cast<float>(maxSide);
        newWidth = static_cast<int>(static_cast<double>(photo.cols) * scale + 0.5);
        newHeight = static_cast<int>(static_cast<double>(photo.rows) * scale + 0.5);
        depthExpandSize = static_cast<int>(std::round(static_cast<float>(m_expandSize) / static_cast<float>(maxSide) *
                                                      static_cast<float>(std::max(newWidth, newHeight))));
    }
    REC_LOGI("srcImg srcWidth=%{public}d, srcHeight=%{public}d", photo.cols, photo.rows);
    REC_LOGI("depth newWidth=%{public}d, newHeight=%{public}d", newWidth, newHeight);
    REC_LOGI("m_expandSize=%{public}d, depthExpandSize=%{public}d", m_expandSize, depthExpandSize);
    if (m_img.Create(newHeight, newWidth, 3, FORMAT_BGR) != 0) {
        // A stale m_img must not pass for this photo.
        REC_LOGE_AT(__func__, "photo of %{public}d x %{public}d scales to %{public}d x %{public}d", photo.cols,
                    photo.rows, newWidth, newHeight);
        return -1;
    }
    ResizeArea(photo, m_img);

    // The type has to be settled before the flat test below, and the centre before m_dollyDepth is
    // sampled from it.
    if (IsTwoLayoutDevice()) {
        UpdateTypeForMatting();
        UpdateDollyCenter();
    }
    if (m_moveType == 3) {
        CreateDepthWithOne();
        return 0;
    }
    const int predicted = m_depthPredictor->Process(m_img, &m_depth);
    if (predicted != 0) {
        REC_LOGE_AT(__func__, "DepthPredictor Failed");
        return predicted;
    }
    // m_depth still holds disparity here, so m_dollyDepth is the disparity at the dolly centre,
    // which DollyOutMatting gives to the whole subject. ProcessMesh samples again after the
    // conversion.
    getDollyDepth(m_dollyCenterX, m_dollyCenterY);

    const auto start = std::chrono::steady_clock::now();
    const MattingResult matting = UpdateDisparityResult(photo);
    // Only -1 ends the build. A result of 1 goes on with a flat photo.
    if (matting == -1) {
        REC_LOGE_AT(__func__, "UpdateDisparityResult Failed");
        return -1;
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    REC_LOGI("UpdateDisparityResult execution time: %{public}lld ms", static_cast<long long>(elapsed.count()));

    // A negative border is raised to 0 first, because the cast to unsigned short would turn -1
    // into 65535.
    if (DisparityToDepth(m_depth, static_cast<unsigned short>(std::max(depthExpandSize, 0)), kDepthScale,
                         kDepthMinDisparity) != 0) {
        REC_LOGE_AT(__func__, "DisparityToDepth Failed");
        return -1;
    }
    // This follows the conversion, which would otherwise treat the ones as disparities.
    ReplaceDepthWithOne(matting);
    return 0;
}

void CameraMover::getDollyDepth(float x, float y) {
    if (m_depth.data == nullptr || m_depth.rows < 1 || m_depth.cols < 1) {
        REC_LOGE_AT(__func__, "no depth to sample");
        return;
    }
    const float sampleX = ClampToUnit(x);
    const float sampleY = ClampToUnit(y);
    // A NaN coordinate also gets here, since it compares unequal to its replacement 0.5.
    if (sampleX != x || sampleY != y) {
        REC_LOGW(
            "dolly center x %{public}f, y %{public}f lies outside the depth map, sampled at %{public}f, %{public}f", x,
            y, sampleX, sampleY);
    }
    const int cols = m_depth.cols;
    const int rows = m_depth.rows;
    // With 1024 columns, x = 0.5 gives fx = 511.5, so columns 511 and 512 are blended with ax =
    // 0.5. At x = 1, x0 is already the last column and x1 is held there, which keeps the read
    // inside the row.
    const float fx = sampleX * static_cast<float>(cols - 1);
    const float fy = sampleY * static_cast<float>(rows - 1);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const int x1 = x0 + 1 >= cols - 1 ? cols - 1 : x0 + 1;
    const int y1 = y0 + 1 >= rows - 1 ? rows - 1 : y0 + 1;
    const float ax = fx - static_cast<float>(x0);
    const float ay = fy - static_cast<float>(y0);
    const auto v = [this](int r, int c) {
        return m_depth.data[(static_cast<size_t>(r) * m_depth.cols + c) * m_depth.channels];
    };
    const float top = v(y0, x0) + (v(y0, x1) - v(y0, x0)) * ax;
    const float bottom = v(y1, x0) + (v(y1, x1) - v(y1, x0)) * ax;
    m_dollyDepth = top + (bottom - top) * ay;
    REC_LOGI("m_dollyDepth = %{public}f", m_dollyDepth);
}

float CameraMover::getDollyFov(float fov, float depth, float distance) {
    return 2.0f * std::atan(std::tan(fov / kDegreesPerRadian * 0.5f) * depth / (depth - distance)) * kDegreesPerRadian;
}

// The size comes from m_img, which must already hold the scaled photo.
void CameraMover::CreateDepthWithOne() {
    m_depth.Create(m_img.rows, m_img.cols, 1, FORMAT_GRAY);
    FillWithOne(m_depth);
}

void CameraMover::ReplaceDepthWithOne(MattingResult result) {
    if (result == 1) {
        FillWithOne(m_depth);
    }
}

void CameraMover::ReplaceMaskedDepthWithAverage(Mat<unsigned char> const &mask, float value, unsigned char threshold) {
    if (m_depth.rows != mask.rows || m_depth.cols != mask.cols) {
        REC_LOGE_AT(__func__, "Error: Depth image and mask dimensions do not match.");
        return;
    }
    Mat<unsigned char> filled;
    if (filled.Create(mask.rows, mask.cols, 1, FORMAT_GRAY) != 0) {
        REC_LOGE_AT(__func__, "Error: failed to create mattingMask.");
        return;
    }
    // Holes inside the subject are filled first, so that they don't keep their own disparity and
    // stand apart from it.
    if (!FillMattingHoles(mask, filled, threshold)) {
        REC_LOGE_AT(__func__, "Error: FillMattingHoles failed.");
        return;
    }
    const size_t values = static_cast<size_t>(m_depth.rows) * m_depth.cols;
    const auto at = [this](size_t i) -> float & { return m_depth.data[i * m_depth.channels]; };
    // The drone-in mattings pass 0 to ask for the mean: masked values 0.2, 0.4 and 0.6 all become
    // 0.4. An empty mask returns before the division and leaves m_depth unchanged.
    if (value < kAverageFloor) {
        double sum = 0;
        size_t count = 0;
        for (size_t i = 0; i < values; ++i) {
            if (filled.data[i] > threshold) {
                sum += at(i);
                ++count;
            }
        }
        if (count == 0) {
            REC_LOGE_AT(__func__, "No pixels were masked.");
            return;
        }
        value = static_cast<float>(sum / static_cast<double>(count));
    }
    for (size_t i = 0; i < values; ++i) {
        if (filled.data[i] > threshold) {
            at(i) = value;
        }
    }
    REC_LOGI("Replaced masked depth values with average: %{public}f", value);
}

}  // namespace OHOS::Media::Camera
