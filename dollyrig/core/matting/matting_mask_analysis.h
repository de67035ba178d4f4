// Analyses of a subject mask: closing small background holes inside the subject, and measuring how
// wide the soft (uncertain) rim around the subject is, so that a ragged segmentation can be refused.
#ifndef DOLLYRIG_CORE_MATTING_MATTING_MASK_ANALYSIS_H
#define DOLLYRIG_CORE_MATTING_MATTING_MASK_ANALYSIS_H

#include <cstdint>
#include <vector>

#include "dollyrig/core/image_types.h"
#include "dollyrig/core/mesh_types.h"

namespace OHOS::Media::Camera {

// A pixel position: row, then column.
template <typename T>
struct Point2D {
    T row = 0;
    T col = 0;
};

// The state of one step of the hole flood fill.
struct FillMattingHolesData {
    uint32_t rows = 0;
    uint32_t cols = 0;
    unsigned char threshold = 0;
    std::vector<Point2D<int>> *frontier = nullptr;
    std::vector<Point2D<int>> *next = nullptr;
};

// Rows [top, bottom) and columns [left, right) of the non-zero bytes (the columns searched between top
// and bottom); false when every byte is 0.
bool MaskNonZeroBox(RawMatHW<unsigned char> const &mask, BoxRect &box);

// dst := src with every 4-connected region of at most 499 bytes <= threshold that never reaches the
// mask's border set to 255. False when the sizes differ or are zero.
bool FillMattingHoles(Mat<unsigned char> const &src, Mat<unsigned char> &dst, unsigned char threshold);
// One breadth-first step: adds the frontier to the region while the border is untouched, notes border
// contact and pushes the unvisited qualifying neighbours (up, down, left, right) into the next frontier.
void FillMattingHolesOnce(FillMattingHolesData data, bool &touchedBorder, unsigned char *visited, unsigned char *mask,
                          std::vector<Point2D<int>> &region);

// Scores the soft rim of a mask with a side of exactly 1024; reject := score >= threshold. False when
// the test cannot be made (negative threshold, no data, no 1024 side, allocation failure).
bool RejectByMatting(RawMatHW<unsigned char> mask, float threshold, bool &reject);
// Breadth-first search from the seeds through the soft pixels (1..127) of the box; each pixel reached
// at step k >= 4 costs k - 3; score = sum / 1024. The seed vector is used as working storage.
bool GetMattingRejectScore(RawMatHW<unsigned char> &mask, BoxRect &box, std::vector<Point2D<unsigned short>> &seeds,
                           float &score);
// One step of that search: next := the soft pixels of the box next to the frontier (8 neighbours),
// cleared from the soft map as they are reached.
void GetMattingRejectScoreOnce(Matrix<bool> &soft, BoxRect &box, std::vector<Point2D<unsigned short>> *frontier,
                               std::vector<Point2D<unsigned short>> *next);

}  // namespace OHOS::Media::Camera

#endif
