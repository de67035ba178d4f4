// Clock geometry and scoring shared by every clock strategy: mask and rectangle measures, hash-driven
// choice, balance preferences, the depth-of-field check and the mesh-poster style table. Stateless;
// bad input gives the neutral value (overlap 1.0, false, an empty list) and an error line.
#ifndef AESTHETIC_CLOCK_CORE_AESTHETIC_TIME_UTILS_H
#define AESTHETIC_CLOCK_CORE_AESTHETIC_TIME_UTILS_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/clock_walk_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"

struct AestheticCompositionData;

class AestheticTimeUtils {
public:
    // Mask measures. `size` is the mask's columns (x) and rows (y), row stride size.x; non-zero is subject.
    // Share of subject cells in `rect`; 1.0 when the rectangle leaves the mask, 0.0 without rows.
    static float checkOverlap(const uint8_t *mask, Rect rect, Point size);
    // The share p, with shares below 0.1 counted as 0 and shares above 0.5 as 1.01 - p.
    static float checkOverlapPurity(const uint8_t *mask, Rect rect, Point size);
    // Share of the rectangle's height from the first subject row down; 0.0 when the subject reaches row 0.
    static float checkOverlapByHeight(const uint8_t *mask, Rect rect, Point size);
    // First subject cell in row-major order, else the rectangle's far corner.
    static Point findMaxHeightPoint(const uint8_t *mask, Rect rect, Point size);

    // Clock part rectangles: `origin` is the clock's top-left, layouts are scaled by scaleX, scaleY.
    static Rect calClockRect(Rect origin, const ClockLayout &layout, float scaleX, float scaleY);
    // Always eight rectangles: hour 0, hour 1, minute 0, minute 1, date, week, lunar, sign; hidden parts zero.
    static void calAllClockRect(Rect origin, const Clock &clock, float scaleX, float scaleY, std::vector<Rect> &out);
    // Against the 512 x 512 mask: the largest overlap, and the area-weighted overlap with purity cut-offs.
    static float calClockOverlap(const uint8_t *mask, const std::vector<Rect> &rects, Rect extra);
    static float calClockOverlapPurity(const uint8_t *mask, const std::vector<Rect> &rects, Rect extra);
    // Largest share of a part (or of `extra`) covered by one target; 0.0 without targets.
    static float calClockIou(const std::vector<Rect> &targets, const std::vector<Rect> &parts, Rect extra);

    // Grid spans (columns, rows) of clock styles and the number of steps a span takes in the time area.
    static void getComponentsTypeInfo(Point &span, bool hasComponents);
    static Rect calComponentsRect(bool hasComponents, Rect clockRect, int32_t unitWidth, int32_t unitHeight,
                                  Point span);
    static Point getTimeTypeInfo(int32_t type, bool tall);
    static Point getTimeSizeInfo(Point span, const AestheticTimeInfo &timeInfo);
    // Region 0..2 of a grid column around `centre`, and of a row in a run of 3 * third + remainder rows.
    static int32_t setPostionX(int32_t column, int32_t centre);
    static int32_t setPostionY(int32_t row, int32_t third, int32_t remainder);

    // Head and body rectangles of the request in image pixels, appended to the given list.
    static void getHeadsForCalTime(const AestheticCompositionData *data, std::vector<Rect> &heads);
    static void getBodyRectsForCalTime(const AestheticCompositionData *data, std::vector<Rect> &bodies);

    // Hash-driven choice. Callers widen the int hash with its sign (clock_number::widenHash).
    static size_t mapHashToRange(uint64_t hashValue, int32_t num);
    // Index into `types` weighted towards styles 18 and 38; -1 for an empty list.
    static long mapHashToRangeWithWeight(uint64_t hashValue, const std::vector<int32_t> &types);
    // Index into `infos`: a style by weight, then one of its candidates by hash.
    static long mapHashToRangeWithClockDetailWeight(uint64_t hashValue,
                                                    const std::vector<EachClockEachPositionInfo> &infos);
    // Keep only the candidates (or styles) of one mesh-poster group drawn by hash among `groups`; nothing
    // when none of `groups` is among them.
    static void filterAestheticMeshPosterByWeights(std::vector<int32_t> &groups,
                                                   std::vector<EachClockEachPositionInfo> &infos, int32_t hashValue);
    static void filterAestheticMeshPosterByWeights(std::vector<int32_t> &groups, ClockStyleInfoMap &styles,
                                                   int32_t hashValue);
    static std::vector<int32_t> getAllTimeType();
    static AestheticTimeResult dealAestheticTimeForTimeType150x(int32_t type, Point coordinate, int32_t hashValue);

    // Preferences from the picture balance. x and y are the column and row regions (0..2) of a candidate.
    static int32_t getPositionPriority(int32_t balance, int32_t x, int32_t y);
    static int32_t getSimplePositionPriority(int32_t balance, int32_t x, int32_t y);
    static int32_t getCornerPositionPriority(int32_t balance, int32_t x, int32_t y);
    static int32_t getTopLeftPriority(int32_t x, int32_t y);
    static int32_t getTopRightPriority(int32_t x, int32_t y);
    static int32_t getBottomLeftPriority(int32_t x, int32_t y);
    static int32_t getBottomRightPriority(int32_t x, int32_t y);
    // Higher priority first, then smaller ratio; stable, so equal candidates keep their order.
    static void sortByBalance(std::vector<ClockResult> &results, const BalanceInfo *info);
    static void updateLocationByBalance(AestheticCompositionData *data, const BalanceInfo *info);
    static std::vector<EachClockEachPositionInfo> getPreferablePositionInfoByBalance(
        const BalanceALLClockEachPositionInfo &groups, const BalanceInfo &info);
    // `first` followed by the candidates of `second` outside `excludedGroup`; all of `second` when
    // `first` is empty.
    static std::vector<EachClockEachPositionInfo> mergePositions(const std::vector<EachClockEachPositionInfo> &first,
                                                                 const std::vector<EachClockEachPositionInfo> &second,
                                                                 int32_t excludedGroup);

    // Depth of field: whether the current clock of `timeInfo` may be drawn behind the subject of the
    // 512 x 512 mask, for that screen, crop (image pixels) and image size.
    static bool isDOfWithSmallMask(AestheticTimeInfo timeInfo, const uint8_t *smallMask, Point deviceInfo,
                                   Rect cropRect, Point pixelMapInfo);
    // Whether the current clock can be checked at all: styles 10-17 with a positive span.
    static bool calDofFlag(const AestheticTimeInfo &timeInfo);
    // The overlap the date part may have.
    static float calDofDataRatio(const AestheticTimeInfo &timeInfo);

    // Mesh-poster groups of the request's clock styles.
    static bool timeTypeToAestheticMeshPosterType(int32_t type, int32_t &group);
    // Writes each clock's group and drops the clocks that have none.
    static void updateAestheticMeshPosterType(AestheticCompositionData *data);

    // ---- Candidate maps and position-region walks ----
    // Per style of `types` (in the order of the request's clocks), the acceptable placements, best first.
    // Maps only grow: a style already present keeps its list.
    static void getOverlapMap(const AestheticCompositionData *data, const std::vector<int32_t> &types,
                              CandidateMap &map, float threshold);
    // Ordered by the balance preference; device type 7 accepts overlaps up to 0.5.
    static void getOverlapMapWithBalance(const AestheticCompositionData *data, const std::vector<int32_t> &types,
                                         CandidateMap &map, const BalanceInfo *info, float threshold);
    // Only placements covering no head; nothing at all without heads.
    static void getIouMap(const AestheticCompositionData *data, const std::vector<int32_t> &types,
                          const std::vector<Rect> &heads, CandidateMap &map);
    static void getIouMapWithBalance(const AestheticCompositionData *data, const std::vector<int32_t> &types,
                                     const std::vector<Rect> &heads, CandidateMap &map, const BalanceInfo *info);

    // Smallest searches over the preferred cells: every cell sharing the least overlap (at most
    // `threshold`), and every cell whose head coverage is at most `threshold`.
    static std::vector<ClockResult> getSmallestOverlapClocks(const AestheticCompositionData *data, Clock clock,
                                                             float threshold);
    // `span` already holds the component rows.
    static std::vector<ClockResult> getSmallestOverlapClocksByTimeInfo(const AestheticCompositionData *data,
                                                                       Clock clock, float threshold, Point span,
                                                                       bool hasComponents);
    static std::vector<ClockResult> getSmallestIouClocks(const AestheticCompositionData *data, Clock clock,
                                                         const std::vector<Rect> &heads, float threshold);
    static void checkAllPositionForSmallestIou(const AestheticCompositionData *data, Clock clock,
                                               const std::vector<Rect> &heads, const CheckSmallestIouParam &param,
                                               std::vector<Rect> &rects, std::vector<ClockResult> &out,
                                               std::vector<Point> &preferred);
    // Smaller replaces the list, equal appends, larger is ignored.
    static void checkDirtyResults(std::vector<ClockResult> &best, float &bestValue, float value, ClockResult candidate);
    // Offers the mirrored style-18 layout of `candidate`'s cell against `bestValue` without lowering it.
    static void getOverlap18Flip(const AestheticCompositionData *data, Clock clock, float bestValue,
                                 ClockResult candidate, std::vector<Rect> &rects, std::vector<ClockResult> &best);

    // Full status walks: every cell on thin screens (width / height below 0.71), the position-region walks
    // on the others.
    static std::vector<ClockResult> calEachClockOverlapStatus(const AestheticCompositionData *data, Clock clock,
                                                              float threshold);
    static void calThinEachClockOverlapStatus(std::vector<ClockResult> &out, const AestheticCompositionData *data,
                                              Point span, bool hasComponents, Clock clock);
    // Appends to `out` and returns it.
    static std::vector<ClockResult> calEachClockIouStatus(const AestheticCompositionData *data, Clock clock,
                                                          const std::vector<Rect> &heads, float threshold,
                                                          std::vector<ClockResult> &out, bool flag);

    static void getFilterClockResult(const std::vector<ClockResult> &in, std::vector<ClockResult> &out,
                                     float threshold);
    // Clear overlap candidates stay; the others give way to the IoU candidates of the same cell.
    static void getCombineMap(const std::pair<int32_t, std::vector<ClockResult>> &overlap,
                              const std::pair<int32_t, std::vector<ClockResult>> &iou, CandidateMap &out);
    // The candidate to use: the last, or the first for a top-row clock with no head in the crop's upper
    // third; -1 without candidates.
    static int32_t getIouClockResultIndex(const std::vector<ClockResult> &results,
                                          const AestheticCompositionData *data);

    // Overlap walk by position region. ratio0 collects clear cells, ratio1 those up to the threshold.
    static void calEachClockOverlapStatusEx(const AestheticCompositionData *data, Clock clock, float threshold,
                                            std::vector<ClockResult> &out);
    static void calEachClockOverlapStatusExNormal(const AestheticCompositionData *data, Clock clock, float threshold,
                                                  std::vector<ClockResult> &out);
    static void calEachClockOverlapStatusExNormalEx(const AestheticCompositionData *data, std::vector<ClockResult> &out,
                                                    std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                                    Clock clock, float threshold);
    static void calEachClockOverlapStatusExFlag(const AestheticCompositionData *data, Clock clock, float threshold,
                                                std::vector<ClockResult> &out);
    static void calEachClockOverlapStatusExFlagReal(const AestheticCompositionData *data, Clock clock, float threshold,
                                                    std::vector<ClockResult> &out);
    static void calEachClockOverlapStatusExC(const AestheticCompositionData *data, Clock clock,
                                             std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             float threshold);
    static void calEachClockOverlapStatusExL(const AestheticCompositionData *data, Clock clock,
                                             std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             float threshold);
    static void calEachClockOverlapStatusExR(const AestheticCompositionData *data, Clock clock,
                                             std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                             float threshold);
    static void calEachClockOverlapStatusExLT(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);
    static void calEachClockOverlapStatusExLM(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);
    static void calEachClockOverlapStatusExLB(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);
    static void calEachClockOverlapStatusExCT(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);
    static void calEachClockOverlapStatusExCM(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);
    static void calEachClockOverlapStatusExCB(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);
    static void calEachClockOverlapStatusExRT(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);
    static void calEachClockOverlapStatusExRM(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);
    static void calEachClockOverlapStatusExRB(const AestheticCompositionData *data, Clock clock,
                                              std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                              float threshold);

    // IoU walk by position region, against `targets` (heads or faces, image pixels).
    static void calEachClockIouStatusEx(const AestheticCompositionData *data, Clock clock,
                                        const std::vector<Rect> &targets, std::vector<ClockResult> &out,
                                        float threshold, bool faceFlag);
    static void calEachClockIouStatusExNormal(const AestheticCompositionData *data, Clock clock,
                                              const std::vector<Rect> &targets, std::vector<ClockResult> &out,
                                              float threshold, bool faceFlag);
    static void calEachClockIouStatusExNormalEx(const AestheticCompositionData *data, Clock clock,
                                                const std::vector<Rect> &targets, std::vector<ClockResult> &out,
                                                std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
                                                float threshold, bool faceFlag);
    // The last three arguments are not used.
    static void calEachClockIouStatusExFlag(const AestheticCompositionData *data, Clock clock,
                                            const std::vector<Rect> &targets, std::vector<ClockResult> &out,
                                            int32_t location, float threshold, bool faceFlag);
    // Runs with threshold 1.0 and no face flag whatever is passed.
    static void calEachClockIouStatusExFlagReal(const AestheticCompositionData *data, Clock clock,
                                                const std::vector<Rect> &targets, std::vector<ClockResult> &out,
                                                float threshold, bool faceFlag);
    static void calEachClockIouStatusExC(const AestheticCompositionData *data, Clock clock,
                                         const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                         std::vector<ClockResult> &ratio1, float threshold, bool faceFlag);
    static void calEachClockIouStatusExL(const AestheticCompositionData *data, Clock clock,
                                         const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                         std::vector<ClockResult> &ratio1, float threshold, bool faceFlag);
    static void calEachClockIouStatusExR(const AestheticCompositionData *data, Clock clock,
                                         const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                         std::vector<ClockResult> &ratio1, float threshold, bool faceFlag);
    static void calEachClockIouStatusExLT(const AestheticCompositionData *data, Clock clock,
                                          const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                          std::vector<ClockResult> &ratio1, float threshold);
    static void calEachClockIouStatusExLB(const AestheticCompositionData *data, Clock clock,
                                          const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                          std::vector<ClockResult> &ratio1, float threshold);
    static void calEachClockIouStatusExCT(const AestheticCompositionData *data, Clock clock,
                                          const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                          std::vector<ClockResult> &ratio1, float threshold);
    static void calEachClockIouStatusExCM(const AestheticCompositionData *data, Clock clock,
                                          const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                          std::vector<ClockResult> &ratio1, float threshold);
    static void calEachClockIouStatusExCB(const AestheticCompositionData *data, Clock clock,
                                          const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                          std::vector<ClockResult> &ratio1, float threshold);
    static void calEachClockIouStatusExRT(const AestheticCompositionData *data, Clock clock,
                                          const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                          std::vector<ClockResult> &ratio1, float threshold);
    static void calEachClockIouStatusExRB(const AestheticCompositionData *data, Clock clock,
                                          const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                          std::vector<ClockResult> &ratio1, float threshold);
    // ---- end of candidate maps and position-region walks ----
};

#endif
