// Linked-device variable clocks: device types, size groups, the first device's decision and the devices it
// binds, with recording doubles of the single-screen entries and of the road's per-device clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/aesthetic_variable_clock_multi.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "aesthetic/clock_variable/tests/variable_multi_doubles.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using clock_test::hasLineStartingWith;
using multi_doubles::script;
using variable_fixture::baseClock;

// The script is one static object for the whole process. Without the reset, calls and answers of
// an earlier test would still be there and the call counts below would depend on test order.
class VariableMultiTest : public clock_test::ClockTest {
protected:
    void SetUp() override {
        clock_test::ClockTest::SetUp();
        multi_doubles::reset();
    }
};

AestheticTimeResult variableSuccess(int32_t type) {
    AestheticTimeResult result;
    result.status = 0;
    result.resultKind = kResultKindVariableClock;
    result.variableClock = baseClock(type);
    result.timeType = type;
    result.zIndex = 1;
    return result;
}

// An ordinary clock result. It leaves resultKind at its default, so the linked-device code does
// not take it for a variable clock decision, and the timeType passed in lets a test recognise
// which answer reached which device.
AestheticTimeResult plainClock(int32_t timeType) {
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = timeType;
    result.coordinate = Point{2, 3, 0.0};
    return result;
}

// A request for the given devices, each with its own crop (x = its index), clock lists and results.
std::unique_ptr<AestheticCompositionData> multiRequest(const std::vector<Point> &devices, int32_t deviceType = 6) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->deviceType = deviceType;
    data->pixelMapInfo = Point{1100, 2200, 0.0};
    // The per-device lists run in parallel and are read by device index, so each pass adds one
    // entry to all of them. A test that wants a broken request shortens one list afterwards.
    for (size_t i = 0; i < devices.size(); ++i) {
        data->deviceInfos.push_back(devices[i]);
        data->cropRects.push_back(Rect{static_cast<int32_t>(i), 0, 1100, 2200});
        data->timeInfos.emplace_back();
        AestheticVariableTimeInfo variable;
        // Listed as 460 before 450 on purpose: the recorded order 450, 460 then shows that the
        // clean-up sorted the list before the entry was called.
        variable.allVariableClockLayout = {baseClock(460), baseClock(450)};
        data->variableTimeInfos.push_back(variable);
        data->compositionResultList.push_back(AestheticCompositionResult{0, data->cropRects.back()});
        data->locationList.push_back(1);
    }
    return data;
}

// Turns the recorded calls of one entry into device indexes, in call order. It works because
// multiRequest stores the index in the crop's x and the doubles copy that crop; other entries are
// skipped, so the order between different entries is not visible here.
std::vector<int32_t> cropOrder(const std::string &entry) {
    std::vector<int32_t> order;
    for (const multi_doubles::Call &call : script().calls) {
        if (call.entry == entry) {
            order.push_back(call.crop.x);
        }
    }
    return order;
}

// Width over height is 0.45 for the thin size, 2.22 for the wide one and 1.0 for the square one,
// well clear of the 0.71 and 1.2 limits tested below.
constexpr Point kThin{1080, 2400, 0.0};
constexpr Point kWide{2400, 1080, 0.0};
constexpr Point kSquare{1600, 1600, 0.0};

// The function reports two things: the type in force, also stored in linkedDeviceType, and whether
// the request takes the linked-device road. Types 0 and 2 are kept but do not take it; 3 and 5 are
// unknown and fall back to 0.
TEST_F(VariableMultiTest, DeviceTypeInForce) {
    struct Case {
        int32_t given;
        int32_t metadataType;
        int32_t inForce;
        bool multi;
    };
    const std::vector<Case> cases = {
        {6, 0, 6, true},  {7, 0, 7, true},  {-1, 0, -1, true}, {4, 0, 4, true},  {1, 0, 1, true}, {2, 0, 2, false},
        {0, 0, 0, false}, {3, 0, 0, false}, {5, 0, 0, false},  {3, 1, -1, true},  // a metadata device type of 1 wins
                                                                                  // over whatever was given
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.given) + "/" + std::to_string(c.metadataType));
        platform::testing::ClearLogs();
        auto data = multiRequest({kThin});
        data->deviceType = c.given;
        data->metadata.deviceType = c.metadataType;
        DeviceType type = DEVICE_TYPE_0;
        EXPECT_EQ(AestheticVariableClockMulti::updateDeviceType(data.get(), type), c.multi);
        EXPECT_EQ(type, c.inForce);
        EXPECT_EQ(data->linkedDeviceType, c.inForce);
        // The parse message is expected just for 3 and 5. With metadata type 1 the given 3 is
        // overridden to -1 and leaves no such message, which is why that case is excluded here.
        const bool unknown = (c.given == 3 || c.given == 5) && c.metadataType != 1;
        EXPECT_EQ(hasLineStartingWith("{tryParseDeviceType():"), unknown);
    }
    // Type 3 becomes 0, so the run stops before the result list is even filled: it stays empty
    // instead of holding one default per device, and no entry is called.
    auto single = multiRequest({kThin, kWide}, 3);
    AestheticVariableClockMulti().dealAestheticVariableMultiAll(single.get());
    EXPECT_TRUE(single->timeResultList.empty());
    EXPECT_TRUE(script().calls.empty());
    EXPECT_TRUE(hasLineStartingWith("{updateDeviceType():"));
}

// Sorting is by width over height, largest first: 2400/1080 = 2.22, 1000/2000 = 0.5, 1080/2400 =
// 0.45, which gives device order 1, 2, 0. Filling the pairs also fills one default result per
// device, before any clock has been placed.
TEST_F(VariableMultiTest, DevicesOfOneSizeShareAGroupTheWidestFirst) {
    std::vector<DeviceInfoPair> pairs;
    auto data = multiRequest({kThin, kWide, Point{1000, 2000, 0.0}});
    AestheticVariableClockMulti::fillDefaultSortDeviceInfoPairs(data.get(), pairs);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].first, 1);  // 2400 x 1080
    EXPECT_EQ(pairs[1].first, 2);  // 1000 x 2000 (0.5) before 1080 x 2400 (0.45)
    EXPECT_EQ(pairs[2].first, 0);
    ASSERT_EQ(data->timeResultList.size(), 3u);
    EXPECT_EQ(data->timeResultList[2].timeType, 12);
    EXPECT_EQ(data->timeResultList[2].status, 0);
    const DeviceSizeGroups groups = AestheticVariableClockMulti::groupDevicesBySize(pairs);
    ASSERT_EQ(groups.size(), 2u);
    // The 1000 x 2000 device is found under the key 1080x2400, so a key stands for a size class
    // and not for the device's own size. The stored numbers are positions in the sorted pairs; the
    // device index is the pair's first member.
    ASSERT_EQ(groups.at("1080x2400").size(), 2u);
    EXPECT_EQ(pairs[groups.at("1080x2400")[0]].first, 1);
    EXPECT_EQ(pairs[groups.at("1080x2400")[1]].first, 0);
}

// Order inside a group matters because its first device decides for the others. Here the
// square-ish band excludes both ends: 710/1000 = 0.71 and 1200/1000 = 1.2 keep the input order,
// while 1600/1600 = 1.0 is inserted at the front, so devices 0, 1 come out as 1, 0.
TEST_F(VariableMultiTest, SquareishDevicesOfOneSizeRunInReverseOrder) {
    struct Case {
        const char *name;
        Point size;
        std::vector<int32_t> order;
    };
    const std::vector<Case> cases = {
        {"square-ish: each inserted at the front", kSquare, {1, 0}},
        {"thin: equal ratios keep the input order", Point{1000, 2000, 0.0}, {0, 1}},
        {"exactly 0.71 is not square-ish", Point{710, 1000, 0.0}, {0, 1}},
        {"exactly 1.2 is not square-ish", Point{1200, 1000, 0.0}, {0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto data = multiRequest({c.size, c.size});
        std::vector<DeviceInfoPair> pairs;
        AestheticVariableClockMulti::fillDefaultSortDeviceInfoPairs(data.get(), pairs);
        const DeviceSizeGroups groups = AestheticVariableClockMulti::groupDevicesBySize(pairs);
        ASSERT_EQ(groups.size(), 1u);
        std::vector<int32_t> order;
        // The group holds positions in the sorted pairs, so they are mapped back to device indexes
        // before comparing with the table.
        for (size_t index : groups.begin()->second) {
            order.push_back(pairs[index].first);
        }
        EXPECT_EQ(order, c.order);
    }
}

// The wide device is second in the request but runs first. Its variable clock fails, its ordinary
// clock (timeType 12) becomes the decision, and the thin device then goes straight to the ordinary
// clock with that result as wideTimeResult. Hence three calls and not four: no variable clock is
// tried for the thin device.
TEST_F(VariableMultiTest, TheWideDeviceDecidesTheThinOnesOrdinaryClock) {
    auto data = multiRequest({kThin, kWide});
    script().bySubject = [](const AestheticCompositionData &) { return AestheticTimeResult{}; };
    // Answers differently depending on the linkage flag, so a 13 in the results can only come from
    // a call that had the flag set.
    script().clockForAll = [](const AestheticCompositionData &device) {
        return device.dealThinLinkageTime ? plainClock(13) : plainClock(12);
    };
    AestheticVariableClockMulti().dealAestheticVariableMultiAll(data.get());
    ASSERT_EQ(script().calls.size(), 3u);
    EXPECT_EQ(script().calls[0].entry, "bySubject");
    EXPECT_EQ(script().calls[0].device.x, 2400);
    EXPECT_FALSE(script().calls[0].customRatio);
    EXPECT_EQ(script().calls[1].entry, "clockForAll");
    EXPECT_FALSE(script().calls[1].thinLinkage);
    EXPECT_EQ(script().calls[2].entry, "clockForAll");
    EXPECT_EQ(script().calls[2].device.x, 1080);
    EXPECT_TRUE(script().calls[2].thinLinkage);
    EXPECT_EQ(script().calls[2].wideTimeType, 12);
    ASSERT_EQ(data->timeResultList.size(), 2u);
    // Results are stored under the device's index in the request, not in processing order: the
    // thin device at 0 holds 13 although it was handled last.
    EXPECT_EQ(data->timeResultList[0].timeType, 13);
    EXPECT_EQ(data->timeResultList[1].timeType, 12);
    EXPECT_TRUE(hasLineStartingWith("{dealAestheticVariableMultiAll():"));
}

// The first device chooses freely among its own clocks; the second is offered just the chosen
// style. Its list 460, 450, 471 is cut to 450 before the entry is called, so even an answer that
// takes the front clock cannot pick another style.
TEST_F(VariableMultiTest, AVariableDecisionNarrowsTheOtherDevicesToItsStyle) {
    auto data = multiRequest({Point{1000, 2000, 0.0}, Point{1000, 2000, 0.0}});
    data->variableTimeInfos[1].allVariableClockLayout = {baseClock(460), baseClock(450), baseClock(471)};
    script().general = [](const AestheticCompositionData &device) {
        return variableSuccess(device.variableTimeInfo.allVariableClockLayout.front().type);
    };
    AestheticVariableClockMulti().dealAestheticVariableMultiAll(data.get());
    ASSERT_EQ(script().calls.size(), 2u);
    EXPECT_EQ(script().calls[0].clockTypes, (std::vector<int32_t>{450, 460}));  // sorted by the clean-up
    EXPECT_EQ(script().calls[1].clockTypes, std::vector<int32_t>{450});
    EXPECT_EQ(data->timeResultList[1].variableClock.type, 450);

    // The bound device lacks the decided style: status -1, no placement.
    multi_doubles::reset();
    // Device 0 offers just 471 and decides for it, while device 1 has 460 and 450. With nothing
    // left to offer, device 1 fails without calling the entry, so one call is recorded for two
    // devices.
    script().general = [](const AestheticCompositionData &) { return variableSuccess(471); };
    auto missing = multiRequest({Point{1000, 2000, 0.0}, Point{1000, 2000, 0.0}});
    missing->variableTimeInfos[0].allVariableClockLayout = {baseClock(471)};
    AestheticVariableClockMulti().dealAestheticVariableMultiAll(missing.get());
    EXPECT_EQ(script().calls.size(), 1u);
    EXPECT_EQ(missing->timeResultList[1].status, -1);
    EXPECT_TRUE(hasLineStartingWith("{adaptVariableClockWithDecision():"));
}

// No answer is scripted, so the placement attempt of this bound device fails. The decision must
// still be honoured: the result becomes a success built from the device's own clock of the decided
// style, undecorated by layering (zIndex 0, isDof false), instead of an error or a different
// style.
TEST_F(VariableMultiTest, AFailedPlacementOfABoundDeviceShowsTheResolvedClock) {
    auto device = std::make_unique<AestheticCompositionData>();
    device->deviceInfo = Point{1000, 2000, 0.0};
    device->linkedDeviceType = DEVICE_TYPE_6;
    VariableClock resolved = baseClock(471);
    // A mark that baseClock(471) is not expected to carry by itself: finding 33 in the result
    // shows that this device's clock was used and not a freshly made one of the same style.
    resolved.hourConf0.offset.x = 33;
    device->variableTimeInfo.allVariableClockLayout = {baseClock(450), resolved};
    LinkageStyleDecision decision;
    decision.hasDecision = true;
    decision.designType = kResultKindVariableClock;
    decision.varClockType = 471;
    const AestheticTimeResult result =
        AestheticVariableClockMulti::adaptVariableClockWithDecision(device.get(), decision);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.resultKind, kResultKindVariableClock);
    EXPECT_EQ(result.variableClock.hourConf0.offset.x, 33);
    EXPECT_EQ(result.timeType, 471);
    EXPECT_EQ(result.zIndex, 0);
    EXPECT_EQ(result.fontType, 20);
    EXPECT_FALSE(result.isDof);
    EXPECT_EQ(device->variableTimeInfo.allVariableClockLayout.size(), 1u);
}

// A decision needs a success. When the first device fails both its variable and its ordinary
// clock, nothing is bound, so the next device starts over with both attempts and without linkage
// flags, and may still succeed.
TEST_F(VariableMultiTest, AFirstDeviceFailingBothClocksLeavesTheGroupUndecided) {
    auto data = multiRequest({Point{1000, 2000, 0.0}, Point{1000, 2000, 0.0}});
    int32_t plainCalls = 0;
    // The first ordinary clock request fails and later ones succeed. The counter is captured by
    // reference, so it has to outlive the run below; reset() drops the lambda before the next
    // test.
    script().clockForAll = [&plainCalls](const AestheticCompositionData &) {
        ++plainCalls;
        return plainCalls == 1 ? AestheticTimeResult{} : plainClock(12);
    };
    AestheticVariableClockMulti().dealAestheticVariableMultiAll(data.get());
    // Both devices get the full recommendation: the variable clock first, then the ordinary one.
    EXPECT_EQ(cropOrder("general"), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(cropOrder("clockForAll"), (std::vector<int32_t>{0, 1}));
    EXPECT_FALSE(script().calls.back().thinLinkage);
    EXPECT_EQ(data->timeResultList[0].status, -1);
    EXPECT_EQ(data->timeResultList[1].status, 0);
}

// Two different faults in one request. The zero-sized device is refused while the size pairs are
// built, and the third fails when its record is copied, as its index 2 lies past the shortened
// list of two. Both keep a slot with status -1, so the results still line up with the devices.
TEST_F(VariableMultiTest, ShortListsAndZeroSizesFailOnlyTheirDevice) {
    auto data = multiRequest({Point{1000, 2000, 0.0}, Point{0, 0, 0.0}, Point{1000, 2000, 0.0}});
    data->variableTimeInfos.pop_back();  // the third device has no variable clocks
    script().general = [](const AestheticCompositionData &) { return variableSuccess(450); };
    AestheticVariableClockMulti().dealAestheticVariableMultiAll(data.get());
    ASSERT_EQ(data->timeResultList.size(), 3u);
    EXPECT_EQ(data->timeResultList[0].status, 0);
    EXPECT_EQ(data->timeResultList[1].status, -1);
    EXPECT_EQ(data->timeResultList[2].status, -1);
    EXPECT_EQ(script().calls.size(), 1u);
    EXPECT_TRUE(hasLineStartingWith("makeDeviceInfoPairs device 1 has a side below 1: [0,0]"));
    EXPECT_TRUE(hasLineStartingWith("{copyDeviceAestheticData():"));
}

// Walks device types against thin (0.5), wide (2.0) and square (1.0) sizes. Type 4 thin is the one
// case that uses the subject entry with its own ratio, 0.7. Type 0 gives the same message for all
// three shapes, and type 3 is reported as unknown for each shape.
TEST_F(VariableMultiTest, EachDeviceKindAndShapeHasItsEntry) {
    const Point thin{1000, 2000, 0.0};
    const Point wide{2000, 1000, 0.0};
    const Point square{1000, 1000, 0.0};
    struct Case {
        int32_t type;
        Point size;
        const char *entry;  // "" when the device kind does not support the shape
        bool customRatio;
        const char *error;
    };
    const std::vector<Case> cases = {
        {-1, thin, "general", false, ""},
        {-1, wide, "bySubject", false, ""},
        {-1, square, "", false, "device is not square type"},
        {0, thin, "", false, "device is normal , not supported!"},
        {0, wide, "", false, "device is normal , not supported!"},
        {0, square, "", false, "device is normal , not supported!"},
        {1, thin, "general", false, ""},
        {1, wide, "", false, "device is not wide type"},
        {1, square, "bySubject", false, ""},
        {2, thin, "", false, "unknown device in thin rect device info[ 1000,2000 ]"},
        {2, wide, "", false, "device is not wide type"},
        {2, square, "", false, "unknown device in square rect device info[ 1000,1000 ]"},
        {4, thin, "bySubject", true, ""},
        {4, wide, "", false, "device is not wide type"},
        {4, square, "", false, "device is not square type"},
        {6, thin, "general", false, ""},
        {6, wide, "bySubject", false, ""},
        {6, square, "bySubject", false, ""},
        {7, thin, "general", false, ""},
        {7, wide, "bySubject", false, ""},
        {7, square, "", false, "device is not square type"},
        {3, thin, "", false, "unknown device in thin rect device info[ 1000,2000 ]"},
        {3, wide, "", false, "unknown device in wide rect device info[ 2000,1000 ]"},
        {3, square, "", false, "unknown device in square rect device info[ 1000,1000 ]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        multi_doubles::reset();
        platform::testing::ClearLogs();
        script().general = [](const AestheticCompositionData &) { return variableSuccess(450); };
        // Both entries answer the same success, so status cannot reveal a wrong choice; the
        // recorded entry name is what tells them apart.
        script().bySubject = script().general;
        auto device = std::make_unique<AestheticCompositionData>();
        device->deviceInfo = c.size;
        device->linkedDeviceType = c.type;
        AestheticTimeResult result;
        // A value that neither the doubles nor the defaults seen here use. It shows that a refused
        // device has just its status changed, so callers must not expect a cleared result.
        result.timeType = 77;
        AestheticVariableClockMulti::dealVarClockForAll(device.get(), result);
        if (std::string(c.entry).empty()) {
            EXPECT_TRUE(script().calls.empty());
            EXPECT_EQ(result.status, -1);
            EXPECT_EQ(result.timeType, 77);  // the rest of the result is left as it was
            const std::vector<std::string> errors = clock_test::logTexts(LOG_ERROR);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(std::string("} ") + c.error), std::string::npos) << errors[0];
        } else {
            ASSERT_EQ(script().calls.size(), 1u);
            EXPECT_EQ(script().calls[0].entry, c.entry);
            EXPECT_EQ(script().calls[0].customRatio, c.customRatio);
            EXPECT_FLOAT_EQ(script().calls[0].subjectRatio, c.customRatio ? 0.7f : 0.0f);
            EXPECT_EQ(result.status, 0);
        }
    }
}

// The ratio here is height over width, and the square band includes both ends, unlike in the
// grouping test: 710/1000 = 0.71 and 1200/1000 = 1.2 are square. At 1201 the device is thin; at
// 709 it is neither, no flag is set and one error is logged.
TEST_F(VariableMultiTest, LinkageFlagsByTheReverseRatio) {
    LinkageStyleDecision decision;
    decision.meshTimeResult = plainClock(13);
    struct Case {
        Point size;
        bool square;
        bool thin;
    };
    const std::vector<Case> cases = {
        {Point{1000, 710, 0.0}, true, false},   // exactly 0.71
        {Point{1000, 1200, 0.0}, true, false},  // exactly 1.2
        {Point{1000, 1201, 0.0}, false, true},
        {Point{1000, 709, 0.0}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.size.y));
        platform::testing::ClearLogs();
        auto device = std::make_unique<AestheticCompositionData>();
        device->deviceInfo = c.size;
        AestheticVariableClockMulti::applyLinkageDecisionToFlags(device.get(), decision);
        EXPECT_EQ(device->hasSquareTimeResult, c.square);
        // 11 is the timeType of a result nobody has written, so it shows that the decision went
        // into the matching field and left the other one alone.
        EXPECT_EQ(device->squareTimeResult.timeType, c.square ? 13 : 11);
        EXPECT_EQ(device->dealThinLinkageTime, c.thin);
        EXPECT_EQ(device->wideTimeResult.timeType, c.thin ? 13 : 11);
        EXPECT_EQ(clock_test::logTexts(LOG_ERROR).size(), !c.square && !c.thin ? 1u : 0u);
        if (c.square) {
            // A second decision with a different timeType meets a record that already holds a
            // square result. The first one wins: 13 stays and 16 is dropped with a log line.
            decision.meshTimeResult.timeType = 16;
            AestheticVariableClockMulti::applyLinkageDecisionToFlags(device.get(), decision);
            EXPECT_EQ(device->squareTimeResult.timeType, 13);  // kept
            EXPECT_TRUE(hasLineStartingWith("{applyLinkageDecisionToFlags():"));
            // The decision is shared by the table's cases, and the next ones expect 13 again.
            decision.meshTimeResult.timeType = 13;
        }
    }
}

// Device 1 is copied, so values that differ by index (crop x 1, width 2400, location 2) show that
// the per-device lists were read at the right place. The mask must be a separate buffer with equal
// content, while the pixel map is the same handle in both records.
TEST_F(VariableMultiTest, ADeviceRecordCopiesTheRequestAndSharesThePixelMap) {
    auto data = multiRequest({kThin, kWide});
    data->pixelMap = reinterpret_cast<NativePixelMap *>(&data);  // any handle: it is only passed on
    data->metadata.segInfo.smallMask[1000] = 200;
    data->metadata.humanMetadata.headRects = {Rect{1, 2, 3, 4}};
    data->locationList[1] = 2;
    auto device = std::make_shared<AestheticCompositionData>();
    ASSERT_TRUE(AestheticVariableClockMulti::copyDeviceAestheticData(data.get(), 1, device));
    EXPECT_TRUE(device->aestheticMultiFlag);
    EXPECT_EQ(device->pixelMap, data->pixelMap);
    EXPECT_EQ(device->deviceInfo.x, 2400);
    EXPECT_EQ(device->cropRect.x, 1);
    EXPECT_EQ(device->location, 2);
    EXPECT_EQ(device->metadata.segInfo.smallMask[1000], 200);
    EXPECT_NE(device->metadata.segInfo.smallMask.data(), data->metadata.segInfo.smallMask.data());
    EXPECT_EQ(device->metadata.humanMetadata.headRects.size(), 1u);
    EXPECT_TRUE(device->hasTimeInfo);
    EXPECT_TRUE(device->hasVariableTimeInfo);

    // Forced requests carry no per-device time information.
    data->forceChoose = true;
    // Without time information the copy succeeds for a forced request and fails for an ordinary
    // one; the same empty list is tried both ways.
    data->timeInfos.clear();
    EXPECT_TRUE(AestheticVariableClockMulti::copyDeviceAestheticData(data.get(), 0, device));
    data->forceChoose = false;
    EXPECT_FALSE(AestheticVariableClockMulti::copyDeviceAestheticData(data.get(), 0, device));
}

// Covers plain members, the mask and nested lists, since a member left out of an assignment
// operator would compile and silently keep its old value. Setting the mask's last byte shows that
// the whole buffer is copied.
TEST_F(VariableMultiTest, RecordAssignmentCopiesEveryMember) {
    Metadata source;
    source.imageType = 4;
    source.hashValue = -7;
    source.deviceType = 1;
    source.segInfo.status = 0;
    source.segInfo.smallMask[kMaskBytes - 1] = 9;
    source.segInfo.segRect = Rect{5, 6, 7, 8};
    source.humanMetadata.faces.push_back(Face{Rect{1, 1, 2, 2}, FacePose{}, {Point{3, 4, 0.5}}});
    source.humanMetadata.bones.push_back(Bones{Rect{0, 0, 9, 9}, {Point{1, 1, 0.9}}});
    source.animalMetadata.catHeadRects = {Rect{2, 2, 2, 2}};
    Metadata copy;
    copy = source;
    EXPECT_EQ(copy.segInfo.smallMask, source.segInfo.smallMask);
    EXPECT_EQ(copy.segInfo.smallMask.size(), kMaskBytes);
    EXPECT_EQ(copy.hashValue, -7);
    EXPECT_EQ(copy.deviceType, 1);
    EXPECT_EQ(copy.segInfo.segRect.height, 8);
    ASSERT_EQ(copy.humanMetadata.faces.size(), 1u);
    EXPECT_EQ(copy.humanMetadata.faces[0].points[0].y, 4);
    EXPECT_EQ(copy.humanMetadata.bones[0].points[0].score, 0.9);
    EXPECT_EQ(copy.animalMetadata.catHeadRects.size(), 1u);
    Metadata &self = copy;
    // Assigning a record to itself must change nothing. An operator that cleared or freed its
    // target before reading the source would lose the mask and the faces here.
    copy = self;
    EXPECT_EQ(copy.segInfo.smallMask[kMaskBytes - 1], 9);
    EXPECT_EQ(copy.humanMetadata.faces.size(), 1u);

    AestheticVariableTimeInfo info;
    info.areaRect = Rect{1, 2, 3, 4};
    info.step = 2.5;
    info.timeDesignType = 2;
    info.allVariableClockLayout = {baseClock(470)};
    info.allVariableClockLayout[0].hourConf0.name = "h0";
    info.currentClockInfo.coordinate = Point{3, 3, 0.0};
    AestheticVariableTimeInfo infoCopy;
    infoCopy = info;
    ASSERT_EQ(infoCopy.allVariableClockLayout.size(), 1u);
    EXPECT_EQ(infoCopy.allVariableClockLayout[0].hourConf0.name, "h0");
    EXPECT_EQ(infoCopy.allVariableClockLayout[0].type, 470);
    EXPECT_EQ(infoCopy.step, 2.5);
    EXPECT_EQ(infoCopy.currentClockInfo.coordinate.x, 3);
    AestheticVariableTimeInfo &infoSelf = infoCopy;
    infoCopy = infoSelf;
    EXPECT_EQ(infoCopy.allVariableClockLayout[0].hourConf0.name, "h0");
}

// With forceChoose set, one device and one clock without a height rule, the clock is scored
// directly: the layering message appears once and none of the doubled entries is called. The
// missing time list is accepted because the request is forced.
TEST_F(VariableMultiTest, TheForcedSingleDeviceIsScoredOnce) {
    auto data = multiRequest({Point{1000, 2000, 0.0}});
    VariableClock clock = baseClock();
    // This opens the single-clock case; the second half leaves the flag as baseClock sets it and
    // gets the default result, timeType 12, back.
    clock.heightRuleValid = false;
    data->variableTimeInfos[0].allVariableClockLayout = {clock};
    data->variableTimeInfos[0].areaRect = Rect{0, 0, 1000, 1000};
    data->forceChoose = true;
    data->timeInfos.clear();
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{60, 115, 160, 285});
    AestheticVariableClockMulti().dealAestheticForceChose(data.get());
    ASSERT_EQ(data->timeResultList.size(), 1u);
    EXPECT_EQ(data->timeResultList[0].status, 0);
    EXPECT_EQ(data->timeResultList[0].zIndex, 1);
    EXPECT_EQ(countLines("AestheticVariableClockMulti, Dof scene"), 1u);
    EXPECT_TRUE(script().calls.empty());

    // A clock with its height rule is not the single-clock case: the default result stays.
    auto marked = multiRequest({Point{1000, 2000, 0.0}});
    marked->forceChoose = true;
    AestheticVariableClockMulti().dealAestheticForceChose(marked.get());
    ASSERT_EQ(marked->timeResultList.size(), 1u);
    EXPECT_EQ(marked->timeResultList[0].timeType, 12);
    EXPECT_TRUE(hasLineStartingWith("{dealAestheticForceChose():"));
}

}  // namespace
