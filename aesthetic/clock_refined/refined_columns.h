// The column rules the refined clocks of wide and square screens end with: the styles present are grouped
// by the column their best candidate stands in, the picture hash picks one, and a default clock stands in
// when no group holds a style.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_COLUMNS_H
#define AESTHETIC_CLOCK_REFINED_REFINED_COLUMNS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/geometry.h"

namespace refined_columns {

enum class HashIndex {
    Plain,     // the hash modulo the group's size
    Weighted,  // the clock core's weighted pick
};

struct ColumnRules {
    const char *owner;    // the class named in the log lines
    int32_t lastStyle;    // the grouping walks the styles 10 .. lastStyle
    bool style18Centred;  // style 18 stands with the centred styles (people on wide screens)
    HashIndex index;
    Point defaultMid;  // where the style-11 default of the middle choice stands
    const char *midDefaultLog;
};

// Builds the result of `style` from `candidate` with the owning class's builder of that style.
using StyleBuilder = std::function<void(int32_t style, AestheticTimeResult &result, ClockResult &candidate)>;

// Centred styles whose first candidate stands in column 1 go to `midTypes`; 10, 12, 13, 17 to `otherTypes`.
void groupForMiddle(const ColumnRules &rules, const CandidateMap &map, std::vector<int32_t> &midTypes,
                    std::vector<int32_t> &otherTypes);
// Centred styles in column 1 to `midTypes`, 12 and 13 to `pairTypes`, 10 and 17 to `sideTypes`.
void groupForSides(const ColumnRules &rules, const CandidateMap &map, std::vector<int32_t> &sideTypes,
                   std::vector<int32_t> &pairTypes, std::vector<int32_t> &midTypes);

// The choice for a subject in the middle, and for one on a side, over groups already made.
void chooseMiddle(const ColumnRules &rules, int32_t hashValue, CandidateMap &map, const std::vector<int32_t> &midTypes,
                  const std::vector<int32_t> &otherTypes, const StyleBuilder &build, AestheticTimeResult &result);
void chooseSide(const ColumnRules &rules, int32_t hashValue, CandidateMap &map, const std::vector<int32_t> &sideTypes,
                const std::vector<int32_t> &pairTypes, const std::vector<int32_t> &midTypes, const StyleBuilder &build,
                AestheticTimeResult &result);

// Groups `map` and makes the middle, or the side, choice with the class's builders.
void middleChoice(const ColumnRules &rules, int32_t hashValue, CandidateMap &map, const StyleBuilder &build,
                  AestheticTimeResult &result);
void sideChoice(const ColumnRules &rules, int32_t hashValue, CandidateMap &map, const StyleBuilder &build,
                AestheticTimeResult &result);

// The index into `styles` the rules' hash function gives.
size_t pickIndex(const ColumnRules &rules, int32_t hashValue, const std::vector<int32_t> &styles);

// A class's builders by style, from style 10 on; a null entry means the class has no builder there.
template <class Owner>
using MemberBuilder = void (Owner::*)(AestheticTimeResult &, ClockResult &, int32_t);

template <class Owner, size_t N>
StyleBuilder builderOf(Owner &owner, const std::array<MemberBuilder<Owner>, N> &builders, int32_t hashValue) {
    return [&owner, &builders, hashValue](int32_t style, AestheticTimeResult &result, ClockResult &candidate) {
        const int64_t slot = static_cast<int64_t>(style) - TIME_TYPE_10;
        if (slot >= 0 && slot < static_cast<int64_t>(N) && builders[static_cast<size_t>(slot)] != nullptr) {
            (owner.*builders[static_cast<size_t>(slot)])(result, candidate, hashValue);
        }
    };
}

}  // namespace refined_columns

#endif
