/*
 * Checks how detected animals, faces, heads and skeletons are gathered into flat lists of head or
 * body rectangles. The order of the sources is part of the expected result. Head rectangles are
 * appended to what the caller passes in, while the body list is cleared first and can fall back to
 * the segmented subject.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/subjects.h"

namespace {

using clock_test::countLines;

class MetadataQueriesTest : public clock_test::ClockTest {
protected:
    std::unique_ptr<Metadata> metadata = std::make_unique<Metadata>();
};

void expectRects(const std::vector<Rect> &actual, const std::vector<Rect> &expected) {
    // The size assertion returns from this helper on a mismatch, so the loop cannot index past the
    // end of the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].x, expected[i].x);
        EXPECT_EQ(actual[i].y, expected[i].y);
        EXPECT_EQ(actual[i].width, expected[i].width);
        EXPECT_EQ(actual[i].height, expected[i].height);
    }
}

Point keyPoint(int32_t x, int32_t y, double score = 1.0) { return Point{x, y, score}; }

// Fills the five head slots with points of score 0, then adds body points up to 17. The order
// matters, since resize only appends to what is there. The far away body points and the unrelated
// rect would show in a head rectangle if they were used.
Bones skeleton(std::vector<Point> headPoints) {
    Bones bones;
    bones.rect = Rect{1, 2, 3, 4};
    bones.points = std::move(headPoints);
    bones.points.resize(5, keyPoint(0, 0, 0.0));
    bones.points.resize(17, keyPoint(900, 900));  // the body points never count
    return bones;
}

TEST_F(MetadataQueriesTest, HeadsInOrderCatsDogsFacesHeadsSkeletons) {
    metadata->animalMetadata.catHeadRects = {Rect{1, 1, 1, 1}};
    metadata->animalMetadata.dogHeadRects = {Rect{2, 2, 2, 2}};
    // Face (100, 100)-(200, 200), key points (120, 140)-(180, 170): halfway on each side.
    Face face;
    face.rect = Rect{100, 100, 100, 100};
    face.points = {keyPoint(120, 140), keyPoint(180, 150), keyPoint(150, 170)};
    // Without key points the face is blended with the zero box at the origin, which turns it inside out.
    Face bare;
    bare.rect = Rect{100, 100, 100, 100};
    metadata->humanMetadata.faces = {face, bare};
    // A head around the first face is still listed.
    metadata->humanMetadata.headRects = {Rect{90, 90, 120, 120}};
    metadata->humanMetadata.bones = {
        skeleton({keyPoint(10, 20), keyPoint(30, 10), keyPoint(20, 40), keyPoint(0, 0, 0.0), keyPoint(99, 99, -1.0)}),
        skeleton({keyPoint(5, 5), keyPoint(5, 9)}),         // no width: the zero rectangle
        skeleton({keyPoint(-20, -30), keyPoint(-10, -5)}),  // the far corner starts at (0, 0)
    };
    std::vector<Rect> heads{Rect{7, 7, 7, 7}};
    // The first face gives left (100 + 120) / 2 = 110, top 120, right 190 and bottom 185, hence 80
    // x 65. The first skeleton skips the points of score 0 and -1 and spans (10, 10) to (30, 40).
    // The logged count of 9 includes the rectangle that was there before the call.
    metadata->getHeadRectList(heads, true);
    expectRects(heads, {
                           {7, 7, 7, 7},
                           {1, 1, 1, 1},
                           {2, 2, 2, 2},
                           {110, 120, 80, 65},
                           {150, 150, -50, -50},
                           {90, 90, 120, 120},
                           {10, 10, 20, 30},
                           {0, 0, 0, 0},
                           {-20, -30, 20, 30},
                       });
    EXPECT_EQ(countLines("Metadata: heads: 9"), 1u);
}

TEST_F(MetadataQueriesTest, HeadsAreLoggedOnlyWhenAsked) {
    std::vector<Rect> heads;
    metadata->getHeadRectList(heads, false);
    EXPECT_TRUE(heads.empty());
    EXPECT_TRUE(clock_test::logTexts().empty());
}

TEST_F(MetadataQueriesTest, AFaceAtTheEdgeOfTheIntRangeSaturates) {
    Face face;
    // The right edge, x plus width, does not fit in 32 bits; the resulting x is expected to stop
    // at the largest value instead of wrapping.
    face.rect = Rect{std::numeric_limits<int32_t>::max() - 1, 0, std::numeric_limits<int32_t>::max(), 10};
    metadata->humanMetadata.faces = {face};
    std::vector<Rect> heads;
    metadata->getHeadRectList(heads, false);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].x, std::numeric_limits<int32_t>::max());
}

// The segmented rectangle is used only if no subject was detected, the caller asks for it and the
// status is 0; with a status of -1 the list stays empty.
TEST_F(MetadataQueriesTest, BodiesAndTheSegmentedSubjectWhenNoneIsDetected) {
    const Rect seg{5, 6, 7, 8};
    metadata->segInfo.segRect = seg;
    struct Case {
        bool withBodies;
        bool useSegRect;
        int32_t segStatus;
        std::vector<Rect> expected;
    } cases[] = {
        {true, true, 0, {{1, 0, 1, 1}, {2, 0, 1, 1}, {3, 0, 1, 1}, {4, 0, 1, 1}}},
        {false, true, 0, {seg}},
        {false, false, 0, {}},
        {false, true, -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.size());
        // Each case works on its own copy, so the bodies added in the first case do not reach the
        // later ones.
        auto subjects = std::make_unique<Metadata>(*metadata);
        subjects->segInfo.status = c.segStatus;
        if (c.withBodies) {
            subjects->animalMetadata.catRects = {Rect{1, 0, 1, 1}};
            subjects->animalMetadata.dogRects = {Rect{2, 0, 1, 1}};
            subjects->humanMetadata.humanRects = {Rect{3, 0, 1, 1}};
            Bones bones;
            bones.rect = Rect{4, 0, 1, 1};
            subjects->humanMetadata.bones = {bones};
        }
        std::vector<Rect> bodies{Rect{9, 9, 9, 9}};  // cleared first
        subjects->getBodyRectList(bodies, c.useSegRect);
        expectRects(bodies, c.expected);
    }
}

}  // namespace
