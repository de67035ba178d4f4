// Per-style results of the wide-screen human clock.
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_refined/refined_result_builder.h"

namespace {

// The same text as the owner name in the column rules of this class, so results and choices are
// logged under one name if either is searched for.
constexpr const char *kOwner = "AestheticTimeHumanReFinedWide";

}  // namespace

// Reached in two ways: the column choice goes through the kBuilders table, while the face fallback
// calls styles 10 to 13 directly. A change to one of these four therefore affects both paths.
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType10(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    // The fonts come from the shared refined_fonts tables, unlike the square clock, which keeps
    // its own. Editing a shared table can change other clocks that use it.
    refined_result::fill(kOwner, TIME_TYPE_10, refined_fonts::kFonts10, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType11(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    // Also the style of the last default position, where the clock is placed without any candidate
    // having been scored.
    refined_result::fill(kOwner, TIME_TYPE_11, refined_fonts::kFonts11, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType12(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_12, refined_fonts::kFonts12, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType13(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_13, refined_fonts::kFonts13, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType14(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_14, refined_fonts::kFonts14, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType15(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    // The one style here whose table has a name beyond its number, so it is easily mixed up when
    // these lines are copied.
    refined_result::fill(kOwner, TIME_TYPE_15, refined_fonts::kFonts15People, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType16(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_16, refined_fonts::kFonts16, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType17(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_17, refined_fonts::kFonts17, result, clockResult, hashValue);
}
// Style 18 is also named in this class's column rules, so its number has to stay the same in the
// rules, in the last kBuilders entry and here.
void AestheticTimeHumanReFinedWide::dealAestheticTimeForTimeType18(AestheticTimeResult &result,
                                                                   ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_18, refined_fonts::kFonts18, result, clockResult, hashValue);
}
