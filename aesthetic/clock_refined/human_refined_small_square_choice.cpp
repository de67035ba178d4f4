// The choice of the small-square strategies from one candidate map: a clear candidate by column priority,
// else the style whose best candidate covers least; the result builder of each style; the default clock.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using Priorities = std::unordered_map<int32_t, int32_t>;

constexpr float kDefaultFlipRatio = 5.0f;

// Decides which priority table applies to a style. The comparison in
// human_refined_small_square_compare.cpp keeps its own copy of this list; the two must agree, or
// candidates would be sorted by one table and ranked by the other.
bool isCentredStyle(int32_t style) {
    return style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15 || style == TIME_TYPE_16;
}

// Column -> priority (lower first). Centred styles prefer the middle column; the others the side away
// from the subject.
const Priorities &centredPriorities() {
    static const Priorities priorities = {{0, 1}, {1, 0}, {2, 2}};
    return priorities;
}

// Location 0 ranks the columns 2, 1, 0 and location 2 ranks them 0, 1, 2. Any other location
// counts as a subject in the middle and ranks them 0, 2, 1, leaving the subject's own column for
// last.
const Priorities &sidePriorities(int32_t location) {
    static const Priorities subjectLeft = {{0, 2}, {1, 1}, {2, 0}};
    static const Priorities subjectRight = {{0, 0}, {1, 1}, {2, 2}};
    static const Priorities subjectMiddle = {{0, 0}, {1, 2}, {2, 1}};
    if (location == 0) {
        return subjectLeft;
    }
    return location == 2 ? subjectRight : subjectMiddle;
}

// A column outside the table ranks after every listed one.
int32_t priorityOf(int32_t style, int32_t column, int32_t location) {
    const Priorities &priorities = isCentredStyle(style) ? centredPriorities() : sidePriorities(location);
    const auto found = priorities.find(column);
    // The listed priorities run from 0 to 2, so the table size, 3, is the first rank behind them.
    // This holds as long as a table numbers its columns from 0 without gaps.
    return found == priorities.end() ? static_cast<int32_t>(priorities.size()) : found->second;
}

}  // namespace

// Routes by `clockResult.type`, which must be set beforehand. Styles 11 to 14 and 17 use the
// builders of the square screen, while 15, 16, 30, 31, 34 and 35 use those of this class. `data`
// is read without a null check, so the caller must pass a valid pointer.
void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType(AestheticCompositionData *data,
                                                                        ClockResult &clockResult,
                                                                        AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSmallSquare dealAestheticTimeForTimeType");
    const int32_t hashValue = data->metadata.hashValue;
    AestheticTimeHumanReFinedSquare square;
    switch (clockResult.type) {
        case TIME_TYPE_11:
            square.dealAestheticTimeForTimeType11(result, clockResult, hashValue);
            break;
        case TIME_TYPE_12:
            square.dealAestheticTimeForTimeType12(result, clockResult, hashValue);
            break;
        case TIME_TYPE_13:
            square.dealAestheticTimeForTimeType13(result, clockResult, hashValue);
            break;
        case TIME_TYPE_14:
            square.dealAestheticTimeForTimeType14(result, clockResult, hashValue);
            break;
        case TIME_TYPE_17:
            square.dealAestheticTimeForTimeType17(result, clockResult, hashValue);
            break;
        case TIME_TYPE_15:
            dealAestheticTimeForTimeType15(result, clockResult, hashValue);
            break;
        case TIME_TYPE_16:
            dealAestheticTimeForTimeType16(result, clockResult, hashValue);
            break;
        case TIME_TYPE_30:
            dealAestheticTimeForTimeType30(result, clockResult, hashValue);
            break;
        case TIME_TYPE_31:
            dealAestheticTimeForTimeType31(result, clockResult, hashValue);
            break;
        case TIME_TYPE_34:
            dealAestheticTimeForTimeType34(result, clockResult, hashValue);
            break;
        case TIME_TYPE_35:
            dealAestheticTimeForTimeType35(result, clockResult, hashValue);
            break;
        // Takes style 10 and any type without a case, so an unknown type still produces a clock.
        default:
            square.dealAestheticTimeForTimeType10(result, clockResult, hashValue);
            break;
    }
}

// Chooses a candidate, then has its style's builder fill `result`. When the map holds no candidate
// at all, `result` stays as the caller left it.
void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForCombine(AestheticCompositionData *data,
                                                                       CandidateMap &map, AestheticTimeResult &result) {
    int32_t style = 0;
    ClockResult chosen;
    // A single candidate with ratio 0 switches the rule: column priority and the hash then decide
    // among the clear ones. Without one, the smallest ratio wins and the column plays no part.
    const bool found =
        findOverlapInIou(map) ? findIOU0Result(data, map, style, chosen) : pickCandidate(map, style, chosen);
    if (!found) {
        return;
    }
    // pickCandidate copies a candidate without touching its type, so the map key is written here
    // for the dispatch to follow the chosen style.
    chosen.type = style;
    dealAestheticTimeForTimeType(data, chosen, result);
}

void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForIou(AestheticCompositionData *data, CandidateMap &map,
                                                                   AestheticTimeResult &result) {
    dealAestheticTimeForCombine(data, map, result);
}

// Goes straight to the style-15 builder without consulting any candidates. Apart from the
// constants it depends on the picture hash alone.
void AestheticTimeHumanReFinedSmallSquare::applyDefaultClock(AestheticCompositionData *data,
                                                             AestheticTimeResult &result) {
    // The 1 and 2 given to the position helpers match the Point{1, 2} given to fillClockResult;
    // change them together, or the two would describe different places.
    const Point position{AestheticTimeUtils::setPostionX(1, 1), AestheticTimeUtils::setPostionY(2, 1, 0), 0.0};
    ClockResult fallback = fillClockResult(0.0f, Point{1, 2, 0.0}, position, TIME_TYPE_15, kDefaultFlipRatio);
    dealAestheticTimeForTimeType15(result, fallback, data->metadata.hashValue);
}

// Compares with exactly zero: a candidate at 0.001 does not count as clear.
bool AestheticTimeHumanReFinedSmallSquare::findOverlapInIou(const CandidateMap &map) {
    for (const auto &entry : map) {
        for (const ClockResult &candidate : entry.second) {
            if (candidate.ratio == 0.0f) {
                return true;
            }
        }
    }
    return false;
}

// Looks at the first candidate of each style, so each list must already be sorted by rising ratio.
// With fronts of 0.3, 0.2 and 0.2 the second style wins, since the strict comparison leaves a tie
// with the style visited first. When every list is empty, `style` and `chosen` are not written.
bool AestheticTimeHumanReFinedSmallSquare::pickCandidate(const CandidateMap &map, int32_t &style, ClockResult &chosen) {
    bool found = false;
    for (const int32_t candidateStyle : refined_maps::sortedStyles(map)) {
        const std::vector<ClockResult> &list = map.at(candidateStyle);
        if (list.empty()) {
            continue;
        }
        // `found` is tested first because `chosen` holds no candidate yet on the first pass, and
        // its ratio must not take part in the comparison.
        if (!found || list.front().ratio < chosen.ratio) {
            found = true;
            style = candidateStyle;
            chosen = list.front();
        }
    }
    return found;
}

// Gathers the clear candidates, keeps those with the best column priority and lets the hash choose
// among them. Example with the subject at location 0: style 12 is clear in columns 0 and 2
// (priorities 2 and 0), style 14 in column 1 (priority 0). The best is 0, so style 12 in column 2
// and style 14 in column 1 remain, and the hash picks one.
bool AestheticTimeHumanReFinedSmallSquare::findIOU0Result(AestheticCompositionData *data, const CandidateMap &map,
                                                          int32_t &style, ClockResult &chosen) {
    std::vector<ClockResult> clear;
    for (const int32_t candidateStyle : refined_maps::sortedStyles(map)) {
        std::vector<ClockResult> own;
        for (const ClockResult &candidate : map.at(candidateStyle)) {
            if (candidate.ratio == 0.0f) {
                own.push_back(candidate);
                // The copy is stamped with its map key because the ranking and the final `style`
                // are read from `type` after the styles have been merged into one list.
                own.back().type = candidateStyle;
            }
        }
        // Within a style one priority table applies, so the comparison orders the list strictly.
        std::stable_sort(own.begin(), own.end(), [&](const ClockResult &a, const ClockResult &b) {
            // compareClocks takes its clocks by non-const reference, while a sort comparison
            // receives const ones, hence the copies.
            ClockResult first = a;
            ClockResult second = b;
            return compareClocks(candidateStyle, first, second, centredPriorities(), sidePriorities(data->location));
        });
        clear.insert(clear.end(), own.begin(), own.end());
    }
    // Besides reporting failure, this keeps an empty range from reaching the hash mapping below.
    if (clear.empty()) {
        return false;
    }
    int32_t best = INT32_MAX;
    for (const ClockResult &candidate : clear) {
        best = std::min(best, priorityOf(candidate.type, candidate.xPostion, data->location));
    }
    // Cannot end up empty: `best` was taken from a member of `clear`, and that member matches
    // again here.
    std::vector<ClockResult> top;
    for (const ClockResult &candidate : clear) {
        if (priorityOf(candidate.type, candidate.xPostion, data->location) == best) {
            top.push_back(candidate);
        }
    }
    // The order of `top` comes from the sorted styles and a stable sort, so the same candidates
    // and hash give the same clock. Changing either order would change the choice for existing
    // pictures.
    const size_t index = AestheticTimeUtils::mapHashToRange(clock_number::widenHash(data->metadata.hashValue),
                                                            static_cast<int32_t>(top.size()));
    chosen = top[index];
    style = chosen.type;
    return true;
}
