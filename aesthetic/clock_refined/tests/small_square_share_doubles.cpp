// Scripted doubles of the small-square share, which the refined clock tests do not exercise: the least
// behaviour of their module placeholders.
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/interface/aesthetic_log.h"

// Writes a log line and nothing else, so the result stays exactly as the caller passed it in.
void AestheticTimeAnimalReFinedSmallSquare::dealAestheticTime(AestheticCompositionData *, AestheticTimeResult &) {
    AC_LOGI("double AestheticTimeAnimalReFinedSmallSquare::dealAestheticTime");
}

// The first map is left alone, while the three landscape maps are emptied, so entries from an
// earlier call cannot linger in them.
void AestheticTimeHumanReFinedSmallSquare::getSpecifyTypeSet(CandidateMap &, CandidateMap &landscapeLarge,
                                                             CandidateMap &landscapeMid, CandidateMap &landscapeSmall) {
    AC_LOGI("double AestheticTimeHumanReFinedSmallSquare::getSpecifyTypeSet");
    landscapeLarge.clear();
    landscapeMid.clear();
    landscapeSmall.clear();
}

// Reports success with a default balance, whatever the rectangle, so a caller that goes on after
// true works with default values.
bool AestheticTimeHumanReFinedSmallSquare::validateMaskDistributionParams(const Rect &, BalanceInfo &info) {
    AC_LOGI("double AestheticTimeHumanReFinedSmallSquare::validateMaskDistributionParams");
    info = BalanceInfo();
    return true;
}

void AestheticTimeHumanReFinedSmallSquare::calculateDistributionBoundaries(const Rect &,
                                                                           DistributionBoundaries &boundaries) {
    AC_LOGI("double AestheticTimeHumanReFinedSmallSquare::calculateDistributionBoundaries");
    // Resets every boundary to its default, so nothing from the rectangle reaches the caller.
    boundaries = DistributionBoundaries();
}

// The mask pointer is not read here, so its content and size have no effect. The balance is reset
// and not added to.
void AestheticTimeHumanReFinedSmallSquare::calculateMaskDistribution(const unsigned char *, const Rect &,
                                                                     DistributionBoundaries, BalanceInfo &info) {
    AC_LOGI("double AestheticTimeHumanReFinedSmallSquare::calculateMaskDistribution");
    info = BalanceInfo();
}

// A free function, not a member. It ignores its three flags and drops nothing: the source is
// passed by value and moved into the output, replacing what was there.
void filterDofOverlapHelper(CandidateMap source, bool, bool, bool, CandidateMap &filtered) {
    AC_LOGI("double filterDofOverlapHelper");
    filtered = std::move(source);
}

// Leaves all three lists empty, as if no clock of styles 11, 12 or 13 had been scored.
void AestheticTimeHumanReFinedSmallSquare::getFaceIouArray(AestheticCompositionData *, std::vector<Rect>,
                                                           std::vector<ClockResult> &results11,
                                                           std::vector<ClockResult> &results12,
                                                           std::vector<ClockResult> &results13) {
    AC_LOGI("double AestheticTimeHumanReFinedSmallSquare::getFaceIouArray");
    results11.clear();
    results12.clear();
    results13.clear();
}

bool AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForFaceComplete(AestheticCompositionData *,
                                                                            AestheticTimeResult &,
                                                                            std::vector<ClockResult>,
                                                                            std::vector<ClockResult>,
                                                                            std::vector<ClockResult>) {
    AC_LOGI("double AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForFaceComplete");
    // False whatever the lists contain, with the result unchanged.
    return false;
}

// Gives false for either order of two clocks, changes neither of them, and, unlike the other
// doubles here, writes no log line.
bool AestheticTimeHumanReFinedSmallSquare::compareClocks(int32_t, ClockResult &, ClockResult &,
                                                         std::unordered_map<int32_t, int32_t>,
                                                         std::unordered_map<int32_t, int32_t>) {
    return false;
}
