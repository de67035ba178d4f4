// The face-like regions of a photo that the variable clock logs and measures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "aesthetic/interface/records/subjects.h"

namespace {

using clock_test::countLines;
using variable_fixture::expectRect;

// Fills Metadata by hand with animal heads, faces, head rectangles and bones, then compares the
// rectangles and log lines it produces. getFaceRectList appends to the caller's list in a fixed
// order: animal heads, blended faces, head rectangles that do not wrap an entry already listed,
// then boxes built from bones. printHeadBodyRect is checked as a whole, since it logs the head,
// face and body groups one after another.
class FaceRectListTest : public clock_test::ClockTest {
protected:
    // GoogleTest builds a new fixture object for each test, so rectangles set in one test never
    // reach the next.
    Metadata metadata;
};

Face faceWithLandmarks() {
    Face face;
    face.rect = Rect{100, 100, 200, 200};
    // The landmarks span x 140 to 260 and y 150 to 250, a box of {140, 150, 120, 100} inside the
    // face rectangle.
    face.points = {Point{140, 150, 0.0}, Point{260, 250, 0.0}, Point{200, 200, 0.0}};
    return face;
}

TEST_F(FaceRectListTest, FaceBlendedWithItsLandmarkBox) {
    metadata.humanMetadata.faces = {faceWithLandmarks()};
    std::vector<Rect> list;
    metadata.getFaceRectList(list);
    ASSERT_EQ(list.size(), 1u);
    // Each number is the mean of the face rectangle and the landmark box: x (100 + 140) / 2 = 120,
    // y (100 + 150) / 2 = 125, width (200 + 120) / 2 = 160, height (200 + 100) / 2 = 150.
    expectRect(list[0], Rect{120, 125, 160, 150});
    EXPECT_EQ(countLines("Metadata: faces: 1"), 1u);
}

TEST_F(FaceRectListTest, HeadsAlreadyRepresentedAreSkipped) {
    metadata.animalMetadata.catHeadRects = {Rect{1, 1, 1, 1}};
    metadata.animalMetadata.dogHeadRects = {Rect{2, 2, 2, 2}};
    metadata.humanMetadata.faces = {faceWithLandmarks()};
    metadata.humanMetadata.headRects = {
        Rect{120, 125, 160, 150},  // holds the face exactly: skipped
        Rect{0, 0, 0, 500},        // no width: kept
        Rect{500, 500, 50, 50},    // holds nothing listed: kept
        Rect{490, 490, 70, 70},    // holds the head kept before it: skipped
        Rect{130, 130, 160, 150},  // only part of the face: kept
    };
    Bones silent;
    silent.points.assign(17, Point{50, 60, 0.0});  // all five head points at score 0
    Bones partial;
    partial.points = {Point{10, 20, 1.0}, Point{30, 50, 0.5}};  // fewer than five points
    metadata.humanMetadata.bones = {silent, partial};
    // The list starts with one entry to show that the call appends and does not clear. That entry
    // also counts in the logged total of 9.
    std::vector<Rect> list{Rect{900, 900, 1, 1}};
    metadata.getFaceRectList(list);
    // The last two entries come from the bones: score 0 points leave an empty rectangle, which is
    // still listed, and the two scored points span x 10 to 30 and y 20 to 50, giving {10, 20, 20,
    // 30}.
    const std::vector<Rect> expected = {
        {900, 900, 1, 1},   {1, 1, 1, 1},         {2, 2, 2, 2}, {120, 125, 160, 150}, {0, 0, 0, 500},
        {500, 500, 50, 50}, {130, 130, 160, 150}, {0, 0, 0, 0}, {10, 20, 20, 30},
    };
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        expectRect(list[i], expected[i]);
    }
    EXPECT_EQ(countLines("Metadata: faces: 9"), 1u);

    // The head list takes every head rectangle.
    std::vector<Rect> heads;
    metadata.getHeadRectList(heads, false);
    // Nothing is skipped here: 2 animal heads + 1 face + 5 head rectangles + 2 bones = 10.
    EXPECT_EQ(heads.size(), 10u);
}

TEST_F(FaceRectListTest, NothingListedLogsZero) {
    std::vector<Rect> list;
    metadata.getFaceRectList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(countLines("Metadata: faces: 0"), 1u);
}

TEST_F(FaceRectListTest, PrintHeadBodyRectLogsTheThreeGroupsInOrder) {
    metadata.imageType = 4;
    metadata.humanMetadata.faces = {faceWithLandmarks()};
    metadata.humanMetadata.headRects = {Rect{120, 125, 160, 150}};
    metadata.humanMetadata.humanRects = {Rect{5, 6, 7, 8}};
    metadata.printHeadBodyRect();
    const std::vector<std::string> expected = {
        "Metadata : imageType: 4", "head rects 2",       "head [120 125 160 150]",
        "head [120 125 160 150]",  "Metadata: faces: 1", "face rects 1",
        "face [120 125 160 150]",  "body rects 1",       "body [5 6 7 8]",
    };
    // The whole INFO log is compared, so an additional line or a changed order fails. The "faces:
    // 1" line sits between the groups because building the face list logs it, and the head
    // rectangle equal to the blended face appears only in the head group.
    EXPECT_EQ(clock_test::logTexts(LOG_INFO), expected);
}

}  // namespace
