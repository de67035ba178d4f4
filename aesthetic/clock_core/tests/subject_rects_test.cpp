/*
 * Checks which rectangles AestheticTimeUtils gathers from a request as heads and as bodies, in
 * which order, and which it leaves out. The tests fill the animal and human lists of one request
 * owned by the fixture, run the gathering and compare the result by index, so the order of the
 * sources is checked along with the values. Person and skeleton heads are compared with what was
 * gathered before them, which is why the skipping tests plant a first head and vary the next ones
 * around it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::ClockTest;
using clock_test::countLines;

bool sameRect(const Rect &a, const Rect &b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

class SubjectRectsTest : public ClockTest {
protected:
    std::unique_ptr<AestheticCompositionData> data = std::make_unique<AestheticCompositionData>();
    // Both references point into the request held by data, so they must stay declared after it:
    // members are initialised in declaration order. Replacing data inside a test would leave them
    // dangling.
    HumanJsMetadata &people = data->metadata.humanMetadata;
    AnimalJsMetadata &animals = data->metadata.animalMetadata;

    std::vector<Rect> heads() {
        std::vector<Rect> out;
        AestheticTimeUtils::getHeadsForCalTime(data.get(), out);
        return out;
    }
};

Bones skeleton(std::vector<Point> points, Rect rect = Rect{}) {
    Bones bones;
    bones.rect = rect;
    bones.points = std::move(points);
    return bones;
}

TEST_F(SubjectRectsTest, HeadsComeInOrderCatsDogsFacesPeopleSkeletons) {
    animals.catHeadRects = {{1, 1, 5, 5}};
    animals.dogHeadRects = {{10, 1, 5, 5}};
    Face face;
    face.rect = Rect{100, 100, 100, 100};
    // The third value is 0.0 on each point and the points still form a box, unlike skeleton
    // points. Each edge moves half way: left 100 + 20/2 = 110, top 100 + 40/2 = 120, right and
    // bottom 200 - 20/2 = 190, hence 80 x 70.
    face.points = {{120, 140, 0.0}, {180, 140, 0.0}, {150, 160, 0.0}, {130, 180, 0.0}, {170, 180, 0.0}};
    people.faces = {face};
    people.headRects = {{400, 0, 50, 50}};
    people.bones = {skeleton({{600, 600, 0.9}, {620, 590, 0.9}, {640, 610, 0.9}})};
    const std::vector<Rect> found = heads();
    ASSERT_EQ(found.size(), 5u);
    EXPECT_TRUE(sameRect(found[0], Rect{1, 1, 5, 5}));
    EXPECT_TRUE(sameRect(found[1], Rect{10, 1, 5, 5}));
    // Halfway between the face box (100..200) and the key point box (120..180, 140..180).
    EXPECT_TRUE(sameRect(found[2], Rect{110, 120, 80, 70})) << found[2].toString();
    EXPECT_TRUE(sameRect(found[3], Rect{400, 0, 50, 50}));
    EXPECT_TRUE(sameRect(found[4], Rect{600, 590, 40, 20})) << found[4].toString();
    EXPECT_EQ(countLines("getHeadsForCalTime: heads: 5"), 1u);
}

TEST_F(SubjectRectsTest, FaceWithoutAUsableKeyPointBoxUsesAZeroBox) {
    Face face;
    face.rect = Rect{100, 100, 100, 100};
    people.faces = {face};
    Face flat = face;
    flat.points = {{120, 140, 0.0}, {180, 140, 0.0}};  // no height
    people.faces.push_back(flat);
    const std::vector<Rect> found = heads();
    // Both faces reduce to the same rectangle and both are kept; the negative size is passed on as
    // it is.
    ASSERT_EQ(found.size(), 2u);
    // left 100 + 100/2, top 100 + 100/2, right 0 + 200/2, bottom 0 + 200/2.
    for (const Rect &rect : found) {
        EXPECT_TRUE(sameRect(rect, Rect{150, 150, -50, -50})) << rect.toString();
    }
}

TEST_F(SubjectRectsTest, PersonHeadAroundAGatheredHeadIsSkippedButOneInsideIsKept) {
    animals.catHeadRects = {{100, 100, 20, 20}};
    // Accepted person heads join the comparison for the following ones: 299..311 encloses the
    // 300..310 entry taken just before it, so swapping those two would keep both.
    people.headRects = {
        {90, 90, 40, 40},    // contains the cat head: skipped
        {105, 105, 5, 5},    // lies inside the cat head: kept
        {0, 0, 0, 0},        // no positive size: kept even though it "contains" nothing
        {300, 300, 10, 10},  // apart: kept
        {299, 299, 12, 12},  // contains the previous person head: skipped
    };
    const std::vector<Rect> found = heads();
    ASSERT_EQ(found.size(), 4u);
    EXPECT_TRUE(sameRect(found[1], Rect{105, 105, 5, 5}));
    EXPECT_TRUE(sameRect(found[2], Rect{}));
    EXPECT_TRUE(sameRect(found[3], Rect{300, 300, 10, 10}));
}

TEST_F(SubjectRectsTest, SkeletonHeadOverlappingOrInsideAGatheredHeadIsSkipped) {
    people.headRects = {{100, 100, 50, 50}};
    // The first box, 140..160, cuts into the head's 100..150, while the third starts at x 150 and
    // shares no area with it. Three skeletons stay behind the person head, which makes four.
    people.bones = {
        skeleton({{140, 140, 0.8}, {160, 160, 0.8}}),               // overlaps the head
        skeleton({{110, 110, 0.8}, {120, 120, 0.8}}),               // inside the head
        skeleton({{150, 100, 0.8}, {170, 120, 0.8}}),               // touches its edge only: kept
        skeleton({{400, 400, 0.0}, {420, 420, 0.0}, {0, 0, 0.5}}),  // no confident box: zero box, kept
        skeleton(
            {{600, 600, 0.9}, {600, 600, 0.9}, {550, 550, 0.9}, {551, 551, 0.9}, {552, 552, 0.9}, {900, 900, 0.9}}),
    };
    const std::vector<Rect> found = heads();
    ASSERT_EQ(found.size(), 4u);
    EXPECT_TRUE(sameRect(found[1], Rect{150, 100, 20, 20}));
    EXPECT_TRUE(sameRect(found[2], Rect{}));
    // Only the first five key points make the head box; the sixth point is not read.
    EXPECT_TRUE(sameRect(found[3], Rect{550, 550, 50, 50})) << found[3].toString();
}

TEST_F(SubjectRectsTest, BodiesComeInOrderCatsDogsPeopleSkeletons) {
    animals.catRects = {{1, 0, 1, 1}};
    animals.dogRects = {{2, 0, 1, 1}};
    people.humanRects = {{3, 0, 1, 1}, {4, 0, 1, 1}};
    people.bones = {skeleton({}, Rect{5, 0, 1, 1})};
    std::vector<Rect> bodies = {Rect{0, 0, 1, 1}};  // appended to, not replaced
    AestheticTimeUtils::getBodyRectsForCalTime(data.get(), bodies);
    ASSERT_EQ(bodies.size(), 6u);
    // Each rectangle's x is its expected index, with the caller's own entry at 0, so one loop
    // checks the whole order.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bodies[i].x, i);
    }
    EXPECT_EQ(countLines("getBodyRectsForCalTime: bodyRects: 6"), 1u);
}

}  // namespace
