// The camera mover's subject matting: which matting a move type runs, whether its result can be
// trusted, and what a stop does to the move types.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/matting/matting_mask_analysis.h"
#include "dollyrig/core/matting/subject_matting.h"

namespace OHOS::Media::Camera {

namespace {

// Decides whether the photo's subject can be flattened to one disparity, and does it.
// UpdateDisparityResult makes an RGBA copy and picks a matting by move type; each one ends in
// MatSubject, which segments, checks the score and the mask, checks the dolly centres and only
// then writes to m_depth. It needs m_depth to hold disparity and m_dollyDepth to be sampled
// already. A stop turns the move types to 3, and UpdateDepth later fills the depth with ones.
constexpr double kClassScoreLimit = 0.7;
constexpr float kRejectScoreLimit = 0.377f;
constexpr unsigned char kDepthMaskThreshold = 30;
constexpr double kSmallSubjectShare = 0.1;
constexpr double kUnionGrowth = 1.2;

// A stop still lets UpdateDepth succeed with a flat photo, while a failure makes it return -1.
constexpr MattingResult kMatted = 0;
constexpr MattingResult kStopped = 1;
constexpr MattingResult kFailed = -1;

// The subject rectangles clipped to the photo, printed.
std::vector<DollyrigRect> ClippedRects(std::vector<DollyrigRect> const &rects, Mat<unsigned char> const &rgba) {
    DollyrigRectData clipped;
    clipped.rects = adjustAllRects(DollyrigRectData{rects}, rgba.cols, rgba.rows);
    clipped.print();
    return clipped.rects;
}

// Segments the photo (or `range`), checks the result and gives the subject's disparity `value` (its mean
// for 0). `caller` names the move's matting in the error line.
MattingResult MatSubject(CameraMover &mover, Mat<unsigned char> const &rgba, BoxRect *range, const std::string &name,
                         float value, const char *caller) {
    // The mask takes the size of m_depth, because ReplaceMaskedDepthWithAverage refuses a mask of
    // another size.
    Mat<unsigned char> mask;
    mask.Create(mover.m_depth.rows, mover.m_depth.cols, 1, FORMAT_GRAY);
    Point classResult;
    // A failed segmentation counts as a stop, not a failure, so the photo still gets a mesh, only
    // a flat one.
    if (!GetMatting(rgba, mask, classResult, range)) {
        REC_LOGE_AT(caller, "%{public}s, failed to get matting result", name.c_str());
        return kStopped;
    }
    const MattingResult checked = mover.MattingCheck(mask, classResult, name);
    if (checked != kMatted) {
        return checked;
    }
    // Both checks come before the write, so a rejected mask never alters the disparity.
    if (mover.DollyCenterCheck(mask, name) != kMatted) {
        return kStopped;
    }
    mover.ReplaceMaskedDepthWithAverage(mask, value, kDepthMaskThreshold);
    return kMatted;
}

}  // namespace

MattingResult CameraMover::UpdateDisparityResult(Mat<unsigned char> const &photo) {
    Mat<unsigned char> rgba;
    if (photo.data != nullptr && photo.channels >= 3 && rgba.Create(photo.rows, photo.cols, 4, FORMAT_BGRA) == 0) {
        const size_t pixels = static_cast<size_t>(photo.rows) * photo.cols;
        for (size_t i = 0; i < pixels; ++i) {
            const unsigned char *from = photo.data + i * photo.channels;
            unsigned char *to = rgba.data + i * 4;
            // The first three channels keep their order, and alpha is set to opaque whatever the
            // photo held.
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    // UpdateDepth has already returned for type 3, so on that path DroneInMatting serves types 1
    // and 2.
    const MattingResult result = m_moveType != 0 ? DroneInMatting(rgba) : DollyOutMatting(rgba);
    HandleMattingResult(result);
    return result;
}

void CameraMover::HandleMattingResult(MattingResult result) {
    // A failure leaves the types alone, since UpdateDepth then gives up on the photo.
    if (result != kStopped) {
        return;
    }
    m_moveType = 3;
    // The overall type is derived from the two layouts' types, so they must turn flat with it;
    // otherwise a later UpdateTypeForMatting would work from the old ones.
    if (IsTwoLayoutDevice()) {
        m_foldType = 3;
        m_unfoldType = 3;
        REC_LOGI("Big fold reset camera mover type to 2D");
    }
}

MattingResult CameraMover::DollyOutMatting(Mat<unsigned char> const &rgba) {
    const std::string name = "DollyOutMatting";
    REC_LOGD("%{public}s", name.c_str());
    // The subject gets the disparity found at the dolly centre, which is why DollyCenterCheck
    // wants that centre on the subject. A value below 1e-6 falls back to the mean.
    return MatSubject(*this, rgba, nullptr, name, m_dollyDepth, __func__);
}

MattingResult CameraMover::DroneInMatting(Mat<unsigned char> const &rgba) {
    const std::string name = "DroneInMatting";
    REC_LOGD("%{public}s", name.c_str());
    const std::vector<DollyrigRect> clipped = ClippedRects(m_rects, rgba);
    // Without a rectangle inside the photo there is nothing to flatten. The result still counts as
    // matted, so the move type stays and the predicted disparity is used as it is.
    if (m_rects.empty() || clipped.empty()) {
        return kMatted;
    }
    int64_t minArea = INT64_MAX;
    for (const DollyrigRect &rect : clipped) {
        minArea = std::min(minArea, int64_t{rect.width} * rect.height);
    }
    // One small rectangle is enough, even beside large ones. In a photo of 1000 x 800 the limit is
    // 80000 pixels, so a 200 x 300 rectangle (60000) sends the matting to the region around the
    // subjects.
    if (minArea <= static_cast<int64_t>(static_cast<double>(rgba.rows) * rgba.cols * kSmallSubjectShare)) {
        return SmallRectMatting(rgba);
    }
    return MatSubject(*this, rgba, nullptr, name, 0.0f, __func__);
}

MattingResult CameraMover::SmallRectMatting(Mat<unsigned char> const &rgba) {
    const std::string name = "Doing Small Matting";
    REC_LOGD("%{public}s", name.c_str());
    const std::vector<DollyrigRect> clipped = ClippedRects(m_rects, rgba);
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    // With no rectangles the bounds stay 0, the box is empty and the matting stops below.
    if (!clipped.empty()) {
        top = left = INT32_MAX;
        bottom = right = INT32_MIN;
        for (const DollyrigRect &rect : clipped) {
            top = std::min(top, rect.y);
            left = std::min(left, rect.x);
            bottom = std::max(bottom, rect.y + rect.height);
            right = std::max(right, rect.x + rect.width);
        }
    }
    // The union grows by a fifth about its centre. Rows 100 to 300 have centre 200 and height 240,
    // giving rows 80 to 320.
    const int32_t centreRow = (top + bottom) / 2;
    const int32_t centreCol = (left + right) / 2;
    const auto height = static_cast<int32_t>(std::round((bottom - top) * kUnionGrowth));
    const auto width = static_cast<int32_t>(std::round((right - left) * kUnionGrowth));
    const int32_t startRow = centreRow - height / 2;
    const int32_t startCol = centreCol - width / 2;
    // The end is taken from the unclipped start, so clipping cuts the box without shifting it:
    // rows 0 to 200 grow to -20 to 220 and become 0 to 220.
    const int32_t endRow = std::min(startRow + height, rgba.rows);
    const int32_t endCol = std::min(startCol + width, rgba.cols);
    const int32_t firstRow = std::max(startRow, 0);
    const int32_t firstCol = std::max(startCol, 0);
    if (endRow <= firstRow || endCol <= firstCol) {
        REC_LOGE_AT(__func__, "%{public}s, unionRect is not in image", name.c_str());
        return kStopped;
    }
    // The order is first row, first column, end row, end column. Clipping has removed negative
    // values, but the photo's sides must also fit in 16 bits.
    BoxRect range{static_cast<uint16_t>(firstRow), static_cast<uint16_t>(firstCol), static_cast<uint16_t>(endRow),
                  static_cast<uint16_t>(endCol)};
    return MatSubject(*this, rgba, &range, name, 0.0f, __func__);
}

MattingResult CameraMover::MattingCheck(Mat<unsigned char> &mask, Point &classResult, std::string name) {
    if (classResult.score <= kClassScoreLimit) {
        REC_LOGI("%{public}s, Stop doing matting due to matting score %{public}f is too low", name.c_str(),
                 classResult.score);
        return kStopped;
    }
    bool reject = false;
    const RawMatHW<unsigned char> view{mask.data, static_cast<uint32_t>(std::max(mask.rows, 0)),
                                       static_cast<uint32_t>(std::max(mask.cols, 0))};
    // The return value tells whether the test ran, and the verdict comes back in reject. This is
    // the one place where a matting reports a failure instead of a stop.
    if (!RejectByMatting(view, kRejectScoreLimit, reject)) {
        REC_LOGE_AT(__func__, "%{public}s, RejectByMatting failed!", name.c_str());
        return kFailed;
    }
    REC_LOGI("%{public}s, Matting class score is %{public}f", name.c_str(), classResult.score);
    if (reject) {
        REC_LOGI("%{public}s, Stop doing matting due to reject by matting.", name.c_str());
        return kStopped;
    }
    return kMatted;
}

// Only a layout of type 0 needs its centre on the subject, because only that move takes the
// subject's disparity from there. With fold type 0 and unfold type 2, the fold centre alone is
// tested; with neither at 0 the check passes untested.
MattingResult CameraMover::DollyCenterCheck(Mat<unsigned char> const &mask, std::string name) {
    const auto inMask = [&mask](float x, float y) { return isInMask(mask, x, y, 0); };
    if (!IsTwoLayoutDevice()) {
        if (m_moveType != 0 || inMask(m_dollyCenterX, m_dollyCenterY)) {
            return kMatted;
        }
        REC_LOGI("%{public}s, stop doing matting due to dolly center is not in mask.", name.c_str());
        return kStopped;
    }
    // One mask serves both layouts, so a single centre off the subject stops the matting for both.
    if (m_foldType == 0 && m_unfoldType == 0) {
        REC_LOGI("dolly center fold:x %{public}f, y %{public}f , unfold: x %{public}f, y %{public}f",
                 m_foldDollyCenterX, m_foldDollyCenterY, m_unfoldDollyCenterX, m_unfoldDollyCenterY);
        if (inMask(m_foldDollyCenterX, m_foldDollyCenterY) && inMask(m_unfoldDollyCenterX, m_unfoldDollyCenterY)) {
            return kMatted;
        }
        REC_LOGI("%{public}s, stop doing matting due to fold or unfold dolly center is not in mask.", name.c_str());
        return kStopped;
    }
    if (m_foldType != 0) {
        if (m_unfoldType != 0 || inMask(m_unfoldDollyCenterX, m_unfoldDollyCenterY)) {
            return kMatted;
        }
        REC_LOGI("%{public}s, stop doing matting due to unfold dolly center is not in mask.", name.c_str());
        return kStopped;
    }
    // Here the fold layout is of type 0 and the unfold layout is not.
    if (inMask(m_foldDollyCenterX, m_foldDollyCenterY)) {
        return kMatted;
    }
    REC_LOGI("%{public}s, stop doing matting due to fold dolly center is not in mask.", name.c_str());
    return kStopped;
}

}  // namespace OHOS::Media::Camera
