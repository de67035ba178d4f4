// Gray and threshold steps, the outline scan with its holes and islands, and the outline hierarchy.
#include "relief/triangulation/contours_handler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kzo::mlw {

namespace {

constexpr uint8_t kForeground = 255;
constexpr uint8_t kBinarizeLevel = 128;  // BinarizeAndBorder: above it is foreground
// Values of a label: 0 is background, 1 foreground that no trace has stepped on, 2 and 3 the kind
// of border that stepped on it last. Only a pixel still at 1 can start a border.
constexpr int32_t kUntraced = 1;
constexpr int32_t kOuterLabel = 2;
constexpr int32_t kHoleLabel = 3;
constexpr uint32_t kOuterStart = 7;  // north-east: the pixel above an outer border's start is background
constexpr uint32_t kHoleStart = 3;   // south-west: the pixel below a hole border's start is background
constexpr float kCoincident = 1e-6f;
constexpr float kShortSide = 0.1f;
constexpr double kPi = 3.14159265358979323846;

// Row-major index; y is widened first so that the product is not cut to 32 bits. At(3, 2, 10) is
// 23.
size_t At(uint32_t x, uint32_t y, uint32_t width) { return size_t{y} * width + x; }

}  // namespace

// The caller sizes `gray` beforehand. With too small a buffer or a channel count other than 1, 3
// or 4 nothing is written, so the old content stays.
void ContoursHandler::ConvertGrayImage(const std::vector<uint8_t> &pixels, std::vector<uint8_t> &gray, uint32_t width,
                                       uint32_t height, uint32_t channels) const {
    const size_t count = size_t{width} * height;
    if (gray.size() < count || (channels != 1 && channels != 3 && channels != 4) || pixels.size() < count * channels) {
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        const uint8_t *pixel = pixels.data() + i * channels;
        if (channels == 1) {
            gray[i] = pixel[0];
        } else {
            // The weights are the usual luma ones with blue first, so the bytes are taken as B, G,
            // R; a fourth is ignored. The sum is cut, not rounded: 10, 20, 30 gives 21.85 and is
            // stored as 21.
            gray[i] = static_cast<uint8_t>(0.114 * pixel[0] + 0.587 * pixel[1] + 0.299 * pixel[2]);
        }
    }
}

void ContoursHandler::Threshold(const std::vector<uint8_t> &gray, std::vector<uint8_t> &mask, uint32_t width,
                                uint32_t height, uint8_t threshold, bool invert) const {
    const size_t count = std::min({size_t{width} * height, gray.size(), mask.size()});
    for (size_t i = 0; i < count; ++i) {
        // The comparison is strict: at threshold 100 a gray of 100 gives 0 and 101 gives 255, and
        // `invert` swaps the two answers.
        mask[i] = ((gray[i] > threshold) != invert) ? kForeground : 0;
    }
}

// Grows the foreground by distance, then fills holes. A radius of 0 returns before both steps, so
// it doesn't fill holes either.
void ContoursHandler::DilateImage(std::vector<uint8_t> &mask, uint32_t width, uint32_t height, float radius) const {
    if (radius == 0.0f || mask.size() != size_t{width} * height) {
        return;
    }
    const std::vector<float> distance = DistanceTransform(mask, width, height, true);
    for (size_t i = 0; i < mask.size(); ++i) {
        // A pixel at exactly the radius is not set by this step: radius 2 takes a distance of 1.9
        // but not 2.0.
        if (radius > distance[i]) {
            mask[i] = kForeground;
        }
    }
    mask = FillHoles(mask, width, height);
}

// Works in padded coordinates until the outlines are built, then shifts them back. `paddedImage`
// and `labels` are members overwritten by each call, so two calls on one handler must not overlap.
// An empty or wrongly sized mask gives empty outputs.
void ContoursHandler::FindContours(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height,
                                   std::vector<std::vector<Vector2>> &contours, std::vector<Hierarchy> &hierarchy) {
    contours.clear();
    hierarchy.clear();
    if (width == 0 || height == 0 || mask.size() != size_t{width} * height) {
        return;
    }
    // One background pixel on each side lets the scans read the row above or below without a
    // bounds check. A 4 by 3 mask becomes 6 by 5, and its pixel (0, 0) sits at (1, 1).
    const uint32_t paddedWidth = width + 2;
    const uint32_t paddedHeight = height + 2;
    // Must come before the labels are set, since those are derived from the padded image.
    paddedImage = BinarizeAndBorder(mask, width, height, 2);
    labels.assign(size_t{paddedWidth} * paddedHeight, 0);
    InitializeLabels(paddedWidth, paddedHeight);
    std::vector<ContourData> list;
    Suzuki85Algorithm(paddedWidth, paddedHeight, list);
    BuildCorrectHierarchy(list, contours, hierarchy);
    RemoveBorderOffset(contours, 2.0f);
    ContoursUnique(contours);
}

// `border` is the total added to each dimension, half of it before the image: 2 shifts every pixel
// by 1.
std::vector<uint8_t> ContoursHandler::BinarizeAndBorder(const std::vector<uint8_t> &image, uint32_t width,
                                                        uint32_t height, uint32_t border) const {
    const uint32_t outWidth = width + border;
    std::vector<uint8_t> out(size_t{outWidth} * (height + border), 0);
    const uint32_t offset = border / 2;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            out[At(x + offset, y + offset, outWidth)] = image[At(x, y, width)] > kBinarizeLevel ? kForeground : 0;
        }
    }
    return out;
}

void ContoursHandler::InitializeLabels(uint32_t paddedWidth, uint32_t paddedHeight) {
    labels.assign(size_t{paddedWidth} * paddedHeight, 0);
    // Written as y + 1 < paddedHeight because the sizes are unsigned and a subtraction could wrap.
    // The ring itself keeps label 0.
    for (uint32_t y = 1; y + 1 < paddedHeight; ++y) {
        for (uint32_t x = 1; x + 1 < paddedWidth; ++x) {
            if (paddedImage[At(x, y, paddedWidth)] != 0) {
                labels[At(x, y, paddedWidth)] = kUntraced;
            }
        }
    }
}

// Scans row by row for outer borders and descends into each one found before moving on, so a
// contour is listed ahead of everything nested in it.
void ContoursHandler::Suzuki85Algorithm(uint32_t paddedWidth, uint32_t paddedHeight, std::vector<ContourData> &list) {
    int32_t counter = 0;
    for (uint32_t y = 1; y + 1 < paddedHeight; ++y) {
        for (uint32_t x = 1; x + 1 < paddedWidth; ++x) {
            if (labels[At(x, y, paddedWidth)] != kUntraced || paddedImage[At(x, y - 1, paddedWidth)] != 0) {
                continue;
            }
            ContourData contour;
            // A trace that keeps fewer than three points, such as that of a single pixel, gives no
            // contour and uses up no id.
            if (!TraceBorder(x, y, paddedWidth, paddedHeight, kOuterStart, contour.points, kOuterLabel)) {
                continue;
            }
            // The id is taken together with the push below, so it equals the contour's index in
            // `list`; the hierarchy uses parent ids as indexes.
            contour.id = counter++;
            CalculateBoundingBox(contour);
            list.push_back(contour);
            // Passes the local contour, not the list's element: the descent appends to `list`,
            // which may move its elements. Holes come first because pixels beneath a hole also
            // have background above them, and only a trace's label stops this scan from starting
            // an outer border there.
            FindHolesInContour(contour, paddedWidth, paddedHeight, list, counter);
        }
    }
}

// Finds the borders directly inside `around` and recurses with the opposite kind, so holes and
// islands alternate. If contour 0 has hole 1 with an island 2 in it, both 1 and 2 get parent 0,
// while a hole in the island gets parent 2.
void ContoursHandler::ScanForBorders(const ContourData &around, uint32_t paddedWidth, uint32_t paddedHeight,
                                     std::vector<ContourData> &list, int32_t &counter, bool holes) {
    // Only the inside of the box is scanned: y = 3 and height = 5 cover rows 3 to 7, and rows 4 to
    // 6 are visited. Signed 64-bit bounds make a box of height 1 or 2 an empty range instead of
    // wrapping.
    const int64_t top = int64_t{around.y} + 1;
    const int64_t bottom = int64_t{around.y} + around.height - 2;
    const int64_t left = int64_t{around.x} + 1;
    const int64_t right = int64_t{around.x} + around.width - 2;
    for (int64_t row = std::max<int64_t>(top, 1); row <= bottom && row + 1 < paddedHeight; ++row) {
        for (int64_t column = std::max<int64_t>(left, 1); column <= right && column + 1 < paddedWidth; ++column) {
            const auto x = static_cast<uint32_t>(column);
            const auto y = static_cast<uint32_t>(row);
            // A hole border starts above background, an island's outer border below it.
            const uint32_t neighbourRow = holes ? y + 1 : y - 1;
            if (labels[At(x, y, paddedWidth)] != kUntraced || paddedImage[At(x, neighbourRow, paddedWidth)] != 0 ||
                !IsPointInPolygon({static_cast<float>(x), static_cast<float>(y)}, around.points)) {
                continue;
            }
            ContourData contour;
            if (!TraceBorder(x, y, paddedWidth, paddedHeight, holes ? kHoleStart : kOuterStart, contour.points,
                             holes ? kHoleLabel : kOuterLabel)) {
                continue;
            }
            contour.id = counter++;
            contour.isHole = holes;
            // An island's parent is the contour around the hole, not the hole.
            contour.parent = holes ? around.id : around.parent;
            CalculateBoundingBox(contour);
            list.push_back(contour);
            if (holes) {
                FindHolesInHole(contour, paddedWidth, paddedHeight, list, counter);
            } else {
                FindHolesInContour(contour, paddedWidth, paddedHeight, list, counter);
            }
        }
    }
}

void ContoursHandler::FindHolesInContour(const ContourData &outer, uint32_t paddedWidth, uint32_t paddedHeight,
                                         std::vector<ContourData> &list, int32_t &counter) {
    ScanForBorders(outer, paddedWidth, paddedHeight, list, counter, true);
}

void ContoursHandler::FindHolesInHole(const ContourData &hole, uint32_t paddedWidth, uint32_t paddedHeight,
                                      std::vector<ContourData> &list, int32_t &counter) {
    ScanForBorders(hole, paddedWidth, paddedHeight, list, counter, false);
}

// Even-odd rule: counts the edges crossed by a ray going right from the point. An empty polygon
// contains nothing.
bool ContoursHandler::IsPointInPolygon(const Vector2 &point, const std::vector<Vector2> &polygon) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t l = 0; l < n; ++l) {
        const Vector2 &a = polygon[l];
        const Vector2 &b = polygon[(l + 1) % n];
        // Half-open in y, so a vertex shared by two edges on the ray isn't counted twice where the
        // outline passes through. Horizontal edges never span, which also keeps the division below
        // away from zero.
        const bool spans = (a.y <= point.y && point.y < b.y) || (b.y <= point.y && point.y < a.y);
        if (spans && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

void ContoursHandler::CalculateBoundingBox(ContourData &contour) {
    if (contour.points.empty()) {
        return;
    }
    float minX = contour.points.front().x;
    float minY = contour.points.front().y;
    float maxX = minX;
    float maxY = minY;
    for (const Vector2 &p : contour.points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const auto low = [](float v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
    contour.x = low(minX);
    contour.y = low(minY);
    // Both ends count: points from x = 2 to x = 5 give a width of 4.
    contour.width = low(maxX) - contour.x + 1;
    contour.height = low(maxY) - contour.y + 1;
}

// Turns the flat list into linked siblings. Parents -1, 0, 0 give contour 0 the first child 1, and
// 1 and 2 point at each other through next and previous.
void ContoursHandler::BuildCorrectHierarchy(const std::vector<ContourData> &list,
                                            std::vector<std::vector<Vector2>> &contours,
                                            std::vector<Hierarchy> &hierarchy) {
    contours.resize(list.size());
    hierarchy.assign(list.size(), Hierarchy{});
    // Remembers the newest child of each parent, so appending a sibling needs no walk along the
    // chain.
    std::vector<int32_t> lastChild(list.size(), -1);
    for (size_t i = 0; i < list.size(); ++i) {
        contours[i] = list[i].points;
        hierarchy[i].parent = list[i].parent;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t parent = list[i].parent;
        if (parent < 0 || static_cast<size_t>(parent) >= list.size()) {
            continue;
        }
        const auto self = static_cast<int32_t>(i);
        if (hierarchy[parent].firstChild < 0) {
            hierarchy[parent].firstChild = self;
        } else {
            hierarchy[lastChild[parent]].next = self;
            hierarchy[i].previous = lastChild[parent];
        }
        lastChild[parent] = self;
    }
    LinkTopLevelContours(list, hierarchy);
}

// Chains the contours without a parent in list order, skipping nested ones: with parents -1, 0,
// -1, contour 0 is followed by 2.
void ContoursHandler::LinkTopLevelContours(const std::vector<ContourData> &list, std::vector<Hierarchy> &hierarchy) {
    int32_t previous = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].parent != -1) {
            continue;
        }
        const auto self = static_cast<int32_t>(i);
        if (previous >= 0) {
            hierarchy[previous].next = self;
            hierarchy[i].previous = previous;
        }
        previous = self;
    }
}

// Takes the same total `border` as the padding, so 2 moves each point back by 1.
void ContoursHandler::RemoveBorderOffset(std::vector<std::vector<Vector2>> &contours, float border) {
    const float offset = border / 2.0f;
    for (auto &contour : contours) {
        for (Vector2 &p : contour) {
            p.x -= offset;
            p.y -= offset;
        }
    }
}

// True when the path a, b, c turns by no more than the angle at b. The absolute cosine makes a
// full reversal count too: (0, 0), (5, 0), (2, 0) gives 1.
bool ContoursHandler::IsPointCollinear(const Vector2 &a, const Vector2 &b, const Vector2 &c, float angleDegrees) {
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    const float bcx = c.x - b.x;
    const float bcy = c.y - b.y;
    const float ab = std::sqrt(abx * abx + aby * aby);
    const float bc = std::sqrt(bcx * bcx + bcy * bcy);
    // Too short a side has no dependable direction, and a zero one would divide by zero below.
    if (ab < kShortSide || bc < kShortSide) {
        return true;
    }
    const double cosine = std::fabs(static_cast<double>(abx * bcx + aby * bcy) / (static_cast<double>(ab) * bc));
    return cosine >= std::cos(angleDegrees * kPi / 180.0);
}

// Distance to the endless line through a and b, not to the segment: for (2, 3) against (0, 0) and
// (4, 0) it is 12 / 4 = 3. Coinciding ends give 0.
float ContoursHandler::PerpendicularDistance(const Vector2 &p, const Vector2 &a, const Vector2 &b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) {
        return 0.0f;
    }
    return std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / length;
}

void ContoursHandler::DouglasPeuckerSimplify(const std::vector<Vector2> &in, std::vector<Vector2> &out, float epsilon) {
    if (in.size() < 4) {
        out = in;
        return;
    }
    const size_t last = in.size() - 1;
    const bool closed = std::fabs(in[last].x - in[0].x) < kCoincident && std::fabs(in[last].y - in[0].y) < kCoincident;
    // On a closed outline the first and last points coincide and make no chord, so the chord ends
    // one point earlier.
    const size_t chordEnd = closed ? last - 1 : last;
    size_t split = 0;
    float farthest = -1.0f;
    for (size_t i = 1; i < chordEnd; ++i) {
        const float distance = PerpendicularDistance(in[i], in[0], in[chordEnd]);
        if (distance > farthest) {
            farthest = distance;
            split = i;
        }
    }
    // Distances are never negative, so `split` stays 0 only when none compares at all, as with NaN
    // coordinates. A flat closed run loses its repeated last point here.
    if (split == 0 || farthest <= epsilon) {
        out = {in[0], in[chordEnd]};
        return;
    }
    std::vector<Vector2> first;
    std::vector<Vector2> second;
    // The split point lies strictly between the ends, so both parts are shorter than the input and
    // the recursion ends.
    DouglasPeuckerSimplify(std::vector<Vector2>(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(split) + 1), first,
                           epsilon);
    DouglasPeuckerSimplify(std::vector<Vector2>(in.begin() + static_cast<std::ptrdiff_t>(split), in.end()), second,
                           epsilon);
    out = first;
    // Both parts contain the split point, so the second copy is skipped: (0, 0), (1, 2) joined
    // with (1, 2), (3, 0) gives three points.
    out.insert(out.end(), second.begin() + 1, second.end());
}

}  // namespace kzo::mlw
