// Object outline, contours: border following on the working mask (labels kept in the mask bytes), polyline
// simplification (Douglas-Peucker) and the B-spline smoothing of the outlines.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "relief/mesh/bspline_smoother.h"
#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

// Turns the object mask into smoothed hole polygons in (row, column) pixel coordinates. RasterScan
// finds the pixels where borders begin, and BoardFollow walks each border by asking FindNeighbor
// for the next pixel. The walk writes labels into the mask, and the scan relies on them so as not
// to start on a labelled pixel again. Contours and their types travel as parallel lists; the hole
// borders among them are simplified and then smoothed, while outer borders are traced but add no
// polygon here.
constexpr uint8_t kUnlabelled = 255;  // object pixels not yet on a traced border
constexpr int kFirstLabel = 255;      // labels count down from 254
// Counting stops at 1 because a label of 0 would turn border pixels into background.
constexpr int kLastLabel = 1;
constexpr size_t kMinContourPixels = 10;
constexpr size_t kMinPolygonPoints = 10;
constexpr float kHoleTolerance = 0.1f;
constexpr int kHoleSmoothingStep = 2;

// The eight neighbours, numbered clockwise on the screen from the top-left, as (row, column) steps.
constexpr int kNeighbourSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};

}  // namespace

bool ObjectToMeshImpl::GetObjectPolygon(std::vector<Polygon> &polygons) {
    RK_LOGI("%{public}s enter GetObjectPolygon.", kLogName);
    // Tracing overwrites object pixels with labels, so it works on a copy and meshMask keeps its
    // 255s.
    std::vector<uint8_t> mask = meshMask;
    if (!GetInternalPolygons(mask, polygons, kHoleTolerance)) {
        RK_LOGE("%{public}s GetObjectPolygon failed!", kLogName);
        return false;
    }
    return true;
}

// Appends to polygons without clearing it. The result is false only when no border closed at all;
// an object without usable holes returns true and adds nothing.
bool ObjectToMeshImpl::GetInternalPolygons(std::vector<uint8_t> &mask, std::vector<Polygon> &polygons,
                                           float tolerance) {
    std::vector<Contour> contours;
    std::vector<ContourType> types;
    RasterScan(mask, contours, types);
    if (contours.empty()) {
        RK_LOGE("%{public}s the contour is empty.", kLogName);
        return false;
    }
    for (size_t i = 0; i < contours.size(); ++i) {
        if (types[i] != kHoleBorder || contours[i].size() < kMinContourPixels) {
            continue;
        }
        Polygon polygon;
        ApproximatePolyDP(contours[i], polygon, tolerance);
        BSplineSmoothPolygon(polygon, 0.0f, kHoleSmoothingStep, false);
        if (polygon.size() >= 3) {
            polygons.push_back(std::move(polygon));
        }
    }
    return true;
}

void ObjectToMeshImpl::RasterScan(std::vector<uint8_t> &mask, std::vector<Contour> &contours,
                                  std::vector<ContourType> &types) {
    RK_LOGI("%{public}s enter RasterScan.", kLogName);
    // Leaves both lists empty when the mask is too short to index, which GetInternalPolygons then
    // reports as an empty contour.
    if (mask.size() < static_cast<size_t>(meshWidth) * meshHeight) {
        return;
    }
    int label = kFirstLabel;
    for (int row = 0; row < meshHeight; ++row) {
        const size_t line = static_cast<size_t>(row) * meshWidth;
        // The first and last columns are skipped so that the reads at column - 1 and column + 1
        // stay within the row. Borders may still run through those columns, because FindNeighbor
        // does its own bounds check.
        for (int column = 1; column < meshWidth - 1; ++column) {
            if (mask[line + column] != kUnlabelled) {
                continue;
            }
            Pixel previous;
            ContourType type;
            // The background neighbour becomes the pixel the walk pretends to have come from. The
            // left side is tested first, so a pixel with background on both sides, as in 0 255 0,
            // starts an outer border and not a hole.
            if (mask[line + column - 1] == 0) {
                previous = {row, column - 1};
                type = kOuterBorder;
            } else if (mask[line + column + 1] == 0) {
                previous = {row, column + 1};
                type = kHoleBorder;
            } else {
                continue;
            }
            // Decremented before use, so the first border gets 254. A walk that fails uses up its
            // label too, which makes the limit 254 attempts and not 254 contours.
            --label;
            // A border that does not close (a lone pixel) is dropped with its type, so the two lists stay paired.
            if (BoardFollow(mask, {row, column}, previous, label, contours)) {
                types.push_back(type);
            }
            if (label <= kLastLabel) {
                RK_LOGW("%{public}s the number of contours exceeds the limit.", kLogName);
                return;
            }
        }
    }
}

// Walks one border from start until it returns there, and appends the contour only if it closes.
// The start pixel is not repeated at the end, but a pixel on a strip one pixel wide can occur
// twice, once for each direction of the walk.
bool ObjectToMeshImpl::BoardFollow(std::vector<uint8_t> &mask, Pixel start, Pixel previous, int label,
                                   std::vector<Contour> &contours) {
    const auto at = [this](Pixel p) { return static_cast<size_t>(p.first) * meshWidth + p.second; };
    // Marked before the walk so that a start whose border never closes is no longer 255.
    mask[at(start)] = static_cast<uint8_t>(label);
    Contour contour;
    Pixel current = start;
    // Each pixel can be left in at most eight ways; a walk longer than that never closes.
    const size_t maxSteps = 8 * static_cast<size_t>(meshWidth) * meshHeight;
    for (size_t step = 0; step < maxSteps; ++step) {
        contour.push_back(current);
        const Pixel next = FindNeighbor(mask, current, previous);
        if (next.first < 0) {
            return false;
        }
        if (next == start) {
            // The other pixels are labelled only once the border has closed; a failed walk leaves
            // just its start marked. Labels are nonzero, so later walks still see these pixels as
            // object.
            for (const Pixel &p : contour) {
                mask[at(p)] = static_cast<uint8_t>(label);
            }
            contours.push_back(std::move(contour));
            return true;
        }
        previous = current;
        current = next;
    }
    return false;
}

// Looks round current, beginning next to previous and turning counterclockwise on the screen, and
// returns the first object pixel. Coming from the left (7), it tries 6, 5, 4 and so on. It gives
// {-1, -1} when there is none or when previous is not one of the eight neighbours.
ObjectToMeshImpl::Pixel ObjectToMeshImpl::FindNeighbor(const std::vector<uint8_t> &mask, Pixel current,
                                                       Pixel previous) const {
    int from = -1;
    for (int k = 0; k < 8; ++k) {
        if (current.first + kNeighbourSteps[k][0] == previous.first &&
            current.second + kNeighbourSteps[k][1] == previous.second) {
            from = k;
            break;
        }
    }
    if (from < 0) {
        return {-1, -1};
    }
    // The eighth turn arrives back at previous itself, which lets the walk turn round at the tip
    // of a thin line. Adding 8 keeps the index from going negative: from 0, turn 1 gives 7.
    for (int turn = 1; turn <= 8; ++turn) {
        const int k = (from - turn + 8) % 8;
        const int row = current.first + kNeighbourSteps[k][0];
        const int column = current.second + kNeighbourSteps[k][1];
        // Outside the mask counts as background: objects may reach its edge when the border is 0 wide.
        if (row < 0 || row >= meshHeight || column < 0 || column >= meshWidth) {
            continue;
        }
        if (mask[static_cast<size_t>(row) * meshWidth + column] != 0) {
            return {row, column};
        }
    }
    return {-1, -1};
}

void ObjectToMeshImpl::ApproximatePolyDP(const Contour &contour, Polygon &polygon, float tolerance) {
    RK_LOGI("%{public}s enter ApproximatePolyDP.", kLogName);
    polygon.clear();
    if (contour.size() < kMinContourPixels) {
        return;
    }
    std::vector<bool> keep(contour.size(), false);
    // The contour is treated as an open line from its first to its last pixel, so both ends stay
    // whatever the tolerance.
    keep.front() = true;
    keep.back() = true;
    DouglasPeuckerRecursive(contour, 0, contour.size() - 1, keep, tolerance);
    for (size_t i = 0; i < contour.size(); ++i) {
        if (keep[i]) {
            polygon.emplace_back(static_cast<float>(contour[i].first), static_cast<float>(contour[i].second));
        }
    }
}

// Sets keep for the points between first and last that stray from the chord by more than
// tolerance. Needs first <= last, since the unsigned difference below would wrap otherwise.
void ObjectToMeshImpl::DouglasPeuckerRecursive(const Contour &contour, size_t first, size_t last,
                                               std::vector<bool> &keep, float tolerance) {
    // The first halves wait on an explicit stack: a long contour would otherwise recurse once per pixel.
    std::vector<std::pair<size_t, size_t>> ranges = {{first, last}};
    while (!ranges.empty()) {
        auto [from, to] = ranges.back();
        ranges.pop_back();
        while (to - from >= 2) {
            size_t farthest = from + 1;
            // Starts below any real distance so that the first inner point is always taken; on a
            // tie the earlier point stays.
            float distance = -1.0f;
            for (size_t i = from + 1; i < to; ++i) {
                const float d = PerpendicularDistance(contour[i], contour[from], contour[to]);
                if (d > distance) {
                    distance = d;
                    farthest = i;
                }
            }
            // With the tolerance of 0.1, (0,1) between (0,0) and (1,2) lies 1 / sqrt(5), about
            // 0.45, off the chord and is kept. Points on a straight run have distance 0 and go.
            if (distance <= tolerance) {
                break;
            }
            keep[farthest] = true;
            ranges.emplace_back(from, farthest);
            from = farthest;
        }
    }
}

float ObjectToMeshImpl::PerpendicularDistance(Pixel point, Pixel lineStart, Pixel lineEnd) {
    const float dRow = static_cast<float>(lineEnd.first - lineStart.first);
    const float dColumn = static_cast<float>(lineEnd.second - lineStart.second);
    const float length = std::sqrt(dRow * dRow + dColumn * dColumn);
    // A chord has no direction when both ends are the same pixel, so the plain distance to that
    // pixel is used and the division by zero is avoided.
    if (length == 0.0f) {
        const float pRow = static_cast<float>(point.first - lineStart.first);
        const float pColumn = static_cast<float>(point.second - lineStart.second);
        return std::sqrt(pRow * pRow + pColumn * pColumn);
    }
    const float cross = dRow * static_cast<float>(lineStart.second - point.second) -
                        dColumn * static_cast<float>(lineStart.first - point.first);
    return std::fabs(cross) / length;
}

// Thins the ring, cuts it into segments at very long sides and smooths each segment separately.
// Rings of fewer than 10 points are left as they are.
void ObjectToMeshImpl::BSplineSmoothPolygon(Polygon &polygon, float weight, int step, bool densify) {
    RK_LOGI("%{public}s enter BSplineSmoothPolygon.", kLogName);
    const size_t n = polygon.size();
    if (n < kMinPolygonPoints) {
        return;
    }
    std::vector<float> sides(n);
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        sides[i] = BSplineSmoother::Distance(polygon[i], polygon[(i + 1) % n]);
        total += sides[i];
    }
    const float mean = total / static_cast<float>(n);
    Polygon output;
    Polygon segment;
    int counter = 0;
    for (size_t i = 0; i < n; ++i) {
        const float side = sides[i];
        if (counter == 0) {
            segment.push_back(polygon[i]);
        } else if (side > 2.0f * mean) {
            // A long side begins here, so its near end replaces the last point picked. The segment
            // cannot be empty: counter is nonzero only after a point has been pushed.
            segment.back() = polygon[i];
        }
        // Beyond four times the mean the segment ends at this point, so smoothing does not run
        // across the side. Beyond twice the mean it goes on, but resetting the counter makes the
        // far end the next point picked.
        if (side > 4.0f * mean) {
            BSplineSmoother::BSplineSmooth(segment, weight, densify);
            output.insert(output.end(), segment.begin(), segment.end());
            segment.clear();
            counter = 0;
        } else if (side > 2.0f * mean) {
            counter = 0;
        } else {
            // With step 2 the counter runs 0, 1, 2, 3, 0, so on even sides every fourth point is
            // picked: 0, 4, 8.
            counter = counter <= step ? counter + 1 : 0;
        }
    }
    if (!segment.empty()) {
        // The remaining segment is led back to the first point to close the ring. The last output
        // point is then removed, as polygons do not repeat their first point.
        segment.push_back(polygon.front());
        BSplineSmoother::BSplineSmooth(segment, weight, densify);
        output.insert(output.end(), segment.begin(), segment.end());
        output.pop_back();
    }
    polygon.swap(output);
}
