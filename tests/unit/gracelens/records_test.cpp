// Defaults, deep copies and log forms of the gracelens request and result records.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/effect_requests.h"
#include "test_logs.h"

namespace {

// Pins down what the request and result records contain when newly made, how their nested lists
// behave when copied, moved or assigned to themselves, and the exact text they log. The helpers
// supply the shared checks for zeroed masks and unset clock results, and a clock with three poster
// signs to copy. The copy tests change one side and then read the other, so a shared inner list
// would show up as a changed name or size.
bool allZero(const Mask &mask) {
    // The size is checked first because all_of is true for an empty range, so an empty mask would
    // otherwise pass as all zero.
    return mask.size() == kMaskBytes && std::all_of(mask.begin(), mask.end(), [](uint8_t b) { return b == 0; });
}

// Unset is not all zero: the status is -1, the clock type 11 and the variable clock kind 450, so a
// result nobody filled in can be told from one with status 0.
void expectUnsetTimeResult(const AestheticTimeResult &result) {
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.timeType, 11);
    EXPECT_EQ(result.resultKind, -1);
    EXPECT_EQ(result.zIndex, -1);
    EXPECT_EQ(result.variableClock.type, 450);
    for (int32_t slot : result.variableClock.zIndex) {
        EXPECT_EQ(slot, -1);
    }
}

// Each sign differs from the others, so a mixed-up or shared element is noticed: sign1, for
// example, has the offset 1, 2.
Clock clockWithPosterSigns() {
    Clock clock;
    clock.clockType.clockType = 13;
    clock.hourConf0.name = "hour";
    for (int i = 0; i < 3; ++i) {
        ClockLayout layout;
        layout.name = "sign" + std::to_string(i);
        layout.offset = Point{i, i + 1, 0.0};
        clock.posterSignConf.push_back(layout);
    }
    return clock;
}

}  // namespace

TEST(CompositionData, FreshRecordHoldsTheDocumentedDefaults) {
    auto data = std::make_unique<AestheticCompositionData>();
    // The composition result starts at status 0, unlike the clock results checked below, which
    // start at -1.
    EXPECT_EQ(data->compositionResult.status, 0);
    EXPECT_EQ(data->metadata.segInfo.status, 0);
    EXPECT_EQ(data->metadata.hashValue, 0);
    EXPECT_TRUE(allZero(data->metadata.segInfo.smallMask));
    EXPECT_TRUE(allZero(data->offsetMetadata.segInfo.smallMask));
    EXPECT_TRUE(allZero(data->originMetadata.segInfo.smallMask));
    for (const AestheticTimeResult *result :
         {&data->timeResult, &data->wideTimeResult, &data->squareTimeResult, &data->otherSquareTimeResult}) {
        expectUnsetTimeResult(*result);
    }
    EXPECT_EQ(data->timeInfo.currentLockInfo.coordinate.x, -1);
    EXPECT_EQ(data->timeInfo.currentLockInfo.coordinate.y, -1);
    EXPECT_EQ(data->variableTimeInfo.currentClockInfo.coordinate.x, -1);
    EXPECT_EQ(data->variableTimeInfo.currentClockInfo.coordinate.y, -1);
    EXPECT_EQ(data->timeInfo.currentLockInfo.variableClock.type, 450);
    EXPECT_EQ(data->location, 1);
    EXPECT_DOUBLE_EQ(data->heightRatio, 0.7792);
    EXPECT_FLOAT_EQ(data->lockScreenRatio, 1.0f);
    EXPECT_EQ(data->BodyType, 3);
    EXPECT_EQ(data->pixelMap, nullptr);
    // The five flags are joined into one check, so a failure says that one of them is set but not
    // which.
    EXPECT_FALSE(data->isSegComposition || data->isCloseUp || data->isSingle || data->isWideSubject ||
                 data->isInsideGroup);
}

// Value-initialised temporaries are enough here, as the defaults must come from the records
// themselves and not from code that fills them later.
TEST(CompositionData, RequestRecordsStartUnset) {
    expectUnsetTimeResult(AestheticTimeResult{});
    expectUnsetTimeResult(DefaultTimeRequest{}.result);
    expectUnsetTimeResult(AestheticTimeData{}.timeResult);
    EXPECT_TRUE(allZero(DofStatusRequest{}.smallMask));
    EXPECT_EQ(SegEffectRequest{}.result.status, -1);
    EXPECT_EQ(DetectEffectRequest{}.result.status, -1);
    EXPECT_EQ(DofImageRequest{}.result.status, -1);
    EXPECT_EQ(HashRequest{}.hash, 0u);
}

// The copy is changed in three ways, by name, by offset and by length, and the source must show
// none of them.
TEST(ClockRecords, CopyOfAClockOwnsItsPosterSigns) {
    const Clock source = clockWithPosterSigns();
    Clock copy = source;
    ASSERT_EQ(copy.posterSignConf.size(), 3u);
    copy.posterSignConf[1].name = "changed";
    copy.posterSignConf[1].offset.x = 99;
    copy.posterSignConf.pop_back();
    ASSERT_EQ(source.posterSignConf.size(), 3u);
    EXPECT_EQ(source.posterSignConf[1].name, "sign1");
    EXPECT_EQ(source.posterSignConf[1].offset.x, 1);
}

TEST(ClockRecords, SelfAssignmentKeepsTheLists) {
    AestheticTimeInfo info;
    info.clocks = {clockWithPosterSigns(), clockWithPosterSigns()};
    // Assigning through the reference makes source and destination the same object. An assignment
    // that cleared its target before copying would lose both clocks and their signs.
    AestheticTimeInfo &alias = info;
    info = alias;
    ASSERT_EQ(info.clocks.size(), 2u);
    EXPECT_EQ(info.clocks[1].posterSignConf.size(), 3u);
    EXPECT_EQ(info.clocks[1].posterSignConf[2].name, "sign2");
}

// The C++ standard promises only a valid but unspecified string after a move, so an empty source
// is a stricter rule that these records have to keep.
TEST(ClockRecords, MoveLeavesTheSourceStringsEmpty) {
    Clock source = clockWithPosterSigns();
    Clock target;
    target = std::move(source);
    EXPECT_EQ(target.hourConf0.name, "hour");
    EXPECT_EQ(target.posterSignConf.size(), 3u);
    EXPECT_TRUE(source.hourConf0.name.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
}

TEST(ClockRecords, ListsOfClockListsCopyEveryInnerList) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->backupAllClockLayouts = {{clockWithPosterSigns()}, {clockWithPosterSigns(), clockWithPosterSigns()}};
    // Plain auto makes a value, not a reference, so clearing a list in the record afterwards tests
    // the copy at its third level, the signs inside a clock inside a list.
    const auto copy = data->backupAllClockLayouts;
    data->backupAllClockLayouts[1][0].posterSignConf.clear();
    EXPECT_EQ(copy[1][0].posterSignConf.size(), 3u);
}

TEST(ClockRecords, NewVariableClocksStartAsTheDefaultKind) {
    const VariableClock clock;
    EXPECT_EQ(clock.type, 450);
    EXPECT_EQ(clock.zIndex, (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
}

TEST(Geometry, RectToStringListsTheFourFields) {
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the macro arguments at the commas.
    EXPECT_EQ((Rect{1, -2, 30, 4}).toString(), "Rect(1, -2, 30, 4)");
    EXPECT_EQ(Rect{}.toString(), "Rect(0, 0, 0, 0)");
}

// The log text is compared character for character, including the trailing space of the first
// line, booleans as 0 or 1 and the score with six decimals.
TEST(TimeInfoPrint, LogsAreaUnitsAndCurrentCoordinate) {
    platform::testing::Reset();
    AestheticTimeInfo info;
    info.areaRect = Rect{1, 2, 3, 4};
    info.unitWidth = 16;
    info.unitHeight = 8;
    info.hasComponents = true;
    info.clocks.resize(2);
    info.currentLockInfo.coordinate = Point{-1, -1, 0.5};
    info.print("parseTimeInfo");
    const auto lines = gracelensLogs();
    // ASSERT stops the test here on a wrong count, before the fixed indexes below could read past
    // the end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Rect name: AestheticTimeInfo areaRect: parseTimeInfo, x: 1, y: 2, width: 3, height: 4 ");
    EXPECT_EQ(lines[1].text,
              "AestheticTimeInfo name: parseTimeInfo, unitWidth: 16, unitHeight: 8 hasComponents: 1, "
              "isSignAndVisible: 0 , clocks size : 2");
    EXPECT_EQ(lines[2].text,
              "Point name: AestheticTimeInfo curClock.coordinate: parseTimeInfo, x: -1, y: -1, score: 0.500000");
    for (const auto &line : lines) {
        EXPECT_EQ(line.level, 4);
    }
}
