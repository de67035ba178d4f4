// Person records: association of faces, heads, skeletons and bodies, their repair, and the shot types.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_human_composition.h"
#include "aesthetic/composition/aesthetic_human_composition_square.h"
#include "aesthetic/composition/aesthetic_human_composition_wide.h"
#include "people_test_support.h"

namespace {

// Positions in the 17-point skeleton; 15, the highest used here, still exists in a 16-point
// skeleton, which one test below relies on.
constexpr size_t kNose = 0;
constexpr size_t kLeftEye = 1;
constexpr size_t kRightEye = 2;
constexpr size_t kLeftHip = 11;
constexpr size_t kRightHip = 12;
constexpr size_t kLeftAnkle = 15;

// Runs the association step alone, on a new composition and an empty list. No repair follows, so
// bodies, heads and skeletons in the result come straight from the matching.
std::vector<HumanMetadata> records(const HumanJsMetadata &metadata) {
    std::vector<HumanMetadata> out;
    AestheticHumanComposition().processHumanJsMetadata(metadata, out);
    return out;
}

// Sets just the skeleton and its flag. Tests switch on face, head or body themselves, since the
// shot type depends on which of them are present.
HumanMetadata withSkeleton(Bones bones) {
    HumanMetadata human;
    human.hasBones = true;
    human.bones = std::move(bones);
    return human;
}

class PersonRecordsTest : public PeopleTest {};

}  // namespace

// The right-hand face is passed first, yet the record at x 100 comes out first: records are
// ordered by x before bodies are handed out. The body spans x 50 to 450 and contains both faces,
// so order alone decides who gets it, and a body once taken is not given again.
TEST_F(PersonRecordsTest, TwoFacesOnOneBodyGiveItToTheLeftFace) {
    HumanJsMetadata metadata;
    metadata.faces = {faceAt({300, 100, 50, 50}), faceAt({100, 100, 50, 50})};
    metadata.humanRects = {Rect{50, 50, 400, 800}};
    const std::vector<HumanMetadata> out = records(metadata);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].face.rect.x, 100);
    EXPECT_TRUE(out[0].hasBody);
    expectRect(out[0].bodyRect, Rect{50, 50, 400, 800});
    EXPECT_EQ(out[1].face.rect.x, 300);
    EXPECT_FALSE(out[1].hasBody);
}

// Records come out as faces first, then unmatched heads, then unmatched bodies. In both rectangle
// lists the entry that belongs to the earlier record stands second, so pairing by position in the
// list would fail here. The head at x 1000 to 1080 lies within the body at 980 to 1180.
TEST_F(PersonRecordsTest, LeftoverHeadsAndBodiesBecomeTheirOwnRecords) {
    HumanJsMetadata metadata;
    metadata.faces = {faceAt({100, 100, 50, 50})};
    metadata.headRects = {Rect{1000, 100, 80, 80}, Rect{90, 90, 70, 70}};
    metadata.humanRects = {Rect{2000, 0, 300, 900}, Rect{980, 80, 200, 700}};
    metadata.bones = {skeleton({2000, 0, 300, 900}, {})};
    const std::vector<HumanMetadata> out = records(metadata);
    ASSERT_EQ(out.size(), 3u);
    // The face with the head that meets it.
    EXPECT_TRUE(out[0].hasFace && out[0].hasHead && !out[0].hasBody);
    expectRect(out[0].headRect, Rect{90, 90, 70, 70});
    // The head that met no face, with the body that contains it.
    EXPECT_TRUE(!out[1].hasFace && out[1].hasHead && out[1].hasBody);
    expectRect(out[1].bodyRect, Rect{980, 80, 200, 700});
    // The body nothing took, with its skeleton.
    EXPECT_TRUE(!out[2].hasFace && !out[2].hasHead && out[2].hasBody && out[2].hasBones);
    expectRect(out[2].bodyRect, Rect{2000, 0, 300, 900});
}

TEST_F(PersonRecordsTest, OnlyBodyRecordsTakeASkeletonLyingInTheirCorner) {
    // A skeleton of no size on the corner of a rectangle meets it only by containment, which body records
    // accept in both directions and face records only one way.
    HumanJsMetadata bodyOnly;
    bodyOnly.humanRects = {Rect{0, 0, 400, 400}};
    bodyOnly.bones = {skeleton({0, 0, 0, 0}, {})};
    std::vector<HumanMetadata> out = records(bodyOnly);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].hasBones);

    // Same 400 x 400 rectangle and same skeleton as above, so the kind of record is the sole
    // difference between the two outcomes.
    HumanJsMetadata faceOnly;
    faceOnly.faces = {faceAt({0, 0, 400, 400})};
    faceOnly.bones = {skeleton({0, 0, 0, 0}, {})};
    out = records(faceOnly);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FALSE(out[0].hasBones);
}

TEST_F(PersonRecordsTest, DuplicateHeadsAreFilteredBeforeAssociation) {
    HumanJsMetadata metadata;
    // The second head is shifted by 2 and 1 pixels, so the two share 78 x 79 = 6162 of 6400
    // pixels. Unfiltered, both would be left over and give two records for one person.
    metadata.headRects = {Rect{100, 100, 80, 80}, Rect{102, 101, 80, 80}};
    EXPECT_EQ(records(metadata).size(), 1u);
}

// Yaw serves as a label here: 20 and -20 lie beyond the 15 degree limit on opposite sides, so the
// orientation tells which input face a record came from. Sorting by x therefore has to be stable;
// an ordinary sort gives no promise for equal keys.
TEST_F(PersonRecordsTest, FacesOfEqualXKeepTheirInputOrder) {
    HumanJsMetadata metadata;
    metadata.faces = {faceAt({100, 100, 50, 50}, 20.0), faceAt({100, 500, 50, 50}, -20.0)};
    std::vector<HumanMetadata> out = records(metadata);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].faceOrientation, FACE_TURNED_POSITIVE);
    EXPECT_EQ(out[1].faceOrientation, FACE_TURNED_NEGATIVE);
    // Swapping the input must swap the output. This rules out a hidden tie-break on y, which is
    // 100 for one face and 500 for the other.
    std::swap(metadata.faces[0], metadata.faces[1]);
    out = records(metadata);
    EXPECT_EQ(out[0].faceOrientation, FACE_TURNED_NEGATIVE);
    EXPECT_EQ(out[1].faceOrientation, FACE_TURNED_POSITIVE);
}

TEST_F(PersonRecordsTest, OnePersonWithoutABodyTakesTheSegmentationOnlyWhenItSucceeded) {
    for (const int32_t status : {0, 1}) {
        // A face and no body: the one state in this test where a successful segmentation fills the
        // gap. Status 0 means success, and status 1 must leave the record without a body.
        std::vector<HumanMetadata> humans(1);
        humans[0].hasFace = true;
        SegEffectResult seg;
        seg.status = status;
        seg.segRect = Rect{10, 20, 300, 400};
        AestheticHumanComposition().fixHumanMetaData(humans, seg, {1000, 1000, 0.0});
        EXPECT_EQ(humans[0].hasBody, status == 0);
        if (status == 0) {
            expectRect(humans[0].bodyRect, seg.segRect);
        }
    }
    // With two people neither takes it.
    std::vector<HumanMetadata> two(2);
    SegEffectResult seg;
    seg.segRect = Rect{10, 20, 300, 400};
    AestheticHumanComposition().fixHumanMetaData(two, seg, {1000, 1000, 0.0});
    EXPECT_FALSE(two[0].hasBody || two[1].hasBody);
}

// Both ways of finding the orientation share the result codes: 0 frontal, 1 turned positive, 2
// turned negative. The yaw limit is exclusive, so 15.0 is still frontal and 15.01 is turned. The
// two signs run opposite: a positive yaw gives 1, while a nose shifted towards larger x gives 2.
TEST_F(PersonRecordsTest, FaceOrientationByYawAndBySkeleton) {
    AestheticHumanComposition composition;
    struct YawCase {
        double yaw;
        int32_t expected;
    };
    for (const YawCase &c :
         {YawCase{15.0, 0}, YawCase{15.01, 1}, YawCase{-15.0, 0}, YawCase{-15.01, 2}, YawCase{0.0, 0}}) {
        FacePose pose;
        pose.yaw = c.yaw;
        EXPECT_EQ(composition.getFaceOrientation(pose), c.expected) << c.yaw;
    }
    // Eyes at (0, 0) and (100, 0); the nose 100 below, shifted sideways: atan(17 / 100) is 9.6 degrees,
    // atan(18 / 100) is 10.2.
    struct NoseCase {
        int32_t shift;
        int32_t expected;
    };
    for (const NoseCase &c : {NoseCase{17, 0}, NoseCase{18, 2}, NoseCase{-17, 0}, NoseCase{-18, 1}}) {
        // Filled by the call as a second result. It spans the eyes in x and runs from eye level to
        // the nose in y, so a sideways shift of the nose within the eyes leaves it at 100 x 100.
        Rect box;
        const int32_t result =
            composition.calFaceOrientation({0, 0, 0.9}, {100, 0, 0.9}, {50 + c.shift, 100, 0.9}, box);
        EXPECT_EQ(result, c.expected) << c.shift;
        expectRect(box, Rect{0, 0, 100, 100});
    }
    // Starts non-empty so that the check below proves the call clears the box rather than leaving
    // it untouched.
    Rect box{1, 1, 1, 1};
    composition.calFaceOrientation({0, 50, 0.9}, {100, 50, 0.9}, {50, 50, 0.9}, box);
    expectRect(box, Rect{});  // no height: no box
}

// An ankle settles the type as full body by itself; without one, the hips decide. The distances in
// the case names count from the image bottom at 1000, not from the skeleton's bottom at 900. A hip
// at y 600 is 1000 - 600 = 400 above it and still gives HALF, so the limit of 400 is inclusive; a
// hip at 500 gives 500 and ALL.
TEST_F(PersonRecordsTest, BonesTypeFromTheSkeleton) {
    const Point image{1000, 1000, 0.0};
    struct Case {
        const char *name;
        std::vector<std::pair<size_t, Point>> points;
        int32_t expected;
    };
    // Skeleton rectangle 800 high: half of it is 400.
    const Case cases[] = {
        {"an ankle", {{kLeftAnkle, {500, 950}}}, BONES_TYPE_ALL},
        {"hips 300 above the bottom", {{kLeftHip, {500, 600}}, {kRightHip, {520, 700}}}, BONES_TYPE_HALF},
        {"hips exactly 400 above the bottom", {{kRightHip, {500, 600}}}, BONES_TYPE_HALF},
        {"hips 500 above the bottom", {{kLeftHip, {500, 500}}}, BONES_TYPE_ALL},
        {"no hips, no ankles, no face or head", {}, BONES_TYPE_NONE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HumanMetadata human = withSkeleton(skeleton({400, 100, 200, 800}, c.points));
        AestheticHumanComposition().getBonesType(human, image);
        EXPECT_EQ(human.bonesType, c.expected);
    }
}

// With neither hips nor ankles, the type depends on how close the head or face is to the image
// bottom at 1000. The high head ends at y 200, the low one at 800. The high case also shows that a
// face is not built from the key points merely because they are there.
TEST_F(PersonRecordsTest, BonesTypeOfAHeadOrFaceWithoutLegs) {
    const Point image{1000, 1000, 0.0};
    const std::vector<std::pair<size_t, Point>> headPoints = {
        {kNose, {450, 760}}, {kLeftEye, {420, 720}}, {kRightEye, {480, 720}}};
    // A head far above the bottom: half body.
    HumanMetadata high = withSkeleton(skeleton({350, 650, 300, 350}, headPoints));
    high.hasHead = true;
    high.headRect = Rect{400, 100, 100, 100};
    AestheticHumanComposition().getBonesType(high, image);
    EXPECT_EQ(high.bonesType, BONES_TYPE_HALF);
    EXPECT_FALSE(high.hasFace);

    // A head near the bottom: the default and wide members call it HALF and build a face from the
    // skeleton's eyes and nose; the square members call it FACE when there is no body.
    HumanMetadata low = withSkeleton(skeleton({350, 650, 300, 350}, headPoints));
    low.hasHead = true;
    low.headRect = Rect{400, 700, 100, 100};
    // The call writes the type, and sometimes a face, into the record, so each variant works on
    // its own copy of the untouched low record.
    HumanMetadata defaultLow = low;
    AestheticHumanComposition().getBonesType(defaultLow, image);
    EXPECT_EQ(defaultLow.bonesType, BONES_TYPE_HALF);
    EXPECT_TRUE(defaultLow.hasFace);
    // Derived from the key points: x from eye to eye, 420 to 480, and y from the eyes at 720 down
    // to the nose at 760, hence 60 x 40.
    expectRect(defaultLow.face.rect, Rect{420, 720, 60, 40});
    // The face's points are stored as left eye, right eye, nose, unlike the skeleton, where the
    // nose comes first. Code that reads the first two as the eyes depends on this order.
    ASSERT_EQ(defaultLow.face.points.size(), 3u);
    EXPECT_EQ(defaultLow.face.points[0].x, 420);
    EXPECT_EQ(defaultLow.face.points[1].x, 480);
    EXPECT_EQ(defaultLow.face.points[2].x, 450);
    EXPECT_TRUE(hasLog("AestheticHumanComposition bones: BonesType::HALF, has head not have face"));

    HumanMetadata squareLow = low;
    AestheticHumanCompositionSquare().getBonesType(squareLow, image);
    EXPECT_EQ(squareLow.bonesType, BONES_TYPE_FACE);
    EXPECT_FALSE(squareLow.hasFace);
    squareLow = low;
    // Adding a body to the same record is enough to move the square result from FACE to HALF, and
    // the face is then built as in the default member.
    squareLow.hasBody = true;
    squareLow.bodyRect = Rect{350, 650, 300, 350};
    AestheticHumanCompositionSquare().getBonesType(squareLow, image);
    EXPECT_EQ(squareLow.bonesType, BONES_TYPE_HALF);
    EXPECT_TRUE(squareLow.hasFace);

    // A face near the bottom: a close-up.
    HumanMetadata face = withSkeleton(skeleton({350, 650, 300, 350}, {}));
    face.hasFace = true;
    face.face.rect = Rect{400, 700, 100, 100};
    AestheticHumanComposition().getBonesType(face, image);
    EXPECT_EQ(face.bonesType, BONES_TYPE_FACE);
    EXPECT_TRUE(hasLog("AestheticHumanComposition bones: BonesType::FACE"));
}

// The skeleton covers 100 x 100 = 10000 pixels. A body of 150 x 100 is 1.5 times as large and is
// replaced by the skeleton's rectangle; one of 140 x 100 is 1.4 times as large and stays. The
// switch lies between the two, so a changed limit may need new widths here.
TEST_F(PersonRecordsTest, ABodyMuchLargerThanItsSkeletonIsReplacedByIt) {
    struct Case {
        int32_t bodyWidth;
        bool replaced;
    };
    for (const Case &c : {Case{150, true}, Case{140, false}}) {
        HumanMetadata human = withSkeleton(skeleton({0, 0, 100, 100}, {{kLeftAnkle, {50, 95}}}));
        human.hasBody = true;
        human.bodyRect = Rect{0, 0, c.bodyWidth, 100};
        AestheticHumanComposition().getBonesType(human, {1000, 1000, 0.0});
        EXPECT_EQ(human.bodyRect.width, c.replaced ? 100 : c.bodyWidth) << c.bodyWidth;
    }
    // A skeleton without an area leaves the body alone.
    HumanMetadata human = withSkeleton(skeleton({0, 0, 0, 0}, {{kLeftAnkle, {50, 95}}}));
    human.hasBody = true;
    human.bodyRect = Rect{0, 0, 150, 100};
    AestheticHumanComposition().getBonesType(human, {1000, 1000, 0.0});
    expectRect(human.bodyRect, Rect{0, 0, 150, 100});
}

// Index 15 is still valid with 16 points, so the ankle that would otherwise mean full body is
// present. The result NONE shows that the point count is checked before any key point is used.
TEST_F(PersonRecordsTest, ASkeletonWithoutSeventeenPointsIsTypedNone) {
    std::vector<HumanMetadata> humans = {withSkeleton(skeleton({0, 0, 100, 800}, {{kLeftAnkle, {50, 790}}}, 16))};
    // Preset to a different type so that NONE must have been written by the call.
    humans[0].bonesType = BONES_TYPE_ALL;
    SegEffectResult noSegmentation;
    // A failed segmentation cannot supply a body, so the one checked below has to come from the
    // skeleton.
    noSegmentation.status = -1;
    AestheticHumanComposition().fixHumanMetaData(humans, noSegmentation, {1000, 1000, 0.0});
    EXPECT_EQ(humans[0].bonesType, BONES_TYPE_NONE);
    EXPECT_TRUE(hasLog("AestheticHumanComposition bones.points.size() != 17", LOG_ERROR));
    // The skeleton still gives the body.
    EXPECT_TRUE(humans[0].hasBody);
    expectRect(humans[0].bodyRect, Rect{0, 0, 100, 800});
    // Fewer points than the rules read run clean.
    HumanMetadata few = withSkeleton(skeleton({0, 0, 100, 800}, {{kLeftHip, {50, 500}}}, 12));
    AestheticHumanComposition().getBonesType(few, {1000, 1000, 0.0});
    AestheticHumanComposition().fixHumanFaceDataByBones(few);
    EXPECT_FALSE(few.hasFace);
}

// The face or head height on screen is compared with the screen height. A height of 3000 scales to
// exactly 1000 and becomes a close-up; 2990 scales to 996.7 and keeps its type. Records without a
// type and with both head and body go by area instead: 10000 / 200000 = 0.05 gives ALL, 40000 /
// 100000 = 0.4 gives FACE.
TEST_F(PersonRecordsTest, SquareAndWideRetypeBySizeOnScreen) {
    // Square screen 1000 high over a 4000 x 3000 photo: cover scale 1/3.
    auto data = request({1000, 1000}, {4000, 3000});
    struct Case {
        const char *name;
        int32_t bonesType;
        bool hasFace, hasHead, hasBody;
        int32_t faceHeight;
        Rect head;
        Rect body;
        int32_t expected;
    };
    const Case cases[] = {
        {"face filling the screen", BONES_TYPE_ALL, true, false, false, 3000, {}, {}, BONES_TYPE_FACE},
        {"face just short of it", BONES_TYPE_HALF, true, false, false, 2990, {}, {}, BONES_TYPE_HALF},
        {"head filling the screen", BONES_TYPE_HALF, false, true, false, 0, {0, 0, 100, 3000}, {}, BONES_TYPE_FACE},
        {"no type: small head on a body",
         BONES_TYPE_NONE,
         false,
         true,
         true,
         0,
         {0, 0, 100, 100},
         {0, 0, 500, 400},
         BONES_TYPE_ALL},
        {"no type: large head on a body",
         BONES_TYPE_NONE,
         false,
         true,
         true,
         0,
         {0, 0, 200, 200},
         {0, 0, 250, 400},
         BONES_TYPE_FACE},
        {"no type: face and head, no body",
         BONES_TYPE_NONE,
         true,
         true,
         false,
         100,
         {0, 0, 100, 100},
         {},
         BONES_TYPE_FACE},
        {"no type: head only", BONES_TYPE_NONE, false, true, false, 0, {0, 0, 100, 100}, {}, BONES_TYPE_NONE},
        {"close-up stays", BONES_TYPE_FACE, false, true, false, 0, {0, 0, 10, 10}, {}, BONES_TYPE_FACE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HumanMetadata human;
        human.bonesType = c.bonesType;
        human.hasFace = c.hasFace;
        human.hasHead = c.hasHead;
        human.hasBody = c.hasBody;
        human.face.rect = Rect{0, 0, 100, c.faceHeight};
        human.headRect = c.head;
        human.bodyRect = c.body;
        // Copied before the square call, which rewrites the type in place; the wide member would
        // otherwise start from the square result.
        HumanMetadata wide = human;
        AestheticHumanCompositionSquare().getBonesTypeEx(human, data.get());
        AestheticHumanCompositionWide().getBonesTypeEx(wide, data.get());
        EXPECT_EQ(human.bonesType, c.expected);
        EXPECT_EQ(wide.bonesType, c.expected);
    }
    // The log is not cleared between the cases, so a line written by any of them satisfies these
    // checks.
    EXPECT_TRUE(hasLog("AestheticHumanCompositionSquare getBonesTypeEx: hasFace fix to Face"));
    EXPECT_TRUE(hasLog("AestheticHumanCompositionWide getBonesTypeEx: hasHead fix to Face"));
}

// Below 0.2 is a full body, and 0.2 itself is already a half body. The upper limit is tested from
// both sides, at 0.34 and 0.36, rather than on the value, where float rounding could tip the
// result.
TEST_F(PersonRecordsTest, FixBonesTypeExThresholds) {
    struct Case {
        float delta;
        int32_t expected;
    };
    for (const Case &c : {Case{0.19f, BONES_TYPE_ALL}, Case{0.2f, BONES_TYPE_HALF}, Case{0.34f, BONES_TYPE_HALF},
                          Case{0.36f, BONES_TYPE_FACE}}) {
        HumanMetadata square;
        HumanMetadata wide;
        // The square member takes two more values; held at 0, they leave the delta as the one
        // thing that varies.
        AestheticHumanCompositionSquare().fixBonesTypeEx(c.delta, 0.0f, 0.0f, square);
        AestheticHumanCompositionWide().fixBonesTypeEx(c.delta, wide);
        EXPECT_EQ(square.bonesType, c.expected) << c.delta;
        EXPECT_EQ(wide.bonesType, c.expected) << c.delta;
    }
}

TEST_F(PersonRecordsTest, FamiliesLogUnderTheirOwnNames) {
    auto data = request({1000, 1000}, {4000, 3000});
    data->metadata.humanMetadata.faces = {faceAt({100, 100, 50, 50})};
    data->metadata.humanMetadata.humanRects = {Rect{50, 50, 400, 800}};
    std::vector<HumanMetadata> humans;
    AestheticHumanCompositionSquare square;
    // Association has to run before the repair, which works on the records it appends.
    square.processHumanJsMetadata(data->metadata.humanMetadata, humans);
    square.fixHumanMetaData(humans, data->metadata.segInfo, data->pixelMapInfo, data.get());
    EXPECT_TRUE(
        hasLog("AestheticHumanCompositionSquare processHumanJsMetadata faces.size 1, headRects.size 0, "
               "humanRects.size 1, boneses.size 0"));
    EXPECT_TRUE(hasLog("AestheticHumanCompositionSquare getHumanMetaDataByFace eraseIndex 1"));
    EXPECT_TRUE(
        hasLog("AestheticHumanCompositionSquare fixHumanMetaData just one humans[0].hasFace 1, "
               "humans[0].hasHead 0, humans[0].hasBones 0, humans[0].hasBody 1 segInfo.status -1"));
    EXPECT_TRUE(hasLog("AestheticHumanCompositionSquare fixHumanMetaData humans[0].bonesType 0"));

    // Records and log are both emptied, so the wide checks cannot be met by anything the square
    // run left behind.
    humans.clear();
    platform::testing::ClearLogs();
    AestheticHumanCompositionWide wide;
    wide.processHumanJsMetadata(data->metadata.humanMetadata, humans);
    wide.fixHumanMetaData(humans, data.get(), data->pixelMapInfo);
    EXPECT_TRUE(hasLog("AestheticHumanCompositionWide fixHumanMetaData humans.size() 1"));
    EXPECT_TRUE(hasLog("AestheticHumanCompositionWide getBonesTypeEx BonesType::NONE"));
    // The delta is the face's share of the body area: 50 x 50 / (400 x 800) = 2500 / 320000 =
    // 0.0078125, printed with six decimals. The prefix match leaves the rest of the line open.
    EXPECT_TRUE(hasLogStartingWith("AestheticHumanCompositionWide hasFace getBonesTypeEx: delta 0.007812"));
}
