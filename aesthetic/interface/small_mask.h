// Small-mask helpers of the segmentation and depth-of-field functions. A small mask is 512 x 512 bytes
// laid over the whole picture; 0 is background.
#ifndef AESTHETIC_INTERFACE_SMALL_MASK_H
#define AESTHETIC_INTERFACE_SMALL_MASK_H

#include <cstddef>
#include <cstdint>

#include "aesthetic/interface/records/geometry.h"

// Sharpens a mask in place: a sigmoid of slope 15 centred on 0.75 of full scale, in single precision
// (0..85 become 0, 128 becomes 6, 255 becomes 249).
void ProcessMaskWithSigmoidSafe(uint8_t *mask, size_t length);

// The bounding box of the non-zero cells scaled to a picture of width x height; the width and height are
// the distances between the extreme cells. False, with `segRect` untouched, when no cell is set.
bool getSegRectWithSmallMask(const Mask &smallMask, int32_t width, int32_t height, Rect &segRect);

#endif
