/*
 * Chooses one clock style for the middle or for a side and has the caller's builder write it into
 * the result. The present styles are first grouped by kind, with centred styles also judged by the
 * column of their first candidate. The first non-empty group then supplies the style, picked by
 * hash. If all groups are empty a default candidate is built, so each choice calls the builder
 * exactly once.
 */
#include "aesthetic/clock_refined/refined_columns.h"

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace refined_columns {

namespace {

constexpr int32_t kCentreColumn = 1;
constexpr int32_t kBottomRow = 2;
// A fine grid cell, not a coarse position; the column and row are set separately in
// defaultCandidate.
constexpr Point kDefaultSide{0, 4, 0.0};

// When the rules do not centre style 18 it falls into no group at all, because isPair and isSide
// do not name it either.
bool isCentred(const ColumnRules &rules, int32_t style) {
    return style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15 || style == TIME_TYPE_16 ||
           (style == TIME_TYPE_18 && rules.style18Centred);
}

bool isPair(int32_t style) { return style == TIME_TYPE_12 || style == TIME_TYPE_13; }

bool isSide(int32_t style) { return style == TIME_TYPE_10 || style == TIME_TYPE_17; }

// Treats a missing style and an empty list alike. The pointer leads into the map, so it holds only
// while that list is unchanged.
const ClockResult *firstOf(const CandidateMap &map, int32_t style) {
    const auto found = map.find(style);
    return found == map.end() || found->second.empty() ? nullptr : &found->second.front();
}

// Walks the rules' styles in ascending order, handing each present one with its first candidate.
template <class Visit>
void walkPresent(const ColumnRules &rules, const CandidateMap &map, Visit visit) {
    for (int32_t style = TIME_TYPE_10; style <= rules.lastStyle; ++style) {
        const ClockResult *first = firstOf(map, style);
        if (first != nullptr) {
            visit(style, *first);
        }
    }
}

// The group must be non-empty and built from this same map. For a style the map lacks, operator[]
// would insert an empty list, and front() on that is undefined.
void buildPicked(const ColumnRules &rules, const char *function, int32_t hashValue, CandidateMap &map,
                 const std::vector<int32_t> &group, const StyleBuilder &build, AestheticTimeResult &result) {
    const int32_t style = group[pickIndex(rules, hashValue, group)];
    AC_LOGI("%{public}s::%{public}s %{public}d", rules.owner, function, style);
    build(style, result, map[style].front());
}

ClockResult defaultCandidate(Point coordinate, int32_t column) {
    ClockResult candidate;
    candidate.coordinate = coordinate;
    candidate.xPostion = column;
    candidate.yPostion = kBottomRow;
    return candidate;
}

}  // namespace

size_t pickIndex(const ColumnRules &rules, int32_t hashValue, const std::vector<int32_t> &styles) {
    const uint64_t hash = clock_number::widenHash(hashValue);
    if (rules.index == HashIndex::Weighted) {
        const long index = AestheticTimeUtils::mapHashToRangeWithWeight(hash, styles);
        // An index outside the list falls back to the first style: with three styles, 2 is kept,
        // while 3 and -1 become 0.
        return index < 0 || static_cast<size_t>(index) >= styles.size() ? 0 : static_cast<size_t>(index);
    }
    return AestheticTimeUtils::mapHashToRange(hash, static_cast<int32_t>(styles.size()));
}

void groupForMiddle(const ColumnRules &rules, const CandidateMap &map, std::vector<int32_t> &midTypes,
                    std::vector<int32_t> &otherTypes) {
    walkPresent(rules, map, [&](int32_t style, const ClockResult &first) {
        if (isCentred(rules, style)) {
            // A centred style whose first candidate lies off centre is dropped, not moved to
            // otherTypes. Later candidates are not looked at, even if one of them is in the
            // centre.
            if (first.xPostion == kCentreColumn) {
                midTypes.push_back(style);
            }
        } else if (isSide(style) || isPair(style)) {
            otherTypes.push_back(style);
        }
    });
}

// Splits what groupForMiddle keeps together as otherTypes, so that chooseSide can rank side styles
// above pairs.
void groupForSides(const ColumnRules &rules, const CandidateMap &map, std::vector<int32_t> &sideTypes,
                   std::vector<int32_t> &pairTypes, std::vector<int32_t> &midTypes) {
    walkPresent(rules, map, [&](int32_t style, const ClockResult &first) {
        if (isCentred(rules, style)) {
            if (first.xPostion == kCentreColumn) {
                midTypes.push_back(style);
            }
        } else if (isPair(style)) {
            pairTypes.push_back(style);
        } else if (isSide(style)) {
            sideTypes.push_back(style);
        }
    });
}

// The other styles get a turn only when no centred style is left; the hash never chooses across
// the two groups.
void chooseMiddle(const ColumnRules &rules, int32_t hashValue, CandidateMap &map, const std::vector<int32_t> &midTypes,
                  const std::vector<int32_t> &otherTypes, const StyleBuilder &build, AestheticTimeResult &result) {
    if (!midTypes.empty()) {
        buildPicked(rules, "dealAestheticTimeMid", hashValue, map, midTypes, build, result);
        return;
    }
    if (!otherTypes.empty()) {
        buildPicked(rules, "dealAestheticTimeMid", hashValue, map, otherTypes, build, result);
        return;
    }
    AC_LOGI("%{public}s", rules.midDefaultLog);
    ClockResult fallback = defaultCandidate(rules.defaultMid, kCentreColumn);
    build(TIME_TYPE_11, result, fallback);
}

void chooseSide(const ColumnRules &rules, int32_t hashValue, CandidateMap &map, const std::vector<int32_t> &sideTypes,
                const std::vector<int32_t> &pairTypes, const std::vector<int32_t> &midTypes, const StyleBuilder &build,
                AestheticTimeResult &result) {
    // The array order is the ranking. With no side styles, pairs 12 and 13 and centred 11, the
    // hash picks between 12 and 13 and never reaches 11.
    for (const std::vector<int32_t> *group : {&sideTypes, &pairTypes, &midTypes}) {
        if (!group->empty()) {
            buildPicked(rules, "dealAestheticTimeLR", hashValue, map, *group, build, result);
            return;
        }
    }
    AC_LOGI("%{public}s::dealAestheticTimeLR def12", rules.owner);
    ClockResult fallback = defaultCandidate(kDefaultSide, 0);
    build(TIME_TYPE_12, result, fallback);
}

// Groups and picks from the same map, as buildPicked needs.
void middleChoice(const ColumnRules &rules, int32_t hashValue, CandidateMap &map, const StyleBuilder &build,
                  AestheticTimeResult &result) {
    std::vector<int32_t> midTypes;
    std::vector<int32_t> otherTypes;
    groupForMiddle(rules, map, midTypes, otherTypes);
    chooseMiddle(rules, hashValue, map, midTypes, otherTypes, build, result);
}

// Follows the same two steps as middleChoice, but ends in style 12 at column 0 when nothing fits.
void sideChoice(const ColumnRules &rules, int32_t hashValue, CandidateMap &map, const StyleBuilder &build,
                AestheticTimeResult &result) {
    std::vector<int32_t> sideTypes;
    std::vector<int32_t> pairTypes;
    std::vector<int32_t> midTypes;
    groupForSides(rules, map, sideTypes, pairTypes, midTypes);
    chooseSide(rules, hashValue, map, sideTypes, pairTypes, midTypes, build, result);
}

}  // namespace refined_columns
