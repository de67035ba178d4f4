#include "aesthetic/clock_refined/tests/small_square_service_doubles.h"

#include <sstream>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"

namespace service_doubles {

// The one script is created on first use and lives until the program ends. Tests and doubles get a
// reference to the same object, so changes made by either are seen by both.
Script &script() {
    static Script current;
    return current;
}

// Clears the scripted answers along with the records, so it has to run before a test fills in its
// script. The object itself stays in place and references to it remain valid.
void reset() { script() = Script(); }

}  // namespace service_doubles

namespace {

using service_doubles::script;

// Default stream formatting gives six significant digits, so a float limit of 0.7f, stored as
// about 0.69999999, is recorded as "getOverlapMap 0.7". Expected texts should be written in that
// short form.
void record(const char *member, float limit) {
    std::ostringstream text;
    text << member << ' ' << limit;
    script().calls.push_back(text.str());
}

// A placed clock: status 0 with the candidate's style and coordinate.
void place(AestheticTimeResult &result, int32_t style, const ClockResult &candidate) {
    result.status = 0;
    result.timeType = style;
    // The font is not set here, so it keeps whatever the caller's result held.
    result.coordinate = candidate.coordinate;
    result.xPosition = candidate.xPostion;
    result.yPosition = candidate.yPostion;
}

// Records the map before choosing, then takes the front candidate of the first style with a
// non-empty list, in the map's own order. Ratios play no part. If every list is empty, the result
// stays untouched.
void choose(const char *member, CandidateMap &map, AestheticTimeResult &result) {
    script().calls.push_back(member);
    script().choiceMap = map;
    for (const auto &entry : map) {
        if (!entry.second.empty()) {
            place(result, entry.first, entry.second.front());
            return;
        }
    }
}

}  // namespace

using Self = AestheticTimeHumanReFinedSmallSquare;

void Self::getOverlapMap(const AestheticCompositionData *, const std::vector<int32_t> &, CandidateMap &map,
                         float limit) {
    record("getOverlapMap", limit);
    // Assignment replaces the whole map, so entries the caller had in it are gone. The request and
    // the styles have no influence on the answer.
    map = script().overlap;
}

void Self::getDofOverlapMap(const AestheticCompositionData *, const std::vector<int32_t> &, CandidateMap &map,
                            float limit) {
    record("getDofOverlapMap", limit);
    map = script().dofOverlap;
}

void Self::getIouMap(const AestheticCompositionData *, const std::vector<int32_t> &, const std::vector<Rect> &heads,
                     CandidateMap &map, float limit) {
    record("getIouMap", limit);
    // Both head-map builders append to this one list. The order of their entries in calls tells
    // which count belongs to which.
    script().headCounts.push_back(heads.size());
    map = script().iou;
}

void Self::getDofIouMap(const AestheticCompositionData *, const std::vector<int32_t> &, const std::vector<Rect> &heads,
                        CandidateMap &map, float limit) {
    record("getDofIouMap", limit);
    script().headCounts.push_back(heads.size());
    map = script().dofIou;
}

CandidateMap Self::filterDofOverlap(AestheticCompositionData *, const CandidateMap &, const CandidateMap &) {
    // Both input maps are ignored, so a test that expects candidates after this step has to script
    // the filtered map itself.
    script().calls.push_back("filterDofOverlap");
    return script().filtered;
}

// Every filter keeps its candidates as they come, under its own style.
#define PASSING_FILTER(style)                                                                         \
    void Self::filterDofClockType##style(std::vector<ClockResult> candidates, CandidateMap &target) { \
        target[style] = std::move(candidates);                                                        \
    }
// Each use defines one filter. Handing it an empty list still creates the style's key in the
// target, which choose() then skips. These calls are not recorded.
PASSING_FILTER(10)
PASSING_FILTER(11)
PASSING_FILTER(12)
PASSING_FILTER(13)
PASSING_FILTER(14)
PASSING_FILTER(15)
PASSING_FILTER(16)
PASSING_FILTER(17)
PASSING_FILTER(30)
PASSING_FILTER(31)
PASSING_FILTER(34)
PASSING_FILTER(35)
#undef PASSING_FILTER

void Self::dealAestheticTimeForTimeType(AestheticCompositionData *, ClockResult &clockResult,
                                        AestheticTimeResult &result) {
    // The copy is taken before the result is filled, and the style comes from the candidate's own
    // type field.
    script().built.push_back(clockResult);
    place(result, clockResult.type, clockResult);
}

void Self::dealAestheticTimeForCombine(AestheticCompositionData *, CandidateMap &map, AestheticTimeResult &result) {
    choose("dealAestheticTimeForCombine", map, result);
}

void Self::dealAestheticTimeForIou(AestheticCompositionData *, CandidateMap &map, AestheticTimeResult &result) {
    choose("dealAestheticTimeForIou", map, result);
}

// As the service states it: style 15 at (1, 2), column 1, row 2.
void Self::applyDefaultClock(AestheticCompositionData *, AestheticTimeResult &result) {
    script().calls.push_back("applyDefaultClock");
    ClockResult fallback;
    fallback.coordinate = Point{1, 2, 0.0};
    fallback.xPostion = 1;
    fallback.yPostion = 2;
    place(result, TIME_TYPE_15, fallback);
}

// This one does real work: it keeps the clocks of one style in their order, duplicates included,
// and returns an empty list if there are none.
std::vector<Clock> Self::getClocksFromType(const std::vector<Clock> &clocks, int32_t style) {
    std::vector<Clock> kept;
    for (const Clock &clock : clocks) {
        if (clock.clockType.clockType == style) {
            kept.push_back(clock);
        }
    }
    return kept;
}

std::vector<ClockResult> Self::calEachClockIouStatus(AestheticCompositionData *, const std::vector<Clock> &clocks,
                                                     const std::vector<Rect> &, float threshold) {
    // Recorded before the empty check, so a call without clocks shows up in the script too.
    record("calEachClockIouStatus", threshold);
    if (clocks.empty()) {
        return {};
    }
    // The first clock's style selects the scores for the whole list. A style that was not scripted
    // gets an empty list, which operator[] also adds to the script.
    return script().faceScores[clocks.front().clockType.clockType];
}

bool Self::findIOU0Result(AestheticCompositionData *, const CandidateMap &map, int32_t &style, ClockResult &chosen) {
    script().calls.push_back("findIOU0Result");
    script().choiceMap = map;
    // Style and candidate are written even when the scripted answer is false.
    style = script().zeroStyle;
    chosen = script().zeroPick;
    return script().zeroFound;
}

void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType11(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t) {
    // The style is fixed by the member, not read from the candidate, and the hash is ignored.
    // Unlike dealAestheticTimeForTimeType, these three builders leave no record in the script.
    place(result, TIME_TYPE_11, clockResult);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType12(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t) {
    place(result, TIME_TYPE_12, clockResult);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType13(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t) {
    place(result, TIME_TYPE_13, clockResult);
}
