// The photo before depth prediction: reduced when very large so the framed region covers 1.2 x its
// window, then grown by a margin around the base rectangle that the RGB inpainter paints in. Every
// coordinate that refers to the photo (base rectangle, dolly points, layout rectangles, the subject
// rectangles of g_rectData) follows each resize and shift. Matrices only, no Node-API.
#ifndef DOLLYRIG_MODULE_PHOTO_PREPARATION_H
#define DOLLYRIG_MODULE_PHOTO_PREPARATION_H

#include <memory>

#include "dollyrig/core/image_types.h"
#include "dollyrig/module/dollyrig_records.h"

namespace NAPI_DOLLYRIG {

using OHOS::Media::Camera::Mat;

// Photos of at least this many pixels are considered for reduction.
constexpr long long kLargePhotoPixels = 5400000;

// out := the photo, reduced when it has at least kLargePhotoPixels pixels and a reduction applies.
void ReduceLargePhoto(Mat<unsigned char> &photo, Mat<unsigned char> &out, DOLLYRIG_UTILS::InputConfig &config);
// out := the photo grown around the base rectangle (PreProceeInput); the base and layout dolly points and
// the layout rectangles of the device's two layouts move with it. 0, or -1 with out untouched.
int PrepareInputPhoto(Mat<unsigned char> &photo, DOLLYRIG_UTILS::InputConfig &config, int &restExpandSize, float &ratio,
                      Mat<unsigned char> &out);

// True when dst holds the reduced photo; false (dst untouched) when no reduction applies. Scales the
// base rectangle, the dolly points, the layout rectangles of phones and large foldables and g_rectData.
bool ResizeInputPicture(Mat<unsigned char> &src, Mat<unsigned char> &dst, DOLLYRIG_UTILS::InputConfig &config,
                        int width, int height);
// The reduced size that both layouts of a phone or large foldable allow; false when one does not.
bool ResizeInputMultiRectsPic(DOLLYRIG_UTILS::InputConfig &config, unsigned &newWidth, unsigned &newHeight, int width,
                              int height);

// dst := the canvas of the base rectangle grown by the margin, with the new pixels inpainted. The
// photo is cropped to the canvas where the base lies more than the margin inside it, so the offsets
// (added to photo coordinates) may be negative. 0, or -1 with dst untouched.
int PreProceeInput(Mat<unsigned char> &src, DOLLYRIG_UTILS::AestheticRect &base, Mat<unsigned char> &dst, int &offsetX,
                   int &offsetY, int &restExpandSize, float &ratio);

// Adds (dx, dy) to the origin of every subject rectangle.
void OutpaintRectData(const std::shared_ptr<OHOS::Media::Camera::DollyrigRectData> &rectData, int dx, int dy);

// The first size of the layout that is 0 or less, named for the error line; null when all are usable.
const char *FirstUnusableSize(const DOLLYRIG_UTILS::InputConfig &config, DollyrigDeviceType type, int &value);

}  // namespace NAPI_DOLLYRIG

#endif
