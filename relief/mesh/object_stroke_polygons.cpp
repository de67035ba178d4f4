// Stroke rings: the blurred working mask closed by 2m gives the inner ring, grown by m the outer ring. Both
// come from an eight-point sequential Euclidean distance transform (Danielsson, "Euclidean distance
// mapping", 1980) and the outline tracing of the object outline.
#include <algorithm>
#include <cstddef>

#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

// Derives the two rings of the stroke from meshMask by thresholding distance fields.
// GetStrokePolygon widens the mask once, measures the distance back to the background, and cuts
// that one field at two depths, tracing an outline after each cut. GetDistField seeds the field
// through SetInitialField and spreads it with ComparePixel; Dilate and Erode only compare its
// squared lengths with a squared radius. The field has to be rebuilt between Dilate and Erode,
// because one needs distances to the object and the other to the background.
constexpr uint8_t kInside = 255;
constexpr uint8_t kOutside = 0;
constexpr uint8_t kHalf = 128;
constexpr float kStrokeTolerance = 0.3f;
constexpr int kSmoothingStep = 2;

}  // namespace

// Appends the inner ring first and the outer second, the order ChamferStroke reads them in, so
// stroke should arrive empty. If the second outline fails, the inner ring is already in it.
bool ObjectToMeshImpl::GetStrokePolygon(std::vector<Polygon> &stroke, int m) {
    RK_LOGI("%{public}s enter GetStrokePolygon.", kLogName);
    imageProcessor.ProcessMask(meshMask.data(), meshMask.data(), meshWidth, meshHeight);
    std::vector<relief::Pixel> field;
    GetDistField(meshMask, field, true);
    std::vector<uint8_t> dilated = meshMask;
    // With m = 10 the mask grows by 20 pixels; taking 20 off again restores the outline except
    // where gaps have closed, and taking off only 10 leaves it 10 further out.
    Dilate(dilated, field, 2 * m);
    GetDistField(dilated, field, false);

    // A copy, because tracing overwrites its mask with labels and the widened mask is needed once
    // more below.
    std::vector<uint8_t> closed = dilated;
    Erode(closed, field, 2 * m);
    if (!GetExternalPolygons(closed, stroke, kStrokeTolerance)) {
        RK_LOGE("%{public}s GetStrokePolygon(Internal) failed!", kLogName);
        return false;
    }
    std::vector<uint8_t> grown = std::move(dilated);
    Erode(grown, field, m);
    if (!GetExternalPolygons(grown, stroke, kStrokeTolerance)) {
        RK_LOGE("%{public}s GetStrokePolygon(External) failed!", kLogName);
        return false;
    }
    return true;
}

void ObjectToMeshImpl::SetInitialField(const std::vector<uint8_t> &mask, std::vector<relief::Pixel> &field,
                                       bool polarity) const {
    field.resize(mask.size());
    for (size_t i = 0; i < mask.size(); ++i) {
        // A value of exactly 128 is background for the object's field and object for the background's.
        const bool source = polarity ? mask[i] > kHalf : mask[i] < kHalf;
        field[i] = source ? relief::Pixel{} : relief::kFarPixel;
    }
}

// The offsets add up to the step from the source to this pixel: a neighbour at (2, 1) reached by
// (1, 0) offers (3, 1) with squared length 10. On a tie the earlier candidate stays.
void ObjectToMeshImpl::ComparePixel(relief::Pixel &pixel, const relief::Pixel &neighbour, int dx, int dy) {
    const int cx = neighbour.dx + dx;
    const int cy = neighbour.dy + dy;
    const int squaredLength = cx * cx + cy * cy;
    if (squaredLength < pixel.squaredLength) {
        pixel = {cx, cy, squaredLength};
    }
}

// Sweeps down and then up the picture, each row in both directions, so offsets can travel from a
// source to pixels on each side of it.
void ObjectToMeshImpl::GetDistField(const std::vector<uint8_t> &mask, std::vector<relief::Pixel> &field,
                                    bool polarity) const {
    SetInitialField(mask, field, polarity);
    const int w = meshWidth;
    const int h = meshHeight;
    // Without an inner pixel there is nothing to sweep, and the field keeps its initial values.
    if (w < 3 || h < 3 || field.size() < static_cast<size_t>(w) * h) {
        return;
    }
    auto at = [&field, w](int x, int y) -> relief::Pixel & { return field[static_cast<size_t>(y) * w + x]; };
    // The outermost rows and columns are read but not updated, so each neighbour exists without a
    // bounds test, and a source on the edge still spreads inwards.
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            relief::Pixel &p = at(x, y);
            ComparePixel(p, at(x - 1, y), 1, 0);
            ComparePixel(p, at(x - 1, y - 1), 1, 1);
            ComparePixel(p, at(x, y - 1), 0, 1);
            ComparePixel(p, at(x + 1, y - 1), -1, 1);
        }
        // Carries offsets leftwards: a pixel two columns left of a lone source in its row first
        // gets its 4 here.
        for (int x = w - 2; x >= 1; --x) {
            ComparePixel(at(x, y), at(x + 1, y), -1, 0);
        }
    }
    for (int y = h - 2; y >= 1; --y) {
        for (int x = w - 2; x >= 1; --x) {
            relief::Pixel &p = at(x, y);
            ComparePixel(p, at(x + 1, y), -1, 0);
            ComparePixel(p, at(x + 1, y + 1), -1, -1);
            ComparePixel(p, at(x, y + 1), 0, -1);
            ComparePixel(p, at(x - 1, y + 1), 1, -1);
        }
        for (int x = 1; x < w - 1; ++x) {
            ComparePixel(at(x, y), at(x - 1, y), 1, 0);
        }
    }
}

void ObjectToMeshImpl::Dilate(std::vector<uint8_t> &mask, const std::vector<relief::Pixel> &field, int radius) const {
    const size_t size = static_cast<size_t>(meshWidth) * meshHeight;
    if (mask.size() < size || field.size() < size) {
        return;
    }
    const int limit = radius * radius;
    for (int y = 1; y < meshHeight - 1; ++y) {
        for (int x = 1; x < meshWidth - 1; ++x) {
            const size_t i = static_cast<size_t>(y) * meshWidth + x;
            // A strict limit: with radius 20, a squared length of 399 is inside and 400 is not.
            // Radius 0 clears all inner pixels.
            mask[i] = field[i].squaredLength < limit ? kInside : kOutside;
        }
    }
}

void ObjectToMeshImpl::Erode(std::vector<uint8_t> &mask, const std::vector<relief::Pixel> &field, int radius) const {
    const size_t size = static_cast<size_t>(meshWidth) * meshHeight;
    if (mask.size() < size || field.size() < size) {
        return;
    }
    const int limit = radius * radius;
    for (int y = 1; y < meshHeight - 1; ++y) {
        for (int x = 1; x < meshWidth - 1; ++x) {
            const size_t i = static_cast<size_t>(y) * meshWidth + x;
            // Strict the other way: a pixel exactly radius from the background is removed, so with
            // radius 20 it takes 401 to stay.
            mask[i] = field[i].squaredLength > limit ? kInside : kOutside;
        }
    }
}

bool ObjectToMeshImpl::GetExternalPolygons(std::vector<uint8_t> &mask, std::vector<Polygon> &polygons,
                                           float tolerance) {
    std::vector<Contour> contours;
    std::vector<ContourType> types;
    RasterScan(mask, contours, types);
    if (contours.empty()) {
        RK_LOGE("%{public}s the contour is empty.", kLogName);
        return false;
    }
    const Contour *largest = nullptr;
    for (size_t i = 0; i < contours.size(); ++i) {
        // Size means the number of border points, not the area, and the first of equals wins. Hole
        // borders never qualify.
        if (types[i] == kOuterBorder && (largest == nullptr || contours[i].size() > largest->size())) {
            largest = &contours[i];
        }
    }
    Polygon polygon;
    if (largest != nullptr) {
        ApproximatePolyDP(*largest, polygon, tolerance);
    }
    const size_t simplified = polygon.size();
    BSplineSmoothPolygon(polygon, 0.0f, kSmoothingStep, false);
    RK_LOGI("%{public}s the size of the simplified polygon before: %{public}d, after: %{public}d.", kLogName,
            static_cast<int>(simplified), static_cast<int>(polygon.size()));
    // Checked after smoothing, so it also stops the case in which no outer border was found;
    // polygons is touched only past this point.
    if (polygon.size() <= 2) {
        RK_LOGE("%{public}s illegal polygon!", kLogName);
        return false;
    }
    polygons.push_back(std::move(polygon));
    return true;
}
