// Crop correction: anchor placement, duplicate heads, and the shifts that keep faces and important areas
// whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "people_test_support.h"

namespace {

// Both ratios are 0.5, so a crop 1000 wide first aims at anchor - 500. The flags decide whether
// the subject may shift it on that axis.
ClipPara clip(int32_t anchorX, int32_t anchorY, bool xFlag, bool yFlag, float scale = 1.0f) {
    ClipPara para;
    para.anchorX = anchorX;
    para.xRatio = 0.5f;
    para.xFlag = xFlag;
    para.anchorY = anchorY;
    para.yRatio = 0.5f;
    para.yFlag = yFlag;
    para.scale = scale;
    return para;
}

// Reflects about the middle of the photo: x 600 and width 200 in 3000 give 2200. Applying it twice
// restores the rectangle.
Rect mirrored(const Rect &r, int32_t width) { return Rect{width - (r.x + r.width), r.y, r.width, r.height}; }
Rect transposed(const Rect &r) { return Rect{r.y, r.x, r.height, r.width}; }

// Two faces on one row of a 3000 x 1000 photo and a 1000-wide crop from x 500: the first face inside, the
// second crossing the crop's right edge by `overhang`.
struct RowFixture {
    Point image{3000, 1000, 0.0};
    Rect crop{500, 0, 1000, 1000};
    std::vector<Rect> areas;
};

// The crop ends at 1500 and the second face starts at 1400, so width 200 overhangs by 100 and
// width 600 by 500. The first face has 100 of room on its left.
RowFixture rightCut(int32_t secondWidth) {
    RowFixture f;
    f.areas = {Rect{600, 100, 200, 200}, Rect{1400, 100, secondWidth, 200}};
    return f;
}

class CropCorrectionTest : public PeopleTest {};

}  // namespace

TEST_F(CropCorrectionTest, AnchorPlacementKeepsTheCropInTheImage) {
    struct Case {
        const char *name;
        ClipPara para;
        Rect subject;
        Rect expected;
    };
    const Point image{3000, 2000, 0.0};
    // Expected x starts from anchor - 500. 100 gives -400, held at 0; 2900 gives 2400, held at
    // 3000 - 1000 = 2000. 1200 gives 700, past the subject at 500, so the crop moves to 500. 1400
    // gives 900 and an end at 1900, so the subject ending at 2000 pulls it to 1000. At scale 2 the
    // placed 2000 and the size are halved.
    const Case cases[] = {
        {"anchor near the left border", clip(100, 500, true, true), {50, 400, 100, 100}, {0, 0, 1000, 1000}},
        {"anchor near the right border", clip(2900, 500, true, true), {2850, 400, 100, 100}, {2000, 0, 1000, 1000}},
        {"subject flush left when the anchor puts it outside",
         clip(1200, 500, true, true),
         {500, 400, 100, 100},
         {500, 0, 1000, 1000}},
        {"subject flush right when it would be cut",
         clip(1400, 500, true, true),
         {1600, 400, 400, 100},
         {1000, 0, 1000, 1000}},
        {"plain anchor placement", clip(1500, 500, true, true), {1400, 400, 200, 100}, {1000, 0, 1000, 1000}},
        {"no subject flag: clamped at the right",
         clip(2900, 500, false, true),
         {50, 400, 100, 100},
         {2000, 0, 1000, 1000}},
        {"subject wider than the crop", clip(1600, 500, true, true), {100, 400, 2500, 100}, {1100, 0, 1000, 1000}},
        {"divided by the scale at the end",
         clip(2900, 500, true, true, 2.0f),
         {2850, 400, 100, 100},
         {1000, 0, 500, 500}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case because the call overwrites the crop, including its size when the
        // scale is not 1.
        Rect crop{0, 0, 1000, 1000};
        AestheticRuleUtils::clipPixelMapWithAnchor(c.para, c.subject, image, crop);
        expectRect(crop, c.expected);
    }
}

// The top first aims at anchor - 500. Row two gives 500, below the subject's top at 400, so the
// crop starts at 400. Row three gives 1300, which also misses the subject's top at 1200, and ends
// at the limit 2000 - 1000 = 1000. It still logs case 2, so the subject's top takes precedence
// over the lower limit; row four, whose subject starts inside, logs 3.
TEST_F(CropCorrectionTest, VerticalPlacementLogsItsCase) {
    struct Case {
        bool yFlag;
        int32_t anchorY;
        int32_t subjectY;
        int32_t expectedY;
        int caseNumber;
    };
    // Image 2000 high, crop 1000 high, the anchor at the crop's middle.
    const Case cases[] = {
        {true, 300, 400, 0, 1},   {true, 1000, 400, 400, 2}, {true, 1800, 1200, 1000, 2}, {true, 1700, 1300, 1000, 3},
        {true, 900, 600, 400, 4}, {false, 300, 400, 0, 5},   {false, 1800, 400, 1000, 6}, {false, 900, 400, 400, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.caseNumber) + " at " + std::to_string(c.anchorY));
        // Cases 2 and 6 occur more than once, so a line left by an earlier row could satisfy the
        // log check.
        platform::testing::ClearLogs();
        Rect crop{0, 0, 1000, 1000};
        AestheticRuleUtils::clipPixelMapOnYAxis(clip(0, c.anchorY, true, c.yFlag), Rect{0, c.subjectY, 100, 100},
                                                Point{3000, 2000, 0.0}, crop);
        EXPECT_EQ(crop.y, c.expectedY);
        EXPECT_TRUE(hasLog("AestheticRuleUtils::clipPixelMapOnYAxis " + std::to_string(c.caseNumber)));
    }
}

TEST_F(CropCorrectionTest, BalancePlacementIsFlushWithTheSubjectAndSetsTheSide) {
    auto data = request({1000, 1000}, {3000, 2000});
    // anchorX is 0 to show that it does not steer this placement: the subject's edge does, first
    // giving 1800 - 1000 = 800, then 400 after scaling.
    ClipPara para = clip(0, 500, true, true, 2.0f);
    para.isLeftClipBalance = true;
    Rect crop{0, 0, 1000, 1000};
    AestheticRuleUtils::clipPixelMapWithXBalance(data.get(), para, Rect{1500, 400, 300, 100}, {3000, 2000, 0.0}, crop);
    expectRect(crop, Rect{400, 0, 500, 500});  // right edges meet at 1800, halved
    EXPECT_EQ(data->location, LEFT);

    para.isLeftClipBalance = false;
    crop = Rect{0, 0, 1000, 1000};
    AestheticRuleUtils::clipPixelMapWithXBalance(data.get(), para, Rect{2500, 400, 300, 100}, {3000, 2000, 0.0}, crop);
    expectRect(crop, Rect{1000, 0, 500, 500});  // the subject's left edge would push the crop out: clamped
    EXPECT_EQ(data->location, RIGHT);
}

TEST_F(CropCorrectionTest, HeadBoxFilterDropsDuplicatesByInclusiveOverlap) {
    struct Case {
        const char *name;
        std::vector<Rect> boxes;
        std::vector<Rect> kept;
    };
    // Overlap is shared area over union, with one pixel added to each shared side. The 2 x 2 pair
    // shares 1 * 3 = 3 of 4 + 4 - 3 = 5, or 0.6, and loses its second box. The 4 x 4 pair shares 5
    // of 27, about 0.19, and keeps both. In the order case the later of two near-equal boxes goes,
    // and the survivors are not sorted by x.
    const Case cases[] = {
        {"identical boxes", {{100, 100, 50, 50}, {100, 100, 50, 50}}, {{100, 100, 50, 50}}},
        // With inclusive corners boxes that touch share the touching pixels: small ones overlap too much.
        {"sharing an edge, small", {{0, 0, 2, 2}, {2, 0, 2, 2}}, {{0, 0, 2, 2}}},
        // One shared pixel whose union is that pixel: such a pair is not compared.
        {"touching at one corner pixel", {{0, 0, 1, 1}, {1, 1, 1, 1}}, {{0, 0, 1, 1}, {1, 1, 1, 1}}},
        {"sharing an edge, larger", {{0, 0, 4, 4}, {4, 0, 4, 4}}, {{0, 0, 4, 4}, {4, 0, 4, 4}}},
        {"input order kept",
         {{500, 0, 100, 100}, {0, 0, 100, 100}, {505, 5, 100, 100}},
         {{500, 0, 100, 100}, {0, 0, 100, 100}}},
        {"apart", {{0, 0, 10, 10}, {20, 20, 10, 10}}, {{0, 0, 10, 10}, {20, 20, 10, 10}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Rect> kept = AestheticRuleUtils::filterHeadBoxes(c.boxes);
        // Ends the test on a wrong count, before the loop indexes c.kept by the size of the
        // result.
        ASSERT_EQ(kept.size(), c.kept.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            expectRect(kept[i], c.kept[i]);
        }
    }
}

TEST_F(CropCorrectionTest, ImportantAreaShiftsByCut) {
    struct Case {
        const char *name;
        std::vector<Rect> areas;
        int32_t expectedX;
    };
    // The crop spans 500 to 1500. A second area ending at 1600 needs a shift of 100, exactly the
    // room beside the first, so x is 600. One ending at 2000 would need 500; at x 150 the crop
    // ends at 1150, in the gap between 800 and 1400. With overhangs of 200 and 100 it moves 100 +
    // 10 right. With the first cut by 50 and 100 spare on the right, it moves 50 plus half of the
    // remaining 50.
    const Case cases[] = {
        // Room on the left: the crop moves right until the second area is in, plus half the spare margin.
        {"second cut a little", rightCut(200).areas, 600},
        // The second reaches far out: the crop moves left so that it is out, with half the gap to spare.
        {"second cut a lot", rightCut(600).areas, 150},
        // Both ends outside: the smaller overhang (the first, 50 + 10) is taken in.
        {"both ends, first smaller", {{450, 100, 200, 200}, {1400, 100, 300, 200}}, 440},
        {"both ends, last smaller", {{300, 100, 200, 200}, {1400, 100, 200, 200}}, 610},
        {"first end outside, last inside", {{450, 100, 200, 200}, {1200, 100, 200, 200}}, 425},
        {"one area never moves the crop", {{1400, 100, 600, 200}}, 500},
        {"inside entirely", {{600, 100, 200, 200}, {1000, 100, 200, 200}}, 500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rect crop{500, 0, 1000, 1000};
        AestheticRuleUtils::avoidCropImportArea(c.areas, crop, Point{3000, 1000, 0.0});
        EXPECT_EQ(crop.x, c.expectedX);
        EXPECT_EQ(crop.y, 0);
        EXPECT_EQ(crop.width, 1000);
    }
}

TEST_F(CropCorrectionTest, RightSideIsTheMirroredLeftSide) {
    for (const int32_t secondWidth : {200, 600}) {
        SCOPED_TRACE(secondWidth);
        const RowFixture f = rightCut(secondWidth);
        Rect crop = f.crop;
        AestheticRuleUtils::avoidCropImportArea(f.areas, crop, f.image);

        // Listed in reverse because mirroring turns the order round, and the areas are passed
        // sorted from left to right.
        std::vector<Rect> flippedAreas = {mirrored(f.areas[1], f.image.x), mirrored(f.areas[0], f.image.x)};
        Rect flipped = mirrored(f.crop, f.image.x);
        platform::testing::ClearLogs();
        AestheticRuleUtils::avoidCropImportArea(flippedAreas, flipped, f.image);
        // The negative left margin, 1400 - 1500 = -100 for width 200, shows that the left side was
        // the one cut.
        EXPECT_TRUE(hasLogStartingWith("avoidCropImportArea, left: -"));
        expectRect(flipped, mirrored(crop, f.image.x));
    }
}

// The horizontal call supplies the expected values, so this test relies on
// ImportantAreaShiftsByCut to pin those down.
TEST_F(CropCorrectionTest, VerticalRulesAreTheHorizontalOnesTransposed) {
    struct Case {
        const char *name;
        std::vector<Rect> areas;  // horizontal fixture, sorted by x
        bool mirror;
    };
    const Case cases[] = {
        {"top side", rightCut(200).areas, false},
        {"top side, far cut", rightCut(600).areas, false},
        {"bottom side", rightCut(200).areas, true},
        {"bottom and top", {{450, 100, 200, 200}, {1400, 100, 300, 200}}, false},
    };
    const Point image{3000, 1000, 0.0};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rect> areas = c.areas;
        Rect crop{500, 0, 1000, 1000};
        if (c.mirror) {
            areas = {mirrored(c.areas[1], image.x), mirrored(c.areas[0], image.x)};
            crop = mirrored(crop, image.x);
        }
        Rect horizontal = crop;
        AestheticRuleUtils::avoidCropImportArea(areas, horizontal, image);

        std::vector<Rect> vertical;
        for (const Rect &area : areas) {
            vertical.push_back(transposed(area));
        }
        Rect verticalCrop = transposed(crop);
        platform::testing::ClearLogs();
        // The photo size is swapped too, since the 3000 side has become the height.
        AestheticRuleUtils::avoidCropImportVerticalArea(vertical, verticalCrop, Point{image.y, image.x, 0.0});
        EXPECT_TRUE(hasLogStartingWith("avoidCropImportVerticalArea, top: "));
        expectRect(verticalCrop, transposed(horizontal));
    }
}

TEST_F(CropCorrectionTest, SideRulesReadTheirGapsFromTheMap) {
    const Rect first{600, 100, 200, 200};
    const Rect last{1400, 100, 600, 200};
    ImportAreaGapMap gaps;
    // Keys are the toString text of the rectangles, so they must match exactly. x holds the free
    // run before an area and y the run after it: for the first, 0 to 600 and 800 to 1400.
    gaps[first.toString()] = Point{600, 600, 0.0};
    gaps[last.toString()] = Point{600, 1000, 0.0};
    Rect crop{500, 0, 1000, 1000};
    AestheticRuleUtils::avoidCropImportAreaWithLeftSide(gaps, crop, {3000, 1000, 0.0}, {100, 500}, {first, last});
    EXPECT_EQ(crop.x, 150);
    // Without the gaps (missing keys read as 0) the crop cannot keep the second area out: it goes to 0.
    crop = Rect{500, 0, 1000, 1000};
    AestheticRuleUtils::avoidCropImportAreaWithLeftSide({}, crop, {3000, 1000, 0.0}, {100, 500}, {first, last});
    EXPECT_EQ(crop.x, 0);
}

TEST_F(CropCorrectionTest, FaceFixRunsBothAxesAndTheAnimalFixIsTheSame) {
    const RowFixture f = rightCut(200);
    std::vector<Face> faces;
    for (const Rect &area : f.areas) {
        faces.push_back(faceAt(area));
    }
    Rect crop = f.crop;
    AestheticRuleUtils::fixHumanFaceCrop(faces, crop, f.image);
    // y stays 0 because the crop is as high as the photo, which leaves no vertical room.
    expectRect(crop, Rect{600, 0, 1000, 1000});
    EXPECT_TRUE(hasLog("fixHumanFaceCrop, faces.size: 2"));
    EXPECT_TRUE(hasLog("fixHumanFaceCrop, faceRects: 2, combineFaceRects: 2"));

    crop = f.crop;
    AestheticRuleUtils::fixAnimalHeadCrop(f.areas, crop, f.image);
    expectRect(crop, Rect{600, 0, 1000, 1000});
    EXPECT_TRUE(hasLog("fixAnimalHeadCrop, heads.size: 2"));

    // Overlapping faces merge into one area, and one area never moves the crop.
    crop = f.crop;
    // The merged area runs from 1400 to 1650, past the crop's edge at 1500, and still the crop
    // stays.
    AestheticRuleUtils::fixHumanFaceCrop({faceAt({1400, 100, 200, 200}), faceAt({1450, 150, 200, 200})}, crop, f.image);
    expectRect(crop, f.crop);
    EXPECT_TRUE(hasLog("fixHumanFaceCrop, faceRects: 2, combineFaceRects: 1"));
}

TEST_F(CropCorrectionTest, CorrectedCropsNeverLeaveTheImage) {
    // A fixed pseudo-random table of photos, crops and face sets, overlapping and reaching out included.
    uint32_t state = 12345u;
    // The seed is fixed and unsigned arithmetic wraps by definition, so each run draws the same
    // values. bound must be positive, as it is the divisor.
    const auto next = [&state](int32_t bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(bound));
    };
    for (int round = 0; round < 300; ++round) {
        const Point image{800 + next(3000), 800 + next(3000), 0.0};
        // At most 799, below the smallest photo side of 800, so the crop starts inside the photo
        // and the bounds on the next line stay positive.
        const int32_t side = 200 + next(600);
        Rect crop{next(image.x - side + 1), next(image.y - side + 1), side, side};
        std::vector<Face> faces;
        const int32_t count = 2 + next(5);
        for (int32_t i = 0; i < count; ++i) {
            // Origins start at -50 and sides reach 419, so faces can cross any border of the
            // photo.
            faces.push_back(faceAt(Rect{next(image.x) - 50, next(image.y) - 50, 20 + next(400), 20 + next(400)}));
        }
        AestheticRuleUtils::fixHumanFaceCrop(faces, crop, image);
        ASSERT_TRUE(cropInside(crop, image)) << round << ": " << crop.toString();
        ASSERT_EQ(crop.width, side);
    }
}

// The first face ends at 500 + 300 = 800, 100 past the crop's edge at 700, so y becomes 100. The
// third ends at 850 but starts at -50, where moving down would cut more off its top.
TEST_F(CropCorrectionTest, CombineFaceFixMovesTheCropDownOverTheFace) {
    struct Case {
        Rect face;
        int32_t expectedY;
    };
    const Case cases[] = {
        {{0, 500, 100, 300}, 100},  // the face's lower 100 rows were below the crop
        {{0, 300, 100, 300}, 0},    // inside
        {{0, -50, 100, 900}, 0},    // starts above the crop: no move
    };
    for (const Case &c : cases) {
        Rect crop{0, 0, 1000, 700};
        AestheticRuleUtils::combineFaceFix({c.face}, crop);
        EXPECT_EQ(crop.y, c.expectedY) << c.face.toString();
    }
    Rect crop{0, 0, 1000, 700};
    AestheticRuleUtils::combineFaceFix({}, crop);
    expectRect(crop, Rect{0, 0, 1000, 700});
}
