/*
 * Examines one-byte-per-pixel subject masks in two independent ways. Hole filling floods each
 * connected region of low bytes in the source and paints it 255 in the destination if it is small
 * and stays off the mask's border. Rejection boxes the non-zero bytes, takes the subject's rim
 * pixels in that box as seeds, and walks breadth first through the soft bytes, charging more the
 * further it gets. Both searches keep their frontier vectors in a driver and let a helper do one
 * step, with a map of reached pixels that guarantees an end.
 */
#include "dollyrig/core/matting/matting_mask_analysis.h"

#include <cstring>

#include "dollyrig/core/dollyrig_log.h"

namespace OHOS::Media::Camera {

namespace {

constexpr size_t kMaxHolePixels = 499;
constexpr uint32_t kRejectMaskSide = 1024;
constexpr unsigned char kSubjectLevel = 128;
constexpr float kScoreDivisor = 1024.0f;
constexpr uint32_t kFreeSteps = 3;

// Up, down, left, right.
constexpr int kFourRows[4] = {-1, 1, 0, 0};
constexpr int kFourCols[4] = {0, 0, -1, 1};
// The 8-neighbour order of the rim search.
constexpr int kEightRows[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
constexpr int kEightCols[8] = {0, 0, -1, 1, -1, 1, -1, 1};

}  // namespace

// Two passes: the first finds the rows and can stop at a row's first hit, the second needs the
// full width of just those rows. The ends are exclusive, so a lone byte at row 5, column 7 gives
// top 5, left 7, bottom 6, right 8. On an empty mask box keeps its old value.
bool MaskNonZeroBox(RawMatHW<unsigned char> const &mask, BoxRect &box) {
    const size_t width = mask.width;
    uint32_t top = mask.height;
    uint32_t bottom = 0;
    for (uint32_t r = 0; r < mask.height; ++r) {
        const unsigned char *row = mask.data + r * width;
        for (uint32_t c = 0; c < mask.width; ++c) {
            if (row[c] != 0) {
                top = top < r ? top : r;
                bottom = r + 1;
                break;
            }
        }
    }
    // A hit in row r sets bottom to r + 1, at least 1, so 0 can stand for "nothing found".
    if (bottom == 0) {
        return false;
    }
    uint32_t left = mask.width;
    uint32_t right = 0;
    for (uint32_t r = top; r < bottom; ++r) {
        const unsigned char *row = mask.data + r * width;
        for (uint32_t c = 0; c < mask.width; ++c) {
            if (row[c] != 0) {
                left = left < c ? left : c;
                right = right > c + 1 ? right : c + 1;
            }
        }
    }
    // The bounds are narrowed to 16 bits, so callers must keep both sides of the mask at 65535 or
    // less.
    box = BoxRect{static_cast<uint16_t>(top), static_cast<uint16_t>(left), static_cast<uint16_t>(bottom),
                  static_cast<uint16_t>(right)};
    return true;
}

namespace {

// Subject pixels of the box with a background or soft 4-neighbour inside the image.
std::vector<Point2D<unsigned short>> RimSeeds(const RawMatHW<unsigned char> &mask, const BoxRect &box) {
    std::vector<Point2D<unsigned short>> seeds;
    const auto at = [&mask](int r, int c) { return mask.data[static_cast<size_t>(r) * mask.width + c]; };
    for (int r = box.top; r < box.bottom; ++r) {
        for (int c = box.left; c < box.right; ++c) {
            if (at(r, c) < kSubjectLevel) {
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                const int nr = r + kFourRows[k];
                const int nc = c + kFourCols[k];
                // A neighbour outside the image does not count, so a subject cut off by the frame
                // gets no rim there. A neighbour outside the box but inside the image does count;
                // it is 0 and therefore background.
                if (nr >= 0 && nc >= 0 && nr < static_cast<int>(mask.height) && nc < static_cast<int>(mask.width) &&
                    at(nr, nc) < kSubjectLevel) {
                    seeds.push_back({static_cast<unsigned short>(r), static_cast<unsigned short>(c)});
                    // One such neighbour is enough; going on would seed the same pixel several
                    // times.
                    break;
                }
            }
        }
    }
    return seeds;
}

}  // namespace

void FillMattingHolesOnce(FillMattingHolesData data, bool &touchedBorder, unsigned char *visited, unsigned char *mask,
                          std::vector<Point2D<int>> &region) {
    // After border contact the region can no longer be a hole, so collecting stops. The flood
    // itself goes on, because pixels left unvisited would later start a region of their own that
    // might pass for a hole.
    if (!touchedBorder) {
        region.insert(region.end(), data.frontier->begin(), data.frontier->end());
    }
    const int rows = static_cast<int>(data.rows);
    const int cols = static_cast<int>(data.cols);
    for (const Point2D<int> &point : *data.frontier) {
        if (point.row == 0 || point.col == 0 || point.row == rows - 1 || point.col == cols - 1) {
            touchedBorder = true;
        }
        for (int k = 0; k < 4; ++k) {
            const int nr = point.row + kFourRows[k];
            const int nc = point.col + kFourCols[k];
            if (nr < 0 || nc < 0 || nr >= rows || nc >= cols) {
                continue;
            }
            const size_t index = static_cast<size_t>(nr) * data.cols + nc;
            if (visited[index] == 0 && mask[index] <= data.threshold) {
                // Marked when queued, not when expanded, so a pixel beside two frontier pixels
                // enters the next frontier once.
                visited[index] = 1;
                data.next->push_back({nr, nc});
            }
        }
    }
}

bool FillMattingHoles(Mat<unsigned char> const &src, Mat<unsigned char> &dst, unsigned char threshold) {
    if (src.rows != dst.rows || src.cols != dst.cols) {
        REC_LOGE_AT(__func__, "Error: src and dst matting mask sizes not match.");
        return false;
    }
    Mat<unsigned char> visited;
    if (visited.Create(src.rows, src.cols, 1, FORMAT_GRAY) != 0) {
        REC_LOGE_AT(__func__, "Error: failed to create statusMask.");
        return false;
    }
    const size_t count = static_cast<size_t>(src.rows) * src.cols;
    // The flood reads src while the filling writes dst, so a filled hole cannot change how later
    // regions are found. Both are handled as one byte per pixel.
    std::memcpy(dst.data, src.data, count);
    std::memset(visited.data, 0, count);

    std::vector<Point2D<int>> frontier;
    std::vector<Point2D<int>> next;
    std::vector<Point2D<int>> region;
    FillMattingHolesData data{static_cast<uint32_t>(src.rows), static_cast<uint32_t>(src.cols), threshold, &frontier,
                              &next};
    for (int r = 0; r < src.rows; ++r) {
        for (int c = 0; c < src.cols; ++c) {
            const size_t index = static_cast<size_t>(r) * src.cols + c;
            if (visited.data[index] != 0 || src.data[index] > threshold) {
                continue;
            }
            visited.data[index] = 1;
            frontier.assign(1, {r, c});
            region.clear();
            bool touchedBorder = false;
            while (!frontier.empty()) {
                next.clear();
                FillMattingHolesOnce(data, touchedBorder, visited.data, src.data, region);
                // The swap exchanges the contents, so the two pointers held in data stay valid.
                // The step appends without clearing, hence the clear of next before each call.
                frontier.swap(next);
            }
            // A 3 x 3 hole ringed by subject has 9 pixels and becomes 255; one of 500 pixels stays
            // open, as does a region of any size that touches the border.
            if (!touchedBorder && !region.empty() && region.size() <= kMaxHolePixels) {
                for (const Point2D<int> &point : region) {
                    dst.data[static_cast<size_t>(point.row) * dst.cols + point.col] = 255;
                }
            }
        }
    }
    return true;
}

void GetMattingRejectScoreOnce(Matrix<bool> &soft, BoxRect &box, std::vector<Point2D<unsigned short>> *frontier,
                               std::vector<Point2D<unsigned short>> *next) {
    // The caller swaps the two pointers after each step, so next still holds an older frontier
    // here.
    next->clear();
    for (const Point2D<unsigned short> &point : *frontier) {
        for (int k = 0; k < 8; ++k) {
            const int nr = point.row + kEightRows[k];
            const int nc = point.col + kEightCols[k];
            if (nr < box.top || nc < box.left || nr >= box.bottom || nc >= box.right) {
                continue;
            }
            bool &cell = soft.At(static_cast<uint32_t>(nr - box.top), static_cast<uint32_t>(nc - box.left));
            if (cell) {
                // Clearing the cell doubles as the visited mark. Seeds are 128 or more and so were
                // not soft to begin with.
                cell = false;
                next->push_back({static_cast<unsigned short>(nr), static_cast<unsigned short>(nc)});
            }
        }
    }
}

bool GetMattingRejectScore(RawMatHW<unsigned char> &mask, BoxRect &box, std::vector<Point2D<unsigned short>> &seeds,
                           float &score) {
    Matrix<bool> soft;
    if (mask.height == 0 || mask.width == 0 || !box.Valid() ||
        !soft.Create(static_cast<uint32_t>(box.bottom - box.top), static_cast<uint32_t>(box.right - box.left), 1)) {
        return false;
    }
    for (uint32_t r = box.top; r < box.bottom; ++r) {
        for (uint32_t c = box.left; c < box.right; ++c) {
            const unsigned char value = mask.data[static_cast<size_t>(r) * mask.width + c];
            // Zero bytes are left out, so the search cannot cross plain background to reach
            // another soft area.
            soft.At(r - box.top, c - box.left) = value >= 1 && value < kSubjectLevel;
        }
    }
    std::vector<Point2D<unsigned short>> other;
    std::vector<Point2D<unsigned short>> *frontier = &seeds;
    std::vector<Point2D<unsigned short>> *next = &other;
    uint64_t sum = 0;
    for (uint64_t step = 1; !frontier->empty(); ++step) {
        GetMattingRejectScoreOnce(soft, box, frontier, next);
        // The first three steps are free, which tolerates a normal soft edge. With 512 pixels
        // reached at step 4 and 256 at step 5, the sum is 512 * 1 + 256 * 2 = 1024 and the score
        // 1.0.
        if (step > kFreeSteps) {
            sum += next->size() * (step - kFreeSteps);
        }
        std::swap(frontier, next);
    }
    score = static_cast<float>(sum) / kScoreDivisor;
    return true;
}

bool RejectByMatting(RawMatHW<unsigned char> mask, float threshold, bool &reject) {
    // The score adds up pixel counts and step distances, so it grows with the resolution; the
    // fixed side keeps it comparable with the threshold. On this return reject is not written.
    if (threshold < 0 || mask.data == nullptr || mask.height == 0 || mask.width == 0 || mask.height > UINT16_MAX ||
        mask.width > UINT16_MAX || (mask.height != kRejectMaskSide && mask.width != kRejectMaskSide)) {
        return false;
    }
    BoxRect box;
    if (!MaskNonZeroBox(mask, box)) {
        reject = false;
        return true;
    }
    std::vector<Point2D<unsigned short>> seeds = RimSeeds(mask, box);
    // No subject pixel borders a lower one, for instance when all bytes stay below 128. Such a
    // mask is refused without a score.
    if (seeds.empty()) {
        reject = true;
        return true;
    }
    float score = 0;
    if (!GetMattingRejectScore(mask, box, seeds, score)) {
        return false;
    }
    REC_LOGI("RejectByMatting score: %{public}f", score);
    reject = score >= threshold;
    return true;
}

}  // namespace OHOS::Media::Camera
