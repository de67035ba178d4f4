// Per-style results of the square-screen animal clock; styles 10 to 14 log their grid position.
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/clock_refined/refined_result_builder.h"

namespace {

// Turns a chosen candidate and a hash into a finished result, with one method for each clock style
// from 10 to 17. Every method only forwards to a shared filler, adding the owner name, its style
// constant and a font table, and keeps no state between calls. All eight share one signature, so a
// caller can select among them by style without treating any of them differently.
constexpr const char *kOwner = "AestheticTimeAnimalReFinedSquare";

}  // namespace

// The style constant and the font table are passed separately and nothing here checks that they
// belong together, so a new or copied method must change both, or a result would carry one style
// with the fonts of another.
void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForTimeType10(AestheticTimeResult &result,
                                                                      ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_10, refined_fonts::kFonts10, result, clockResult, hashValue);
}
void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForTimeType11(AestheticTimeResult &result,
                                                                      ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_11, refined_fonts::kFonts11, result, clockResult, hashValue);
}
void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForTimeType12(AestheticTimeResult &result,
                                                                      ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_12, refined_fonts::kFonts12, result, clockResult, hashValue);
}
void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForTimeType13(AestheticTimeResult &result,
                                                                      ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_13, refined_fonts::kFonts13, result, clockResult, hashValue);
}
void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForTimeType14(AestheticTimeResult &result,
                                                                      ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_14, refined_fonts::kFonts14, result, clockResult, hashValue);
}
void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForTimeType15(AestheticTimeResult &result,
                                                                      ClockResult &clockResult, int32_t hashValue) {
    // Style 15 takes the animal table, while the other styles take the table named by their number
    // alone.
    refined_result::fillLoggingHash(kOwner, TIME_TYPE_15, refined_fonts::kFonts15Animals, result, clockResult,
                                    hashValue);
}
void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForTimeType16(AestheticTimeResult &result,
                                                                      ClockResult &clockResult, int32_t hashValue) {
    refined_result::fillLoggingHash(kOwner, TIME_TYPE_16, refined_fonts::kFonts16, result, clockResult, hashValue);
}
// The highest style with a method here; a style 18 candidate has no counterpart in this class.
void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForTimeType17(AestheticTimeResult &result,
                                                                      ClockResult &clockResult, int32_t hashValue) {
    refined_result::fillLoggingHash(kOwner, TIME_TYPE_17, refined_fonts::kFonts17, result, clockResult, hashValue);
}
