// Segmentation of the subject for the camera mover: one pass over the photo or a region, an optional
// second pass (rematting) on a crop around the subject, and the result spread over a depth-sized mask.
#ifndef DOLLYRIG_CORE_MATTING_SUBJECT_MATTING_H
#define DOLLYRIG_CORE_MATTING_SUBJECT_MATTING_H

#include "dollyrig/core/image_types.h"
#include "dollyrig/core/mesh_types.h"
#include "dollyrig/core/segmentation/effect_seg.h"

namespace OHOS::Media::Camera {

// mask (already sized) := the subject of the four-channel rgba, or of its `range` when one is given.
bool GetMatting(Mat<unsigned char> const &rgba, Mat<unsigned char> &mask, Point &classResult, BoxRect *range);
bool GetMattingInputCheck(Mat<unsigned char> const &rgba, Mat<unsigned char> &mask, Point &classResult, BoxRect *range);
// dst := the rows and columns of `range` of src; false for an empty or outlying range.
template <typename T>
bool CropMat(Mat<T> const &src, BoxRect &range, Mat<T> &dst);
// smallMask := the 512 x 512 subject mask of the image, with its class.
bool MattingInference(Mat<unsigned char> const &rgba, Mat<unsigned char> &smallMask, Point &classResult);
// The crop of the photo around the small mask's subject, with a 10 % margin and at most 1.5 : 1.
bool GetRemattingRange(Mat<unsigned char> const &rgba, Mat<unsigned char> &smallMask, BoxRect &range);
// True when the mask has no bytes or only zeros.
bool CheckMattingEmpty(Mat<unsigned char> &mask);
// False when the rematted subject runs into a crop edge that cuts through the photo.
bool CheckRemattingBorder(Mat<unsigned char> const &rgba, Mat<unsigned char> &mask, BoxRect &range);
bool CheckRematting(Mat<unsigned char> const &rgba, Mat<unsigned char> &mask, BoxRect &range);
// fullMask := cropMask resized over the whole mask, or over the range (scaled from rgba to mask size)
// with 0 elsewhere.
bool FillMattingMask(Mat<unsigned char> const &rgba, Mat<unsigned char> &cropMask, BoxRect *range,
                     Mat<unsigned char> &fullMask);
// The mask byte at (x, y) of 0..1 is above the threshold.
bool isInMask(Mat<unsigned char> const &mask, float x, float y, unsigned char threshold);

}  // namespace OHOS::Media::Camera

#endif
