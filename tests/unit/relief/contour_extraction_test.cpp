// Pixels and outlines of the contour relief: gray, threshold, distance transforms, dilation and hole
// filling, border following with its hierarchy, against brute-force and literal references.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "relief/triangulation/contours_handler.h"

namespace {

using kzo::mlw::ContoursHandler;
using kzo::mlw::Hierarchy;
using kzo::mlw::Vector2;
using Mask = std::vector<uint8_t>;
using Contours = std::vector<std::vector<Vector2>>;

// The distance where there is no pixel to measure to.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A mask from rows of text: '#' foreground, anything else background.
Mask FromText(const std::vector<std::string> &rows, uint32_t &width, uint32_t &height) {
    // Both sizes are outputs. The width comes from the first row, so there must be at least one
    // row and the rows must be equally long, or the mask would not hold width * height pixels.
    height = static_cast<uint32_t>(rows.size());
    width = static_cast<uint32_t>(rows.front().size());
    Mask mask;
    for (const std::string &row : rows) {
        for (char c : row) {
            mask.push_back(c == '#' ? 255 : 0);
        }
    }
    return mask;
}

// The generator is passed by reference and moves on with each pixel, so successive calls give
// different masks while a fixed seed repeats the same sequence. Pixels are exactly 0 or 255, the
// two values the brute-force distance search compares with.
Mask RandomMask(std::mt19937 &random, uint32_t width, uint32_t height, double share) {
    std::bernoulli_distribution on(share);
    Mask mask(size_t{width} * height);
    for (uint8_t &v : mask) {
        v = on(random) ? 255 : 0;
    }
    return mask;
}

// The two lists run in parallel: hierarchy[i] holds the links of contours[i], and those links are
// indices into the same lists, with -1 for none.
struct Outlines {
    Contours contours;
    std::vector<Hierarchy> hierarchy;
};

// Each call uses a fresh handler, so no state carries over from one mask to the next. With literal
// set, the handler takes its literal trace, which serves as the reference for the default one.
Outlines Find(const Mask &mask, uint32_t width, uint32_t height, bool literal = false) {
    ContoursHandler handler;
    handler.literalTrace = literal;
    Outlines out;
    handler.FindContours(mask, width, height, out.contours, out.hierarchy);
    return out;
}

// The comparison is exact and depends on order: the same ring started at another corner, or the
// same contours listed in another order, count as different. That is intended, since the default
// trace must reproduce the literal one point for point.
bool SameOutlines(const Outlines &a, const Outlines &b) {
    // The sizes are compared first so that the loops below can index both sides with the same i
    // and k.
    if (a.contours.size() != b.contours.size() || a.hierarchy.size() != b.hierarchy.size()) {
        return false;
    }
    for (size_t i = 0; i < a.contours.size(); ++i) {
        if (a.contours[i].size() != b.contours[i].size()) {
            return false;
        }
        for (size_t k = 0; k < a.contours[i].size(); ++k) {
            if (a.contours[i][k].x != b.contours[i][k].x || a.contours[i][k].y != b.contours[i][k].y) {
                return false;
            }
        }
        const Hierarchy &p = a.hierarchy[i];
        const Hierarchy &q = b.hierarchy[i];
        if (p.next != q.next || p.previous != q.previous || p.firstChild != q.firstChild || p.parent != q.parent) {
            return false;
        }
    }
    return true;
}

TEST(ContourPixels, GrayOfThreeAndFourChannelsOnlyFromTheFirstThreeBytes) {
    ContoursHandler handler;
    struct Case {
        uint32_t channels;
        std::vector<uint8_t> pixel;
        uint8_t gray;
    };
    // The mean of 10, 20 and 30 is 20, so a gray of 21 shows that the channels are weighted. A
    // fourth byte of 0 or 255 changes nothing, one channel passes through as it is, and 2 or 5
    // channels leave 0.
    const Case cases[] = {
        {3, {10, 20, 30}, 21}, {4, {10, 20, 30, 0}, 21}, {4, {10, 20, 30, 255}, 21},
        {1, {77}, 77},         {2, {200, 200}, 0},       {5, {200, 200, 200, 200, 200}, 0},
    };
    for (const Case &c : cases) {
        std::vector<uint8_t> gray(1, 0);
        handler.ConvertGrayImage(c.pixel, gray, 1, 1, c.channels);
        EXPECT_EQ(gray[0], c.gray) << c.channels;
    }
}

TEST(ContourPixels, GrayOf128IsForegroundForTheThresholdAndBackgroundForTheBorderStep) {
    ContoursHandler handler;
    Mask mask(1, 0);
    // 128 is above the limit 127 and becomes 255; the last argument swaps the two results, so the
    // same pixel becomes 0 in the next call.
    handler.Threshold({128}, mask, 1, 1, 127, false);
    EXPECT_EQ(mask[0], 255);
    handler.Threshold({128}, mask, 1, 1, 127, true);
    EXPECT_EQ(mask[0], 0);
    // The final 2 widens the 2 x 1 image to 4 x 3, one background pixel on each side. The pixels
    // land at indices 5 and 6: 128 turns into 0 and 129 into 255, so this step's limit lies one
    // higher than the one above.
    const Mask padded = handler.BinarizeAndBorder({128, 129}, 2, 1, 2);
    EXPECT_EQ(padded, (Mask{0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0}));
}

TEST(ContourPixels, DistanceTransformIsTheExactEuclideanDistance) {
    std::mt19937 random(11);
    const uint32_t width = 40;
    const uint32_t height = 30;
    for (int round = 0; round < 20; ++round) {
        // Even rounds are sparse, with long distances and wide empty areas; odd rounds are dense,
        // with many competing nearest pixels.
        const Mask mask = RandomMask(random, width, height, round % 2 == 0 ? 0.02 : 0.3);
        for (bool toForeground : {true, false}) {
            const std::vector<float> distance = kzo::mlw::DistanceTransform(mask, width, height, toForeground);
            for (uint32_t y = 0; y < height; ++y) {
                for (uint32_t x = 0; x < width; ++x) {
                    double best = std::numeric_limits<double>::infinity();
                    for (uint32_t ty = 0; ty < height; ++ty) {
                        for (uint32_t tx = 0; tx < width; ++tx) {
                            const uint8_t v = mask[ty * width + tx];
                            // The target pixels are the 255s in one direction and the 0s in the
                            // other. A pixel that is itself a target has distance 0.
                            if ((toForeground && v == 255) || (!toForeground && v == 0)) {
                                best = std::min(best,
                                                std::hypot(static_cast<double>(tx) - x, static_cast<double>(ty) - y));
                            }
                        }
                    }
                    // The tolerance is 1e-4 up to a distance of 1 and grows in proportion beyond
                    // it, for example 3e-3 at 30, because float rounding grows with the value.
                    ASSERT_NEAR(distance[y * width + x], best, 1e-4 * std::max(1.0, best)) << x << "," << y;
                }
            }
        }
    }
    // Without a foreground pixel there is nothing to measure to, so the answer is infinity
    // everywhere rather than some large finite number.
    const std::vector<float> none = kzo::mlw::DistanceTransform(Mask(12, 0), 4, 3, true);
    for (float d : none) {
        EXPECT_EQ(d, kInfinity);
    }
}

// Entry p is the minimum of (p - q)² + f(q) over the finite inputs q, so the results are squared
// distances. At p = 3 the zero at 1 gives 4 and the 4 at index 4 gives 5, hence 4. Infinite inputs
// must be left out, as the difference of two infinities is not a number.
TEST(ContourPixels, OneDimensionalTransformUsesOnlyFiniteVertices) {
    std::vector<float> d;
    kzo::mlw::EuclideanDT1D({kInfinity, 0.0f, kInfinity, kInfinity, 4.0f}, d);
    EXPECT_EQ(d, (std::vector<float>{1, 0, 1, 4, 4}));
    // The output vector still holds five values from the first call and must come back with two.
    kzo::mlw::EuclideanDT1D({kInfinity, kInfinity}, d);
    EXPECT_EQ(d, (std::vector<float>{kInfinity, kInfinity}));
}

TEST(ContourPixels, SignedDistanceIsAtLeastOneInsideNextToTheBackground) {
    uint32_t width = 0;
    uint32_t height = 0;
    const Mask mask = FromText({".....", ".###.", ".###.", ".###.", "....."}, width, height);
    ContoursHandler handler;
    const std::vector<float> sdf = handler.ComputeSDF(mask, width, height);
    // Inside, the value is the distance to the nearest background pixel centre: 1 beside the edge
    // and 2 in the middle. Outside it is the negated distance to the nearest foreground, -√2 at
    // the corner. With both kinds of pixel present, no value lies between -1 and 1.
    EXPECT_EQ(sdf[1 * 5 + 1], 1.0f);
    EXPECT_EQ(sdf[2 * 5 + 2], 2.0f);
    EXPECT_EQ(sdf[0], -std::sqrt(2.0f));
    EXPECT_EQ(sdf[2 * 5 + 0], -1.0f);
    // With no background the distance inside is unbounded, and with no foreground the one outside
    // is, so the sign of the infinity still tells which side a pixel is on.
    const std::vector<float> full = handler.ComputeSDF(Mask(4, 255), 2, 2);
    EXPECT_EQ(full[0], kInfinity);
    const std::vector<float> empty = handler.ComputeSDF(Mask(4, 0), 2, 2);
    EXPECT_EQ(empty[3], -kInfinity);
}

TEST(ContourPixels, DilationRadiusAndHoleFilling) {
    uint32_t width = 0;
    uint32_t height = 0;
    // A ring with a one-pixel hole, and a lone pixel at (1, 1).
    const Mask ringMask =
        FromText({".......", ".#.....", ".......", "...###.", "...#.#.", "...###.", "......."}, width, height);
    struct Case {
        float radius;
        std::vector<std::string> expected;
    };
    // A pixel at exactly the radius is not added: radius 1 leaves the lone pixel alone, while 1.5
    // also reaches the diagonals at about 1.41. The hole is closed for 1 and even for -2, but
    // radius 0 leaves the mask as it was.
    const Case cases[] = {
        {1.0f, {".......", ".#.....", ".......", "...###.", "...###.", "...###.", "......."}},
        {1.5f, {"###....", "###....", "#######", "..#####", "..#####", "..#####", "..#####"}},
        {0.0f, {".......", ".#.....", ".......", "...###.", "...#.#.", "...###.", "......."}},
        {-2.0f, {".......", ".#.....", ".......", "...###.", "...###.", "...###.", "......."}},
    };
    ContoursHandler handler;
    for (const Case &c : cases) {
        Mask mask = ringMask;
        handler.DilateImage(mask, width, height, c.radius);
        // These two only receive the size of the expected picture, so that width and height of the
        // ring stay untouched.
        uint32_t w = 0;
        uint32_t h = 0;
        EXPECT_EQ(mask, FromText(c.expected, w, h)) << c.radius;
    }
}

// The passes of the literal fill: dilate the border background inside the background until stable.
Mask FillHolesByPasses(const Mask &mask, uint32_t width, uint32_t height) {
    const Mask background = kzo::mlw::CreateMask(mask, width, height);
    Mask marker = kzo::mlw::InitBorderMarker(background, width, height);
    // The work happens in the condition: each call grows the marker in place by one step, and the
    // loop ends at the first call that reports no change.
    while (kzo::mlw::OneDilateAndIntersect(marker, background, width, height)) {
    }
    // Pixels the marker did not reach become foreground, which means the shape itself plus the
    // background it encloses.
    return kzo::mlw::InvertMarkerToOutput(marker, width, height);
}

TEST(ContourPixels, HoleFillingEqualsTheRepeatedPasses) {
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        const uint32_t width = 8 + round % 23;
        const uint32_t height = 6 + round % 17;
        Mask mask = RandomMask(random, width, height, 0.45 + 0.01 * (round % 10));
        // Winding channels: walls with gaps that alternate sides.
        if (round % 3 == 0) {
            for (uint32_t y = 1; y + 1 < height; y += 2) {
                for (uint32_t x = 0; x < width; ++x) {
                    // Walls stand on the odd rows. Row 1 is open at its right end, row 3 at its
                    // left, row 5 at its right again, so background entering from outside has to
                    // wind back and forth. The rows between keep their random pixels.
                    mask[y * width + x] = (y / 2) % 2 == 0 ? (x + 1 == width ? 0 : 255) : (x == 0 ? 0 : 255);
                }
            }
        }
        EXPECT_EQ(kzo::mlw::FillHoles(mask, width, height), FillHolesByPasses(mask, width, height)) << round;
    }
}

TEST(ContourOutlines, RectangleIsFourCornersClockwiseFromItsTopLeft) {
    uint32_t width = 0;
    uint32_t height = 0;
    const Mask mask = FromText({"......", ".####.", ".####.", ".####.", "......"}, width, height);
    const Outlines out = Find(mask, width, height);
    ASSERT_EQ(out.contours.size(), 1u);
    // The points are pixel centres, so a 4 x 3 block spans 3 by 2. Clockwise is meant as seen with
    // y pointing down, and pixels along a straight side add no point.
    const std::vector<Vector2> expected = {{1, 1}, {4, 1}, {4, 3}, {1, 3}};
    ASSERT_EQ(out.contours[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(out.contours[0][i].x, expected[i].x) << i;
        EXPECT_EQ(out.contours[0][i].y, expected[i].y) << i;
    }
    EXPECT_EQ(out.hierarchy[0].parent, -1);
}

TEST(ContourOutlines, TableOfShapes) {
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        std::vector<int32_t> parents;  // one per contour
    };
    // A lone pixel or a one-pixel line encloses no area and gives no contour. The block that fills
    // its whole image still gives one, although no background surrounds it.
    const Case cases[] = {
        {"empty", {"....", "....", "...."}, {}},
        {"touching the border", {"###", "###", "###"}, {-1}},
        {"one pixel", {"...", ".#.", "..."}, {}},
        {"one-pixel line", {".....", ".###.", "....."}, {}},
        {"ring",
         {"........", ".######.", ".######.", ".##..##.", ".##..##.", ".######.", ".######.", "........"},
         {-1, 0}},
        // An island's parent is the contour around the hole, not the hole.
        {"island in a hole",
         {"...........", ".#########.", ".#########.", ".##.....##.", ".##.###.##.", ".##.###.##.", ".##.###.##.",
          ".##.....##.", ".#########.", ".#########.", "..........."},
         {-1, 0, 0}},
        // The upper wall of the hole is the one-pixel top row of the shape: its border is traced from the
        // outside and the hole's inside border starts a second outer contour.
        {"hole under a one-pixel upper wall",
         {".......", ".#####.", ".#...#.", ".#...#.", ".#####.", ".#####.", "......."},
         {-1, -1}},
        {"hole over a one-pixel lower wall",
         {".......", ".#####.", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."},
         {-1, 0}},
        {"hole beside a one-pixel side wall",
         {".......", ".#####.", ".#####.", ".#..##.", ".#..##.", ".#####.", ".#####.", "......."},
         {-1, 0}},
        {"ring one pixel thick", {".....", ".###.", ".#.#.", ".###.", "....."}, {-1}},
    };
    for (const Case &c : cases) {
        uint32_t width = 0;
        uint32_t height = 0;
        const Mask mask = FromText(c.rows, width, height);
        const Outlines out = Find(mask, width, height);
        std::vector<int32_t> parents;
        for (const Hierarchy &h : out.hierarchy) {
            parents.push_back(h.parent);
        }
        // Comparing the whole list checks the number of contours and their order along with the
        // parents.
        EXPECT_EQ(parents, c.parents) << c.name;
        EXPECT_TRUE(SameOutlines(out, Find(mask, width, height, true))) << c.name;
    }
}

// Five pixels out and back: the walk never closes and the literal trace takes all W·H steps.
TEST(ContourOutlines, OutAndBackShapesMatchTheLiteralCappedTrace) {
    // These strokes are one pixel wide for most of their length, so a border walk has to come back
    // over pixels it has already visited.
    const std::vector<std::vector<std::string>> shapes = {
        {".......", ".#...#.", "..#.#..", "...#...", "......."},
        {"......", ".#....", "..#...", "...##.", "......"},
        {"........", ".#....#.", "..#..#..", "...##...", "........"},
        {".....", ".#.#.", "..#..", ".#.#.", "....."},
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
        uint32_t width = 0;
        uint32_t height = 0;
        const Mask mask = FromText(shapes[i], width, height);
        EXPECT_TRUE(SameOutlines(Find(mask, width, height), Find(mask, width, height, true))) << i;
    }
    std::mt19937 random(3);
    // The 300 rounds run through all 77 pairs of sizes from 3 x 3 to 13 x 9. Masks this small keep
    // the reference cheap even when it takes its full W·H steps, at most 117.
    for (int round = 0; round < 300; ++round) {
        const uint32_t width = 3 + round % 11;
        const uint32_t height = 3 + round % 7;
        const Mask mask = RandomMask(random, width, height, 0.2 + 0.05 * (round % 12));
        EXPECT_TRUE(SameOutlines(Find(mask, width, height), Find(mask, width, height, true))) << round;
    }
}

// For a blob without one-pixel necks, the polygon through the border pixel centres has the area that
// Pick's theorem gives: pixels - B/2 - 1, B the pixels with a background 4-neighbour.
TEST(ContourOutlines, CornerPolygonsKeepTheAreaOfTheirBlobs) {
    const std::vector<std::vector<std::string>> blobs = {
        {"........", ".######.", ".######.", ".######.", "........"},
        {"........", "..####..", ".######.", ".######.", "..####..", "........"},
        {".........", "....#....", "...###...", "..#####..", ".#######.", "........."},
        {"..........", ".###......", ".######...", ".########.", "...######.", "......###.", ".........."},
    };
    for (size_t i = 0; i < blobs.size(); ++i) {
        uint32_t width = 0;
        uint32_t height = 0;
        const Mask mask = FromText(blobs[i], width, height);
        const Outlines out = Find(mask, width, height);
        ASSERT_EQ(out.contours.size(), 1u) << i;
        double twice = 0.0;
        const auto &ring = out.contours[0];
        // This is the shoelace sum, with j trailing k by one and starting at the last point so
        // that the closing side is included. The sign depends on the direction of the ring and is
        // dropped below.
        for (size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++) {
            twice += static_cast<double>(ring[j].x) * ring[k].y - static_cast<double>(ring[k].x) * ring[j].y;
        }
        double pixels = 0.0;
        double border = 0.0;
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                if (mask[y * width + x] == 0) {
                    continue;
                }
                pixels += 1.0;
                // The four neighbours are read without bounds checks. That works because each blob
                // has an empty margin around it; a blob touching the image edge would make x - 1
                // or y - 1 wrap around.
                const bool edge = mask[(y - 1) * width + x] == 0 || mask[(y + 1) * width + x] == 0 ||
                                  mask[y * width + x - 1] == 0 || mask[y * width + x + 1] == 0;
                border += edge ? 1.0 : 0.0;
            }
        }
        // The first blob has 18 pixels, 14 of them on the border: 18 - 7 - 1 = 10, the area of its
        // 5 by 2 polygon. The values are whole or half numbers, which a double holds exactly, so
        // no tolerance is needed.
        EXPECT_EQ(std::fabs(twice) / 2.0, pixels - border / 2.0 - 1.0) << i;
    }
}

TEST(ContourOutlines, ZeroSizesAndSizeMismatchGiveNoContour) {
    const Outlines a = Find(Mask(6, 255), 0, 6);
    const Outlines b = Find(Mask(5, 255), 2, 3);
    // Neither a zero width nor 5 bytes for a 2 x 3 image may be traced; both outputs come back
    // empty.
    EXPECT_TRUE(a.contours.empty() && a.hierarchy.empty());
    EXPECT_TRUE(b.contours.empty() && b.hierarchy.empty());
}

TEST(ContourOutlines, DouglasPeuckerKeepsTheFarPointsAndDropsTheNearOnes) {
    std::vector<Vector2> out;
    // (5, 3) lies 3 from the chord between the ends and splits the line. (4, 0) is then about 2.06
    // from the chord to (5, 3) and is kept as well. The points left of it deviate by 0.1 at most,
    // below the limit of 1.
    ContoursHandler::DouglasPeuckerSimplify({{0, 0}, {1, 0.1f}, {2, 0}, {3, 0.1f}, {4, 0}, {5, 3}, {6, 0}}, out, 1.0f);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].x, 4.0f);
    EXPECT_EQ(out[1].y, 0.0f);
    EXPECT_EQ(out[2].x, 5.0f);
    EXPECT_EQ(out[2].y, 3.0f);
    // With the last two points equal there is no direction to measure against, and the result is
    // 0.
    EXPECT_EQ(ContoursHandler::PerpendicularDistance({3, 4}, {1, 1}, {1, 1}), 0.0f);
    EXPECT_TRUE(ContoursHandler::IsPointCollinear({0, 0}, {5, 0}, {10, 0.01f}, 1.0f));
    // The middle point is only about 0.5 from the line through the outer two, yet the limit of 1
    // rejects it, so that limit is not a distance in pixels.
    EXPECT_FALSE(ContoursHandler::IsPointCollinear({0, 0}, {5, 0}, {10, 1}, 1.0f));
}

}  // namespace
