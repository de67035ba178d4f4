// The object outline stage: pixel intake into texture and working mask, contour tracing, simplification
// and outline smoothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "relief/mesh/object_to_mesh_impl.h"
#include "tests/unit/relief/object_model_support.h"

namespace {

using Pixel = ObjectToMeshImpl::Pixel;
using Polygon = ObjectToMeshImpl::Polygon;
using relief_test::PixelMapHolder;
using relief_test::Rgba;

// A filled rectangle [top, bottom) x [left, right) of one colour on a transparent background.
std::function<Rgba(int, int)> Rectangle(int top, int left, int bottom, int right, Rgba colour) {
    // The capture is by value, so the returned function stays usable after the arguments of this
    // call are gone. Bottom and right are exclusive: rows 5 to 15 give ten rows, 5 ... 14.
    return [=](int row, int column) {
        return row >= top && row < bottom && column >= left && column < right ? colour : Rgba{0, 0, 0, 0};
    };
}

// Passes a row stride of exactly four bytes per pixel, with no padding at the row ends. A test
// that needs another stride has to call SetPixelMap itself.
bool SetFrom(ObjectToMeshImpl &impl, OH_PixelmapNative *pixelMap, uint32_t width, uint32_t height) {
    return impl.SetPixelMap(pixelMap, width, height, 4 * width);
}

// Reads the size back from the pixel map itself, so a test can tell whether the intake resized the
// caller's image or worked on a copy. The info object is created here and must be released here
// too.
void ReadSize(OH_PixelmapNative *pixelMap, uint32_t &width, uint32_t &height) {
    OH_Pixelmap_ImageInfo *info = nullptr;
    OH_PixelmapImageInfo_Create(&info);
    OH_PixelmapNative_GetImageInfo(pixelMap, info);
    OH_PixelmapImageInfo_GetWidth(info, &width);
    OH_PixelmapImageInfo_GetHeight(info, &height);
    OH_PixelmapImageInfo_Release(info);
}

class ObjectOutline : public ::testing::Test {
protected:
    // Reset runs on both sides of each test, so platform state such as an injected fault does not
    // carry over into the next one.
    void SetUp() override { platform::testing::Reset(); }
    void TearDown() override { platform::testing::Reset(); }

    // Puts `rows` (strings of '#' and '.') into the working mask as 255 and 0.
    void SetMask(const std::vector<std::string> &rows) {
        // The width comes from the first row alone, so there must be at least one row and all rows
        // must have the same length. Pixels are stored row by row: (row, column) is found at row *
        // meshWidth + column.
        impl_.meshHeight = static_cast<int>(rows.size());
        impl_.meshWidth = static_cast<int>(rows.front().size());
        impl_.meshMask.clear();
        for (const std::string &row : rows) {
            for (char c : row) {
                impl_.meshMask.push_back(c == '#' ? 255 : 0);
            }
        }
    }

    ObjectToMeshImpl impl_;
};

TEST_F(ObjectOutline, SmallSquareIsStretchedWithoutBorder) {
    const Rgba colour{10, 20, 30, 255};
    PixelMapHolder image = relief_test::PaintImage(30, 30, Rectangle(5, 5, 15, 15, colour));
    ASSERT_TRUE(SetFrom(impl_, image.get(), 30, 30));
    // The 10-pixel object gets 5 pixels of room on each side, 10 + 2 x 5 = 20, and the mask is
    // twice that size.
    EXPECT_EQ(impl_.textureWidth, 20);
    EXPECT_EQ(impl_.textureHeight, 20);
    EXPECT_EQ(impl_.meshWidth, 40);
    EXPECT_EQ(impl_.meshHeight, 40);
    // The margin depends on the truncated 4 % of the texture width: trunc(20 x 0.04) = 0, so an
    // object this small gets none.
    EXPECT_EQ(impl_.margin, 0);
    // The object sits at +5 in the texture, its bytes in B, G, R, A order.
    const uint8_t *corner = impl_.texture.data() + 4 * (5 * 20 + 5);
    EXPECT_EQ(corner[0], 30);
    EXPECT_EQ(corner[1], 20);
    EXPECT_EQ(corner[2], 10);
    EXPECT_EQ(corner[3], 255);
    // Texture pixel (4, 4) lies diagonally just outside the object's first corner, so its alpha
    // must still be 0.
    EXPECT_EQ(impl_.texture[4 * (4 * 20 + 4) + 3], 0);
    // Scaled by 2: the mask holds the object at rows and columns 10 ... 29.
    EXPECT_EQ(impl_.meshMask[10 * 40 + 10], 255);
    EXPECT_EQ(impl_.meshMask[29 * 40 + 29], 255);
    // Rows 9 and 30 are the first ones beyond the object on either side, which pins the scaled
    // edges to the exact row.
    EXPECT_EQ(impl_.meshMask[9 * 40 + 10], 0);
    EXPECT_EQ(impl_.meshMask[30 * 40 + 29], 0);
    std::vector<Polygon> holes;
    EXPECT_TRUE(impl_.GetObjectPolygon(holes));
    EXPECT_TRUE(holes.empty());
}

TEST_F(ObjectOutline, RingGivesOneHolePolygonAroundTheHole) {
    const int centre = 100;
    PixelMapHolder image = relief_test::PaintImage(200, 200, [&](int row, int column) {
        const double r = std::hypot(row - centre, column - centre);
        return r <= 60.0 && r >= 25.0 ? Rgba{200, 100, 50, 255} : Rgba{0, 0, 0, 0};
    });
    ASSERT_TRUE(SetFrom(impl_, image.get(), 200, 200));
    // The outer radius of 60 covers image rows 40 ... 160, which is 121 pixels, plus 5 on each
    // side.
    ASSERT_EQ(impl_.textureWidth, 131);
    ASSERT_EQ(impl_.margin, 10);  // factor 2.0, trunc(131 x 0.04) = 5
    std::vector<Polygon> holes;
    ASSERT_TRUE(impl_.GetObjectPolygon(holes));
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_GE(holes[0].size(), 8u);
    // Texture row = image row - 40 + 5; mask row = 2 x texture row + 2 x margin.
    const double maskCentre = 2.0 * (centre - 40 + 5) + 20.0;
    for (const auto &[row, column] : holes[0]) {
        EXPECT_NEAR(std::hypot(row - maskCentre, column - maskCentre), 50.0, 3.0) << row << ", " << column;
    }
}

TEST_F(ObjectOutline, SemiTransparentPixelIsInTheMaskButNotTheTexture) {
    PixelMapHolder image = relief_test::PaintImage(30, 30, [](int row, int column) {
        // The odd pixel lies inside the square, so it does not change the object's bounds, and
        // image and texture coordinates happen to coincide here (5 - 5 + 5).
        if (row == 9 && column == 9) {
            return Rgba{255, 255, 255, 150};
        }
        return Rectangle(5, 5, 15, 15, Rgba{1, 2, 3, 255})(row, column);
    });
    ASSERT_TRUE(SetFrom(impl_, image.get(), 30, 30));
    const uint8_t *pixel = impl_.texture.data() + 4 * (9 * 20 + 9);
    // The bytes are added as int, so the sum cannot wrap and is 0 only if all four are 0.
    EXPECT_EQ(pixel[0] + pixel[1] + pixel[2] + pixel[3], 0);
    // One texture pixel becomes a 2 x 2 block in the mask; (9, 9) covers rows and columns 18 and
    // 19, and both ends of the diagonal are checked.
    EXPECT_EQ(impl_.meshMask[18 * 40 + 18], 255);
    EXPECT_EQ(impl_.meshMask[19 * 40 + 19], 255);
}

TEST_F(ObjectOutline, TransparentImageHasNoObject) {
    // The colour bytes are non-zero on purpose: alpha decides whether there is an object, not
    // colour.
    PixelMapHolder image = relief_test::PaintImage(16, 8, [](int, int) { return Rgba{90, 90, 90, 0}; });
    EXPECT_FALSE(SetFrom(impl_, image.get(), 16, 8));
    EXPECT_TRUE(relief_test::Logged("ObjectToMeshImpl no object."));
}

TEST_F(ObjectOutline, WideImageIsWorkedOnAScaledCopy) {
    PixelMapHolder image = relief_test::PaintImage(4000, 100, Rectangle(20, 100, 70, 600, Rgba{9, 9, 9, 255}));
    ASSERT_TRUE(SetFrom(impl_, image.get(), 4000, 100));
    // At 3840 wide the 500-pixel object is 480 wide (510 unscaled).
    EXPECT_EQ(impl_.textureWidth, 490);
    EXPECT_EQ(impl_.textureHeight, 58);
    uint32_t width = 0;
    uint32_t height = 0;
    // The caller's pixel map must keep its size, since the scaling is done on a copy.
    ReadSize(image.get(), width, height);
    EXPECT_EQ(width, 4000u);
    EXPECT_EQ(height, 100u);
}

TEST_F(ObjectOutline, LargeObjectIsScaledTo950) {
    PixelMapHolder image = relief_test::PaintImage(1300, 300, Rectangle(100, 50, 200, 1250, Rgba{9, 9, 9, 255}));
    ASSERT_TRUE(SetFrom(impl_, image.get(), 1300, 300));
    EXPECT_EQ(impl_.textureWidth, 950 + 10);
    // The height follows the width's scale: 100 x 950 / 1200 is 79 in integer arithmetic, plus 10
    // gives 89. One pixel either way is allowed for rounding.
    EXPECT_NEAR(impl_.textureHeight, 100 * 950 / 1200 + 10, 1);
    uint32_t width = 0;
    uint32_t height = 0;
    ReadSize(image.get(), width, height);
    EXPECT_EQ(width, 1300u);
}

TEST_F(ObjectOutline, PixelAccessFailureEndsTheIntake) {
    PixelMapHolder image = relief_test::PaintImage(30, 30, Rectangle(5, 5, 15, 15, Rgba{1, 1, 1, 255}));
    platform::testing::InjectFault("OH_PixelmapNative_AccessPixels", {});
    EXPECT_FALSE(SetFrom(impl_, image.get(), 30, 30));
    EXPECT_TRUE(relief_test::Logged("ObjectToMeshImpl AccessPixels failed! error = 401"));
    // A failed intake must not leave a partly filled texture behind.
    EXPECT_TRUE(impl_.texture.empty());
}

TEST_F(ObjectOutline, ScaleFailureEndsTheIntake) {
    // The image has to be wider than 3840 for the scaling call to be reached at all; the 6 x 6
    // object is far too small to need scaling of its own.
    PixelMapHolder image = relief_test::PaintImage(4000, 10, Rectangle(2, 2, 8, 8, Rgba{1, 1, 1, 255}));
    platform::testing::InjectFault("OH_PixelmapNative_CreateScaledPixelMap", {});
    EXPECT_FALSE(SetFrom(impl_, image.get(), 4000, 10));
    EXPECT_TRUE(relief_test::Logged("ObjectToMeshImpl scale image failed! error = 401"));
}

TEST_F(ObjectOutline, ShortRowStrideIsRefused) {
    PixelMapHolder image = relief_test::PaintImage(30, 30, Rectangle(5, 5, 15, 15, Rgba{1, 1, 1, 255}));
    // A row of 30 pixels needs 120 bytes, so 119 is the largest stride that must be refused.
    EXPECT_FALSE(impl_.SetPixelMap(image.get(), 30, 30, 4 * 30 - 1));
    EXPECT_TRUE(impl_.texture.empty());
}

TEST_F(ObjectOutline, RasterScanFindsOuterAndHoleBorders) {
    SetMask({
        "..........",
        ".########.",
        ".########.",
        ".##....##.",
        ".##....##.",
        ".########.",
        ".########.",
        "..........",
    });
    std::vector<ObjectToMeshImpl::Contour> contours;
    std::vector<ObjectToMeshImpl::ContourType> types;
    // The scan writes its labels into the mask it is given, so meshMask is no longer plain 0 and
    // 255 afterwards. Contours and types run in parallel: entry i of one belongs to entry i of the
    // other.
    impl_.RasterScan(impl_.meshMask, contours, types);
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(types, std::vector<ObjectToMeshImpl::ContourType>(
                         {ObjectToMeshImpl::kOuterBorder, ObjectToMeshImpl::kHoleBorder}));
    EXPECT_EQ(contours[0].front(), Pixel(1, 1));
    // The object is 8 x 6 pixels, so its rim has 2 x (8 + 6) - 4 = 24.
    EXPECT_EQ(contours[0].size(), 24u);
    // The hole border starts at the first pixel with background to its right and keeps to the pixels
    // beside the hole (its diagonal corners are cut).
    EXPECT_EQ(contours[1].front(), Pixel(3, 2));
    // The hole is 4 x 2 pixels; without the diagonal corners 2 x 4 + 2 x 2 = 12 pixels lie beside
    // it.
    EXPECT_EQ(contours[1].size(), 12u);
    // Traced pixels carry their border's label: 254 for the first, 253 for the second.
    EXPECT_EQ(impl_.meshMask[1 * 10 + 1], 254);
    EXPECT_EQ(impl_.meshMask[3 * 10 + 2], 253);
}

TEST_F(ObjectOutline, LonePixelIsDroppedWithItsType) {
    SetMask({
        ".......",
        ".#.....",
        ".......",
        "..###..",
        "..#.#..",
        "..###..",
        ".......",
    });
    std::vector<ObjectToMeshImpl::Contour> contours;
    std::vector<ObjectToMeshImpl::ContourType> types;
    impl_.RasterScan(impl_.meshMask, contours, types);
    // The lone pixel comes first in scan order. If its contour were removed but its type kept,
    // each later type would be paired with the wrong contour.
    ASSERT_EQ(contours.size(), types.size());
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(types[0], ObjectToMeshImpl::kOuterBorder);
}

TEST_F(ObjectOutline, AtMost254BordersAreTraced) {
    // Sixteen by sixteen blocks make 256 separate objects, two over the limit. Labels count down
    // from 254 and 0 is background, so only 254 of them fit in a byte beside the untraced 255. The
    // blocks are 2 x 2 because a single pixel would be dropped, and two empty pixels between them
    // keep them from touching.
    std::vector<std::string> rows(66, std::string(66, '.'));
    for (int by = 0; by < 16; ++by) {
        for (int bx = 0; bx < 16; ++bx) {
            for (int dy = 0; dy < 2; ++dy) {
                rows[1 + 4 * by + dy].replace(1 + 4 * bx, 2, "##");
            }
        }
    }
    SetMask(rows);
    std::vector<ObjectToMeshImpl::Contour> contours;
    std::vector<ObjectToMeshImpl::ContourType> types;
    impl_.RasterScan(impl_.meshMask, contours, types);
    EXPECT_EQ(contours.size(), 254u);
    EXPECT_TRUE(relief_test::Logged("ObjectToMeshImpl the number of contours exceeds the limit."));
}

TEST_F(ObjectOutline, ObjectAtTheMaskEdgeIsTracedInsideTheMask) {
    // The object touches the top and right edges, so tracing looks at neighbours that would lie
    // outside the mask.
    SetMask({
        ".####",
        ".####",
        ".....",
    });
    std::vector<ObjectToMeshImpl::Contour> contours;
    std::vector<ObjectToMeshImpl::ContourType> types;
    impl_.RasterScan(impl_.meshMask, contours, types);
    ASSERT_EQ(contours.size(), 1u);
    for (const Pixel &p : contours[0]) {
        // A pixel is (row, column), so first is checked against the 3 rows and second against the
        // 5 columns.
        EXPECT_TRUE(p.first >= 0 && p.first < 3 && p.second >= 0 && p.second < 5);
    }
}

TEST_F(ObjectOutline, SmallHoleGivesNoPolygon) {
    SetMask({
        ".......",
        ".#####.",
        ".##.##.",
        ".#####.",
        ".......",
    });
    std::vector<Polygon> holes;
    // The result tells whether an object outline was found; having no hole polygon is not a
    // failure.
    EXPECT_TRUE(impl_.GetObjectPolygon(holes));
    EXPECT_TRUE(holes.empty());  // its border has 8 pixels
}

TEST_F(ObjectOutline, EmptyMaskHasNoContour) {
    SetMask({"....", "....", "...."});
    std::vector<Polygon> holes;
    // Both messages are expected: one for the missing contour and one for the failure it causes in
    // GetObjectPolygon.
    EXPECT_FALSE(impl_.GetObjectPolygon(holes));
    EXPECT_TRUE(relief_test::Logged("ObjectToMeshImpl the contour is empty."));
    EXPECT_TRUE(relief_test::Logged("ObjectToMeshImpl GetObjectPolygon failed!"));
}

struct SimplifyCase {
    // Also serves as the generated test's name, so it must be unique and made of letters, digits
    // and underscores only.
    std::string name;
    ObjectToMeshImpl::Contour contour;
    size_t kept;
};

// GoogleTest finds this overload through the argument's type and prints the short name instead of
// the raw bytes of the struct.
void PrintTo(const SimplifyCase &c, std::ostream *os) { *os << c.name; }

class Simplify : public ObjectOutline, public ::testing::WithParamInterface<SimplifyCase> {};

TEST_P(Simplify, KeepsOnlyPointsFartherThanTheTolerance) {
    Polygon polygon;
    ObjectToMeshImpl::ApproximatePolyDP(GetParam().contour, polygon, 0.1f);
    EXPECT_EQ(polygon.size(), GetParam().kept);
}

ObjectToMeshImpl::Contour Padded(Pixel first, Pixel middle, Pixel last, size_t count) {
    // Fills up with copies of the middle point to reach the wanted length without adding a new
    // position, then overwrites both ends. Needs a count of at least 3 for the middle point to
    // survive.
    ObjectToMeshImpl::Contour c(count, middle);
    c.front() = first;
    c.back() = last;
    return c;
}

// Nine points are too few and give an empty polygon, while ten are simplified. Points on a line
// leave just the two ends. In the corner case (0, 4) is 20 / sqrt(41) = 3.12 away from the line
// between the ends, so it stays as the third point.
INSTANTIATE_TEST_SUITE_P(
    Contours, Simplify,
    ::testing::Values(
        SimplifyCase{"nineUsableNoPoints", Padded({0, 0}, {0, 3}, {0, 9}, 9), 0},
        SimplifyCase{"onTheLine", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}}, 2},
        // 1 / sqrt(26) = 0.196 off a 5-pixel segment: stays.
        SimplifyCase{"offAShortSegment", Padded({0, 0}, {0, 1}, {1, 5}, 10), 3},
        // 1 / sqrt(401) = 0.05 off a 20-pixel segment: goes.
        SimplifyCase{"barelyOffALongSegment", Padded({0, 0}, {0, 1}, {1, 20}, 10), 2},
        SimplifyCase{"corner", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}, 3}),
    [](const ::testing::TestParamInfo<SimplifyCase> &info) { return info.param.name; });

TEST(PerpendicularDistance, MeasuresToTheLineOrToACoincidentEnd) {
    EXPECT_FLOAT_EQ(ObjectToMeshImpl::PerpendicularDistance({3, 4}, {0, 0}, {0, 10}), 3.0f);
    // With both ends equal there is no line, and dividing by its length would be a division by
    // zero; the distance to the point itself counts instead, sqrt(9 + 16) = 5.
    EXPECT_FLOAT_EQ(ObjectToMeshImpl::PerpendicularDistance({3, 4}, {0, 0}, {0, 0}), 5.0f);
    EXPECT_FLOAT_EQ(ObjectToMeshImpl::PerpendicularDistance({5, 5}, {0, 0}, {10, 10}), 0.0f);
}

Polygon Circle(size_t points, float radius) {
    Polygon p;
    for (size_t i = 0; i < points; ++i) {
        // Dividing by the number of points leaves the last one a step short of the first, so the
        // polygon is closed without a repeated point. Point 0 lies at (radius, 0).
        const double t = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(points);
        p.emplace_back(static_cast<float>(radius * std::cos(t)), static_cast<float>(radius * std::sin(t)));
    }
    return p;
}

TEST(BSplineSmoothPolygon, ShortPolygonsStay) {
    Polygon p = Circle(9, 10.0f);
    const Polygon before = p;
    ObjectToMeshImpl::BSplineSmoothPolygon(p, 0.0f, 2, false);
    EXPECT_EQ(p, before);
}

TEST(BSplineSmoothPolygon, EvenSidesKeepEveryFourthPointAsControl) {
    Polygon p = Circle(40, 10.0f);
    ObjectToMeshImpl::BSplineSmoothPolygon(p, 0.0f, 2, false);
    // The polygon is smoothed in place, and 40 / 4 = 10 points remain.
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p.front(), Circle(40, 10.0f).front());
    for (const auto &[x, y] : p) {
        const float r = std::hypot(x, y);
        // A B-spline stays within the hull of its control points, so apart from rounding nothing
        // may lie outside the circle. The control points are 36 degrees apart, and the chord
        // between two of them comes in to 10 x cos(18°) = 9.51, still above 9.
        EXPECT_LE(r, 10.0f + 1e-4f);
        EXPECT_GT(r, 9.0f);
    }
}

TEST(BSplineSmoothPolygon, BothEndsOfALongSideAreKept) {
    // 24 points a step apart along the x axis, then a jump back to the start far above: the closing side
    // (from the last point to the first) and the rise are long.
    Polygon p;
    for (int i = 0; i < 24; ++i) {
        p.emplace_back(static_cast<float>(i), 0.0f);
    }
    // The sides to and from this point are about 61 long, against 1 for the others.
    p.emplace_back(12.0f, 60.0f);
    const Polygon before = p;
    ObjectToMeshImpl::BSplineSmoothPolygon(p, 0.0f, 2, false);
    auto has = [&p](const ObjectToMeshImpl::PolygonPoint &q) { return std::find(p.begin(), p.end(), q) != p.end(); };
    // Index 23 is not a multiple of 4, so keeping every fourth point alone would lose it; it is
    // here because a long side starts there. The comparison is exact, so the kept ends must come
    // through unsmoothed.
    EXPECT_TRUE(has(before[23]));
    EXPECT_TRUE(has(before[24]));
    EXPECT_TRUE(has(before[0]));
}

TEST_F(ObjectOutline, PasteHoleRegionCopiesAClampedBlock) {
    // Only the texture size is set; source and target are local buffers of 4 x 3 pixels with four
    // bytes each.
    impl_.textureWidth = 4;
    impl_.textureHeight = 3;
    std::vector<uint8_t> src(4 * 12);
    for (size_t i = 0; i < src.size(); ++i) {
        // Values run from 1 to 48, so no source byte is 0 and a copied byte can always be told
        // from an untouched one.
        src[i] = static_cast<uint8_t>(i + 1);
    }
    std::vector<uint8_t> dst(src.size(), 0);
    // The corners are (row, column). The far one lies outside the texture and is clamped to its
    // last pixel (2, 3), so rows 1 ... 2 and columns 2 ... 3 are copied.
    impl_.PasteHoleRegion(dst.data(), src.data(), {1, 2}, {9, 9});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const bool inside = row >= 1 && column >= 2;
            for (int c = 0; c < 4; ++c) {
                const size_t at = 4 * (row * 4 + column) + c;
                EXPECT_EQ(dst[at], inside ? src[at] : 0) << row << ", " << column;
            }
        }
    }
}

}  // namespace
