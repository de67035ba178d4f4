// Face completion of the small-square clocks: styles 11, 12 and 13 scored against the faces, and the
// clock among them that keeps the faces whole.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// A clock whose face coverage stays below this keeps every face whole.
constexpr float kFaceIouLimit = 0.9999f;
// best holds this only while no style is chosen, and that path returns false before a builder
// could read it.
constexpr float kUnsetRatio = 5.0f;

}  // namespace

// Replaces the three lists instead of appending to them. Candidates stay in the order the scoring
// added them, which matters because dealAestheticTimeForFaceComplete compares the styles by their
// front entries alone.
void AestheticTimeHumanReFinedSmallSquare::getFaceIouArray(AestheticCompositionData *data, std::vector<Rect> faceRects,
                                                           std::vector<ClockResult> &results11,
                                                           std::vector<ClockResult> &results12,
                                                           std::vector<ClockResult> &results13) {
    const std::vector<Clock> &clocks = data->timeInfo.clocks;
    results12 = calEachClockIouStatus(data, getClocksFromType(clocks, TIME_TYPE_12), faceRects, kFaceIouLimit);
    results13 = calEachClockIouStatus(data, getClocksFromType(clocks, TIME_TYPE_13), faceRects, kFaceIouLimit);
    results11 = calEachClockIouStatus(data, getClocksFromType(clocks, TIME_TYPE_11), faceRects, kFaceIouLimit);
    AC_LOGI("AestheticTimeHumanReFinedSmallSquare::results11 size: %lu, results12 size: %lu，results13 size: %lu",
            static_cast<unsigned long>(results11.size()), static_cast<unsigned long>(results12.size()),
            static_cast<unsigned long>(results13.size()));
}

// Settles on one style and lets the square strategy fill result for it. On a false return no
// builder has run, so result is as the caller passed it.
bool AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForFaceComplete(AestheticCompositionData *data,
                                                                            AestheticTimeResult &result,
                                                                            std::vector<ClockResult> results11,
                                                                            std::vector<ClockResult> results12,
                                                                            std::vector<ClockResult> results13) {
    CandidateMap map;
    // The pointers refer to the by-value parameters. The array order is also the order of
    // comparison below, so reordering it changes which style wins a tie.
    const std::pair<int32_t, std::vector<ClockResult> *> lists[] = {
        {TIME_TYPE_13, &results13}, {TIME_TYPE_12, &results12}, {TIME_TYPE_11, &results11}};
    for (const auto &entry : lists) {
        // Empty lists stay out of the map, so a key in it tells findIOU0Result that the style has
        // at least one candidate.
        if (!entry.second->empty()) {
            map[entry.first] = *entry.second;
        }
    }
    ClockResult best;
    best.ratio = kUnsetRatio;
    best.ratioFlag = kUnsetRatio;
    int32_t bestType = 0;
    float limit = 1.0f;
    bool clearFound = false;
    // 13, then 12, then 11, on their first candidates: on equal ratios the later style wins.
    for (const auto &entry : lists) {
        if (entry.second->empty()) {
            continue;
        }
        const ClockResult &first = entry.second->front();
        // An exact 0 ends the comparison at once. Whatever best held until then is dropped, since
        // findIOU0Result chooses from the whole map instead.
        if (first.ratio == 0.0f) {
            limit = 0.0f;
            clearFound = true;
            break;
        }
        // With 13 at 0.3, 12 at 0.3 and 11 at 0.5, style 13 lowers the limit to 0.3, 12 passes on
        // equality and replaces it, and 11 fails. A first ratio above 1.0 cannot win.
        if (first.ratio <= limit) {
            best = first;
            bestType = entry.first;
            limit = first.ratio;
        }
    }
    if (clearFound) {
        int32_t style = 0;
        ClockResult chosen;
        // A failed search turns the type into 0, which leads to the false return below.
        bestType = findIOU0Result(data, map, style, chosen) ? style : 0;
        best = chosen;
    }
    const int32_t hashValue = data->metadata.hashValue;
    AestheticTimeHumanReFinedSquare square;
    if (bestType == TIME_TYPE_13) {
        square.dealAestheticTimeForTimeType13(result, best, hashValue);
    } else if (bestType == TIME_TYPE_12) {
        square.dealAestheticTimeForTimeType12(result, best, hashValue);
    } else if (bestType == TIME_TYPE_11) {
        square.dealAestheticTimeForTimeType11(result, best, hashValue);
    } else {
        AC_LOGI("AestheticTimeHumanReFinedSmallSquare no place for 11,12,13, return.");
        return false;
    }
    return true;
}
