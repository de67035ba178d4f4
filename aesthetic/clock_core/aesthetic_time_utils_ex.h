// Picture balance: where the subject's weight lies inside the crop, as a position of the 3 x 3 grid, so
// that the clock can sit on the side the subject leaves free.
#ifndef AESTHETIC_CLOCK_CORE_AESTHETIC_TIME_UTILS_EX_H
#define AESTHETIC_CLOCK_CORE_AESTHETIC_TIME_UTILS_EX_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/clock_walk_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"

struct AestheticCompositionData;

// The mask-space crop whose cell weights are summed, with its centre.
struct BalanceWeightCalculationParams {
    const uint8_t *mask = nullptr;  // 512 x 512, stride 512
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;   // exclusive
    int32_t bottom = 0;  // exclusive
    int32_t centerX = 0;
    int32_t centerY = 0;
    bool subjectOnly = false;
};

class AestheticTimeUtilsEX {
public:
    // Fills `info` from the subject cells (bytes of 129 or more) inside the crop; the centre {0, 1, 1}
    // on any invalid input.
    static void calCompositionBalance(const BalanceCompositionParams &params, BalanceInfo *info);
    static bool checkBalanceInputs(const BalanceCompositionParams &params, const BalanceInfo *info);
    // Clamps the mask-space rectangle to the mask; true when some of it remains.
    static bool checkBounds(Rect maskRect, int32_t &left, int32_t &top, int32_t &right, int32_t &bottom);
    // Weights 100 x distance from the centre, summed per side: the subject's, or the background's
    // mirrored when the subject is the smaller part and not asked for alone.
    static void calBalanceWeights(const BalanceWeightCalculationParams &params, int64_t &left, int64_t &right,
                                  int64_t &top, int64_t &bottom);
    // (a - b) / max(a, b) in [-1, 1]; 0 when both are 0.
    static float calBMValue(int64_t a, int64_t b);
    // h > 0: weight to the right; v > 0: weight at the top.
    static Position determinePosition(float h, float v);
    static Position checkCornerPosition(float h, float v);
    static Position checkEdgePosition(float h, float v);
    // Grid column and row of a position; the centre (1, 1) outside 0..8.
    static void getPositionCoordinates(int32_t position, int32_t &x, int32_t &y);
    static void setDefaultBalanceResult(BalanceInfo *info);
    // A centred subject location takes the balance column.
    static void fixLocationBalance(const BalanceInfo *info, AestheticCompositionData *data);
    // The seven preferred cells of a grid of `columns` x `rows` steps.
    static std::vector<Point> getPreferableLocation(int32_t columns, int32_t rows);
    static bool isInPreferableList(const std::vector<Point> &list, const Point &cell);

    // ---- Cell walks of the position regions ----
    // Overlap with the subject mask: ratio0 collects clear cells, ratio1 those up to the threshold. The
    // side middle bands (LM, RM) hold style 18 only; style 18 also tries each cell mirrored.
    static void traverseEachClockOverlapExLT(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    static void traverseEachClockOverlapExLM(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    static void traverseEachClockOverlapExLB(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    static void traverseEachClockOverlapExCT(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    static void traverseEachClockOverlapExCM(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    static void traverseEachClockOverlapExCB(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    static void traverseEachClockOverlapExRT(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    static void traverseEachClockOverlapExRM(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    static void traverseEachClockOverlapExRB(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             const AestheticCompositionData *data, Clock clock, float threshold);
    // The mirrored style-18 layout of `candidate`'s cell; nothing with components or a visible sign.
    static void traverseEachClockOverlapExFlip(std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                               const AestheticCompositionData *data, Clock clock, float threshold,
                                               ClockResult candidate, std::vector<Rect> &partRects);
    // The eight part rectangles by component; empty (and an error line) for fewer than eight.
    static ClockComponentMap getClockMap18(const AestheticCompositionData *data, std::vector<Rect> &partRects);
    // Top-aligned parts moved to the bottom and bottom-aligned parts to the top, between the top of hour 0
    // and the bottom of lunar.
    static std::vector<Rect> getFlipRectsForClockType18(std::vector<Rect> &partRects, ClockComponentMap map);

    // Head (or face) coverage; note the order: passing list, threshold, clear list.
    static void traverseEachClockIouStatusExLT(const AestheticCompositionData *data, Clock clock,
                                               const std::vector<Rect> &targets, std::vector<ClockResult> &ratio1,
                                               float threshold, std::vector<ClockResult> &ratio0);
    static void traverseEachClockIouStatusExLB(const AestheticCompositionData *data, Clock clock,
                                               const std::vector<Rect> &targets, std::vector<ClockResult> &ratio1,
                                               float threshold, std::vector<ClockResult> &ratio0);
    static void traverseEachClockIouStatusExCT(const AestheticCompositionData *data, Clock clock,
                                               const std::vector<Rect> &targets, std::vector<ClockResult> &ratio1,
                                               float threshold, std::vector<ClockResult> &ratio0);
    static void traverseEachClockIouStatusExCM(const AestheticCompositionData *data, Clock clock,
                                               const std::vector<Rect> &targets, std::vector<ClockResult> &ratio1,
                                               float threshold, std::vector<ClockResult> &ratio0);
    static void traverseEachClockIouStatusExCB(const AestheticCompositionData *data, Clock clock,
                                               const std::vector<Rect> &targets, std::vector<ClockResult> &ratio1,
                                               float threshold, std::vector<ClockResult> &ratio0);
    static void traverseEachClockIouStatusExRT(const AestheticCompositionData *data, Clock clock,
                                               const std::vector<Rect> &targets, std::vector<ClockResult> &ratio1,
                                               float threshold, std::vector<ClockResult> &ratio0);
    static void traverseEachClockIouStatusExRB(const AestheticCompositionData *data, Clock clock,
                                               const std::vector<Rect> &targets, std::vector<ClockResult> &ratio1,
                                               float threshold, std::vector<ClockResult> &ratio0);
    // ---- end of cell walks ----
};

#endif
