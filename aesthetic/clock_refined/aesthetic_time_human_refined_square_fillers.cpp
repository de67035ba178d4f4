// Per-style results of the square-screen human clock, also used by the small-square strategies.
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_refined/refined_result_builder.h"

namespace {

using refined_fonts::FontTable;

// Goes first into each fill call below, so the eight style methods all pass the same owner text.
constexpr const char *kOwner = "AestheticTimeHumanReFinedSquare";
// Ten slots per style, from which the hash picks the font, so a value repeated in the table holds
// a larger share of it. For style 10, font 2 has three slots, fonts 0, 5 and 6 have two each and
// font 4 has one. Moving a value to another slot can change the font an existing hash yields, even
// if the set of fonts stays the same.
constexpr FontTable kFonts10 = {0, 0, 2, 2, 2, 4, 5, 5, 6, 6};
// Of these eight tables this is the one that differs from the scene clock's table for the same
// style, which starts 0, 0, 1. The two sets are separate copies, so an edit here does not reach
// the scene clock.
constexpr FontTable kFonts11 = {1, 1, 2, 2, 2, 4, 5, 6, 6, 7};
constexpr FontTable kFonts12 = {2, 2, 3, 3, 5, 5, 6, 6, 6, 6};
constexpr FontTable kFonts13 = {2, 2, 3, 3, 3, 3, 5, 5, 6, 7};
constexpr FontTable kFonts14 = {0, 2, 2, 2, 3, 4, 4, 4, 5, 5};
// The slots need not ascend: 7 stands before the two 6s, and the position is what counts.
constexpr FontTable kFonts15 = {2, 2, 2, 4, 4, 4, 4, 7, 6, 6};
constexpr FontTable kFonts16 = {0, 2, 2, 2, 2, 4, 5, 5, 7, 7};
constexpr FontTable kFonts17 = {2, 2, 2, 0, 0, 3, 5, 5, 6, 6};

}  // namespace

// Style constant and table have to be changed together. All tables share the type FontTable, so a
// mismatched pair would still compile and give this style another style's fonts.
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType10(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_10, kFonts10, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType11(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_11, kFonts11, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType12(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_12, kFonts12, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType13(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_13, kFonts13, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType14(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_14, kFonts14, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType15(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_15, kFonts15, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType16(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_16, kFonts16, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForTimeType17(AestheticTimeResult &result,
                                                                     ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_17, kFonts17, result, clockResult, hashValue);
}
