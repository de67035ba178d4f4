// Stroke rings: the distance fields and their dilation and erosion, the inner and outer rings of a cut-out,
// and their point-for-point alignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "../platform/mesa_driver_pin.h"
#include "relief/mesh/object_to_mesh_impl.h"
#include "tests/unit/relief/object_model_support.h"

namespace {

using namespace relief_test;
using Polygon = ObjectToMeshImpl::Polygon;
using PolygonPoint = ObjectToMeshImpl::PolygonPoint;

constexpr double kPi = 3.14159265358979323846;

// `count` points of a circle round (centre, centre), starting at `phase` radians, counter-clockwise on the screen.
Polygon Circle(double centre, double radius, int count, double phase) {
    Polygon ring;
    for (int i = 0; i < count; ++i) {
        const double a = phase + 2.0 * kPi * i / count;
        ring.emplace_back(static_cast<float>(centre - radius * std::sin(a)),
                          static_cast<float>(centre + radius * std::cos(a)));
    }
    return ring;
}

float SquaredDistance(const PolygonPoint &a, const PolygonPoint &b) {
    return (a.first - b.first) * (a.first - b.first) + (a.second - b.second) * (a.second - b.second);
}

class StrokeTest : public ::testing::Test {
protected:
    // The rings are drawn on the blurred mask: the GPU pass runs.
    void SetUp() override {
        PinMesaDriver();
        platform::testing::Reset();
    }
    void TearDown() override { platform::testing::Reset(); }

    void SetMaskSize(int width, int height) {
        impl_.meshWidth = width;
        impl_.meshHeight = height;
    }

    ObjectToMeshImpl impl_;
};

struct SeedCase {
    uint8_t value;
    bool polarity;
    bool source;
};

class SeedRule : public StrokeTest, public ::testing::WithParamInterface<SeedCase> {};

// 128 is background for the object's field and object for the background's: far in both.
TEST_P(SeedRule, SeedsFollowTheThresholdOf128) {
    SetMaskSize(1, 1);
    std::vector<relief::Pixel> field;
    impl_.SetInitialField({GetParam().value}, field, GetParam().polarity);
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0].squaredLength, GetParam().source ? 0 : relief::kFarPixel.squaredLength);
}

INSTANTIATE_TEST_SUITE_P(Values, SeedRule,
                         ::testing::Values(SeedCase{129, true, true}, SeedCase{128, true, false},
                                           SeedCase{0, true, false}, SeedCase{127, false, true},
                                           SeedCase{128, false, false}, SeedCase{255, false, false}));

TEST_F(StrokeTest, DistanceFieldIsEuclideanAwayFromTheBorder) {
    const int w = 41;
    const int h = 31;
    SetMaskSize(w, h);
    std::vector<uint8_t> mask(static_cast<size_t>(w) * h, 0);
    mask[15 * w + 20] = 255;
    mask[5 * w + 5] = 255;
    std::vector<relief::Pixel> field;
    impl_.GetDistField(mask, field, true);
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const int toFirst = (x - 20) * (x - 20) + (y - 15) * (y - 15);
            const int toSecond = (x - 5) * (x - 5) + (y - 5) * (y - 5);
            const relief::Pixel &p = field[static_cast<size_t>(y) * w + x];
            // The eight-point transform may miss the true nearest source by a little far from both.
            EXPECT_LE(p.squaredLength, std::min(toFirst, toSecond) + 2) << x << ", " << y;
            EXPECT_GE(p.squaredLength, std::min(toFirst, toSecond)) << x << ", " << y;
            EXPECT_EQ(p.dx * p.dx + p.dy * p.dy, p.squaredLength);
        }
    }
    // The outermost rows and columns keep their seeds.
    EXPECT_EQ(field[0].squaredLength, relief::kFarPixel.squaredLength);
    EXPECT_EQ(field[static_cast<size_t>(h - 1) * w + 20].squaredLength, relief::kFarPixel.squaredLength);
}

TEST_F(StrokeTest, DilateAndErodeRewriteInnerPixelsOnly) {
    const int w = 9;
    const int h = 9;
    SetMaskSize(w, h);
    std::vector<uint8_t> mask(static_cast<size_t>(w) * h, 0);
    mask[4 * w + 4] = 255;
    std::vector<relief::Pixel> field;
    impl_.GetDistField(mask, field, true);
    std::vector<uint8_t> dilated(mask.size(), 7);
    impl_.Dilate(dilated, field, 2);
    // Squared distance below 4: the centre, its four neighbours at 1 and four diagonals at 2.
    int inside = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const uint8_t v = dilated[static_cast<size_t>(y) * w + x];
            EXPECT_TRUE(v == 0 || v == 255);
            inside += v == 255;
        }
    }
    EXPECT_EQ(inside, 9);
    EXPECT_EQ(dilated[0], 7);
    EXPECT_EQ(dilated[4 * w + w - 1], 7);

    impl_.GetDistField(dilated, field, false);
    std::vector<uint8_t> eroded = dilated;
    impl_.Erode(eroded, field, 1);
    // Only the centre is more than 1 away from the background.
    EXPECT_EQ(std::count(eroded.begin(), eroded.end(), 255), 1);
    EXPECT_EQ(eroded[4 * w + 4], 255);
}

// The disc of the other tests, through the outline intake: the stroke rings round it.
TEST_F(StrokeTest, RingsOfADiscAreOneMarginApart) {
    PixelMapHolder image = PaintImage(400, 400, Disc(400, 150));
    ASSERT_TRUE(impl_.SetPixelMap(image.get(), 400, 400, 1600));
    ASSERT_EQ(impl_.margin, 12);
    std::vector<Polygon> stroke;
    ASSERT_TRUE(impl_.GetStrokePolygon(stroke, impl_.margin));
    ASSERT_EQ(stroke.size(), 2u);
    // The disc's centre is at texture pixel 154.5 on both axes (5 - 50 + 199.5); the mask holds the texture
    // 2m in, its columns squeezed from 310 to 308.
    const double border = 2.0 * impl_.margin;
    const double columnStretch = 310.0 / 308.0;
    auto radiusRange = [&](const Polygon &ring) {
        double low = 1e9;
        double high = 0.0;
        for (const auto &[row, column] : ring) {
            const double r = std::hypot(row - border - 154.5, (column - border) * columnStretch - 154.5);
            low = std::min(low, r);
            high = std::max(high, r);
        }
        return std::make_pair(low, high);
    };
    const auto inner = radiusRange(stroke[0]);
    const auto outer = radiusRange(stroke[1]);
    EXPECT_NEAR(inner.first, 150.0, 2.0);
    EXPECT_NEAR(inner.second, 150.0, 2.0);
    EXPECT_NEAR(outer.first, 162.0, 2.0);
    EXPECT_NEAR(outer.second, 162.0, 2.0);
    EXPECT_TRUE(Logged("ObjectToMeshImpl enter GetStrokePolygon."));
}

struct GapCase {
    int gap;
    bool closed;
};

class GapClosing : public StrokeTest, public ::testing::WithParamInterface<GapCase> {};

// Two blocks 150 wide and 400 tall side by side (margin 16): a gap narrower than about 4m is closed in the
// inner ring; a wider one leaves two outlines, of which the ring is one.
TEST_P(GapClosing, NarrowGapsLeaveTheInnerRing) {
    const int gap = GetParam().gap;
    const int width = 150;
    PixelMapHolder image = PaintImage(480, 500, [&](int row, int column) {
        const bool left = column >= 20 && column < 20 + width;
        const bool right = column >= 20 + width + gap && column < 20 + 2 * width + gap;
        return row >= 50 && row < 450 && (left || right) ? kRed : kClear;
    });
    ASSERT_TRUE(impl_.SetPixelMap(image.get(), 480, 500, 4 * 480));
    ASSERT_EQ(impl_.margin, 16);
    std::vector<Polygon> stroke;
    ASSERT_TRUE(impl_.GetStrokePolygon(stroke, impl_.margin));
    float low = 1e9f;
    float high = 0.0f;
    for (const auto &point : stroke[0]) {
        low = std::min(low, point.second);
        high = std::max(high, point.second);
    }
    const float span = static_cast<float>(GetParam().closed ? 2 * width + gap : width);
    EXPECT_NEAR(high - low, span, 6.0f);
}

INSTANTIATE_TEST_SUITE_P(Gaps, GapClosing,
                         ::testing::Values(GapCase{10, true}, GapCase{40, true}, GapCase{80, false},
                                           GapCase{100, false}));

TEST_F(StrokeTest, EmptyMaskHasNoStroke) {
    SetMaskSize(40, 40);
    impl_.meshMask.assign(40 * 40, 0);
    std::vector<Polygon> stroke;
    EXPECT_FALSE(impl_.GetStrokePolygon(stroke, 4));
    EXPECT_TRUE(Logged("ObjectToMeshImpl the contour is empty."));
    EXPECT_TRUE(Logged("ObjectToMeshImpl GetStrokePolygon(Internal) failed!"));
}

TEST_F(StrokeTest, ExternalPolygonTakesTheLargestOuterBorder) {
    SetMaskSize(60, 40);
    std::vector<uint8_t> mask(60 * 40, 0);
    for (int y = 5; y < 35; ++y) {
        for (int x = 5; x < 25; ++x) {
            mask[static_cast<size_t>(y) * 60 + x] = 255;  // 20 x 30
        }
        for (int x = 35; x < 45; ++x) {
            mask[static_cast<size_t>(y) * 60 + x] = 255;  // 10 x 30
        }
    }
    std::vector<Polygon> polygons;
    ASSERT_TRUE(impl_.GetExternalPolygons(mask, polygons, 0.3f));
    ASSERT_EQ(polygons.size(), 1u);
    for (const auto &point : polygons[0]) {
        EXPECT_LT(point.second, 30.0f);
    }
    bool counted = false;
    for (const platform::testing::LogLine &line : platform::testing::Logs()) {
        counted = counted || line.text.rfind("ObjectToMeshImpl the size of the simplified polygon before: ", 0) == 0;
    }
    EXPECT_TRUE(counted);
}

TEST_F(StrokeTest, ExternalPolygonOfTwoPointsIsIllegal) {
    SetMaskSize(20, 6);
    std::vector<uint8_t> mask(20 * 6, 0);
    for (int x = 3; x < 17; ++x) {
        mask[2 * 20 + x] = 255;  // a one-pixel line: its border simplifies to its two ends
    }
    std::vector<Polygon> polygons;
    EXPECT_FALSE(impl_.GetExternalPolygons(mask, polygons, 0.3f));
    EXPECT_TRUE(Logged("ObjectToMeshImpl illegal polygon!"));
    EXPECT_TRUE(polygons.empty());
}

TEST_F(StrokeTest, RelationsLieNearOneMargin) {
    const int m = 12;
    const Polygon inner = Circle(200.0, 150.0, 97, 0.01);
    const Polygon outer = Circle(200.0, 162.0, 109, 0.02);
    std::vector<int> relations;
    ObjectToMeshImpl::BuildRelations(inner, outer, relations, m);
    ASSERT_EQ(relations.size(), inner.size());
    std::set<int> partners;
    size_t related = 0;
    for (size_t i = 0; i < inner.size(); ++i) {
        if (relations[i] < 0) {
            continue;
        }
        ++related;
        const float d2 = SquaredDistance(inner[i], outer[static_cast<size_t>(relations[i])]);
        EXPECT_GT(d2, 0.75f * m * m);
        EXPECT_LT(d2, 1.5f * m * m);
        EXPECT_TRUE(partners.insert(relations[i]).second) << "outer point used twice";
    }
    EXPECT_GT(related, inner.size() / 2);
}

struct RelationCase {
    const char *name;
    std::vector<int> relations;
    size_t outerSize;
    std::vector<int> corrected;
};

class RelationOrder : public StrokeTest, public ::testing::WithParamInterface<RelationCase> {};

TEST_P(RelationOrder, PartnersRiseRoundTheRing) {
    std::vector<int> relations = GetParam().relations;
    ObjectToMeshImpl::CorrectRelations(relations, GetParam().outerSize);
    EXPECT_EQ(relations, GetParam().corrected);
}

// The walk starts from the partner of the last related inner point and compares each partner with the one
// before it; one step back by more than 0.8 of the outer ring is its seam, any other step back is cleared.
INSTANTIATE_TEST_SUITE_P(Cases, RelationOrder,
                         ::testing::Values(RelationCase{"rising", {0, 1, 2, 3, 4}, 5, {-1, 1, 2, 3, 4}},
                                           RelationCase{"wrapping", {8, 9, 0, 1, 2}, 10, {8, 9, 0, 1, 2}},
                                           RelationCase{"jump of four in five", {3, 4, 0, 1, 2}, 5, {3, 4, -1, 1, 2}},
                                           RelationCase{"gaps", {-1, 0, -1, 4, 9, -1}, 10, {-1, 0, -1, 4, 9, -1}},
                                           RelationCase{"one step back", {0, 3, 2, 4, 6}, 7, {0, 3, -1, 4, 6}},
                                           RelationCase{"second wrap", {0, 5, 11, 1, 10}, 12, {0, 5, 11, -1, 10}},
                                           // The first inner point took the last outer point and the last inner point
                                           // the first: the step back from 12 to 2 goes, the seam from 11 to 0 stays.
                                           RelationCase{"crossed seam",
                                                        {12, -1, 2, 3, -1, 5, 6, -1, 8, 9, -1, 11, 0},
                                                        13,
                                                        {12, -1, -1, 3, -1, 5, 6, -1, 8, 9, -1, 11, 0}},
                                           RelationCase{"none", {-1, -1, -1}, 4, {-1, -1, -1}}),
                         [](const ::testing::TestParamInfo<RelationCase> &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

class AlignmentPhase : public StrokeTest, public ::testing::WithParamInterface<double> {};

// Concentric circles one margin apart, with other counts and starting points: after alignment point i of
// the inner ring faces point i of the outer ring.
TEST_P(AlignmentPhase, AlignedRingsPairPointForPoint) {
    const int m = 12;
    std::vector<Polygon> stroke = {Circle(200.0, 150.0, 90, GetParam()), Circle(200.0, 162.0, 101, 0.3)};
    ASSERT_TRUE(impl_.AlignPolygons(stroke, m));
    ASSERT_EQ(stroke.size(), 2u);
    ASSERT_EQ(stroke[0].size(), stroke[1].size());
    ASSERT_GE(stroke[0].size(), 50u);
    for (size_t i = 0; i < stroke[0].size(); ++i) {
        const double innerAngle = std::atan2(stroke[0][i].first - 200.0, stroke[0][i].second - 200.0);
        const double outerAngle = std::atan2(stroke[1][i].first - 200.0, stroke[1][i].second - 200.0);
        double turn = std::fabs(innerAngle - outerAngle);
        turn = std::min(turn, 2.0 * kPi - turn);
        EXPECT_LT(turn, 0.05) << "point " << i;
        EXPECT_NEAR(std::sqrt(SquaredDistance(stroke[0][i], stroke[1][i])), 12.0, 1.0) << "point " << i;
    }
    EXPECT_TRUE(Logged("ObjectToMeshImpl enter AlignPolygons."));
}

INSTANTIATE_TEST_SUITE_P(Phases, AlignmentPhase, ::testing::Values(0.0, 0.29, 1.0, 3.0, 6.2));

class RingsWithoutPartner : public StrokeTest, public ::testing::WithParamInterface<double> {};

TEST_P(RingsWithoutPartner, AlignmentFails) {
    const int m = 10;
    const Polygon inner = Circle(200.0, 100.0, 60, 0.0);
    std::vector<Polygon> stroke = {inner, Circle(200.0, 100.0 + GetParam() * m, 60, 0.0)};
    EXPECT_FALSE(impl_.AlignPolygons(stroke, m));
    EXPECT_EQ(stroke[0], inner);
}

// The outer ring more than sqrt(1.5) margins away everywhere.
INSTANTIATE_TEST_SUITE_P(Gaps, RingsWithoutPartner, ::testing::Values(1.3, 2.0, 3.0));

struct EvenCase {
    const char *name;
    Polygon outer;
    Polygon even;
};

class EvenSides : public StrokeTest, public ::testing::WithParamInterface<EvenCase> {};

// Both rings get the same choices: the inner ring here is the outer one halved and moved, point for point.
TEST_P(EvenSides, ShortStraightSidesGoAndLongSidesAreSplit) {
    auto shrink = [](const Polygon &ring) {
        Polygon moved;
        for (const auto &[row, column] : ring) {
            moved.emplace_back(row * 0.5f + 10.0f, column * 0.5f + 10.0f);
        }
        return moved;
    };
    Polygon outer = GetParam().outer;
    Polygon inner = shrink(outer);
    ObjectToMeshImpl::UniformPolygonPoints(inner, outer);
    EXPECT_EQ(outer, GetParam().even);
    EXPECT_EQ(inner, shrink(GetParam().even));
}

INSTANTIATE_TEST_SUITE_P(
    Rings, EvenSides,
    ::testing::Values(
        // Sides 40, 1, 39, 39, 1, 40 (mean 26.7): the point after the first short side lies on a straight run
        // and goes; the one after the second short side is a corner and stays.
        EvenCase{"short_sides",
                 {{0, 0}, {0, 1}, {0, 40}, {39, 40}, {40, 40}, {40, 0}},
                 {{0, 0}, {0, 40}, {39, 40}, {40, 40}, {40, 0}}},
        // Mean 40: the sides of 10 along the top end on a straight run and go; the sides of 100 and 130, above
        // twice the mean, each become their middle point in place of their end point.
        EvenCase{"long_sides",
                 {{0, 0}, {0, 10}, {0, 20}, {0, 30}, {0, 130}, {10, 130}, {10, 0}},
                 {{0, 0}, {0, 80}, {10, 130}, {10, 65}}}),
    [](const ::testing::TestParamInfo<EvenCase> &info) { return std::string(info.param.name); });

// A 100 x 400 rectangle whose corners are arcs of short sides. Each short side is judged alone against the
// next: round an arc every side runs on nearly straight, so every arc point goes, and the long sides
// (376 and 76 against a mean of 27.2) become 6 and 1 points each: 14 points, all on the straight sides.
TEST_F(StrokeTest, EvenSidesJudgeEachShortSideAlone) {
    const double radius = 12.0;
    // Arc centres counter-clockwise on the screen from the top right, each arc a quarter turn.
    const double centres[4][2] = {{12, 388}, {12, 12}, {88, 12}, {88, 388}};
    Polygon outer;
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k <= 8; ++k) {
            const double a = (c + k / 8.0) * kPi / 2.0;
            outer.emplace_back(static_cast<float>(centres[c][0] - radius * std::sin(a)),
                               static_cast<float>(centres[c][1] + radius * std::cos(a)));
        }
    }
    Polygon inner = outer;
    ObjectToMeshImpl::UniformPolygonPoints(inner, outer);
    ASSERT_EQ(outer.size(), 14u);
    EXPECT_EQ(inner, outer);
    for (const auto &[row, column] : outer) {
        const bool onSide = std::fabs(row) < 1e-3f || std::fabs(row - 100.0f) < 1e-3f || std::fabs(column) < 1e-3f ||
                            std::fabs(column - 400.0f) < 1e-3f;
        EXPECT_TRUE(onSide) << row << ", " << column;
    }
}

TEST_F(StrokeTest, InterpolationWalksTheClosedRing) {
    const Polygon square = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    std::vector<float> lengths;
    ObjectToMeshImpl::ParameterizeLength(square, lengths);
    EXPECT_EQ(lengths, (std::vector<float>{0, 10, 20, 30, 40}));
    PolygonPoint out;
    EXPECT_EQ(ObjectToMeshImpl::InterpolatePoint(square, lengths, out, 25.0f, 0), 2u);
    EXPECT_EQ(out, PolygonPoint(10.0f, 5.0f));
    // The closing side, from the last point back to the first.
    ObjectToMeshImpl::InterpolatePoint(square, lengths, out, 35.0f, 3);
    EXPECT_EQ(out, PolygonPoint(5.0f, 0.0f));
    // A search that starts past the value looks again from the first segment.
    EXPECT_EQ(ObjectToMeshImpl::InterpolatePoint(square, lengths, out, 4.0f, 3), 0u);
    EXPECT_EQ(out, PolygonPoint(0.0f, 4.0f));
}

}  // namespace
