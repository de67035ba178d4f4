// Scoring of one mesh-poster clock style on the clock grid: besides the plain measures, the overlap of
// the poster's useful parts and of its sign pictures, head and body coverage of the poster with its
// signs, and how much of each person head the poster covers.
#ifndef AESTHETIC_CLOCK_CORE_EACH_CLOCK_CALCULATION_MESH_POSTER_H
#define AESTHETIC_CLOCK_CORE_EACH_CLOCK_CALCULATION_MESH_POSTER_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/each_clock_calculation.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

// Which parts of a poster count: those that must keep clear of the subject mask, or of the heads.
enum CalculationMode : int32_t {
    CALCULATION_OVERLAP = 0,
    CALCULATION_HEAD = 1,
};

// Lives for one poster style of one request; the clock and the request stay the caller's.
class EachClockCalculationMeshPoster : public EachClockCalculation {
public:
    EachClockCalculationMeshPoster(const TimeMeshInfo &meshInfo, const Clock &clock,
                                   const AestheticCompositionData *data);
    // `locations`, when not empty, replaces the cell list chosen by group and screen shape.
    EachClockCalculationMeshPoster(const TimeMeshInfo &meshInfo, const Clock &clock,
                                   const AestheticCompositionData *data, std::vector<Point> locations);

    // The grid walk: every cell scored and marked (with forceChoose and given locations, only those),
    // the listed cells kept as candidates.
    void calEachClockAllPositionInfo(const TimeRectParameter &maskParam, const TimeRectParameter &imageParam,
                                     const SegEffectResult &seg, EachClockAllPositionInfo &out,
                                     const AestheticCompositionData *request) const;

    // Mask space: the largest overlap of the useful clock parts (group 200 only); writes the whole
    // clock's overlap.
    float calClockOverlap(Point cell, const TimeRectParameter &maskParam, const uint8_t *mask,
                          float &clockRectOverlap) const;
    // Mask space: the largest overlap of the useful sign pictures.
    float calMeshPosterOverlap(Point cell, const TimeRectParameter &maskParam, const uint8_t *mask) const;
    // Image space: the largest share of a part (digits, info lines, signs) that one of `rects` covers;
    // `useful` counts only the signs that must keep clear of heads.
    float calMeshPosterIou(Point cell, const TimeRectParameter &imageParam, const std::vector<Rect> &rects,
                           bool useful) const;
    // Image space: the sum over heads and parts of the share of the head that the part covers; may
    // exceed 1.
    float calClockPosterCoverRatio(Point cell, const TimeRectParameter &imageParam,
                                   const std::vector<Rect> &heads) const;

    // Digits, lunar, date and week in mode 1 or for group 200; empty otherwise.
    std::vector<Rect> calUsefulClockDetailRectList(Rect clockRect, const Clock &poster, const TimeRectParameter &param,
                                                   CalculationMode mode) const;
    // The useful signs of the poster's group (200 top, 220 bottom, 240 centre, 260 stack).
    std::vector<Rect> calUsefulSignDetailRectList(Rect clockRect, const Clock &poster, const TimeRectParameter &param,
                                                  CalculationMode mode) const;
    // Every sign picture.
    std::vector<Rect> calSignDetailRectList(Rect clockRect, const Clock &poster, const TimeRectParameter &param) const;
    std::vector<Rect> calUsefulSignDetailRectListForLargeSizeTop(Rect clockRect, const Clock &poster,
                                                                 const TimeRectParameter &param,
                                                                 CalculationMode mode) const;
    std::vector<Rect> calUsefulSignDetailRectListForLargeSizeBottom(Rect clockRect, const Clock &poster,
                                                                    const TimeRectParameter &param,
                                                                    CalculationMode mode) const;
    std::vector<Rect> calUsefulSignDetailRectListForLargeSizeCenter(Rect clockRect, const Clock &poster,
                                                                    const TimeRectParameter &param,
                                                                    CalculationMode mode) const;
    std::vector<Rect> calUsefulSignDetailRectListForLargeSizeStack(Rect clockRect, const Clock &poster,
                                                                   const TimeRectParameter &param,
                                                                   CalculationMode mode) const;

    // Folds one candidate into `all`'s meshMark; an equal coverage does not move a mark held in the
    // middle column.
    void calEachMeshMarkInfo(EachClockAllPositionInfo &all, const EachClockEachPositionInfo &one) const;

    // Cell lists.
    void getPreferableLocationsForDevice(const AestheticCompositionData *request, std::vector<Point> &out) const;
    using EachClockCalculation::getPreferableLocation;
    std::vector<Point> getPreferableLocation(int32_t meshType) const;
    std::vector<Point> getPreferableLocationMulti(int32_t meshType, const AestheticCompositionData *request) const;
    std::vector<Point> getPreferableLocationThin(int32_t meshType, const AestheticCompositionData *request) const;
    std::vector<Point> getPreferableLocationWide(int32_t meshType, const AestheticCompositionData *request) const;
    std::vector<Point> getPreferableLocationSquare(int32_t meshType, const AestheticCompositionData *request) const;
    std::vector<Point> getPreferableLocationDefault() const;
    // The middle column: top, middle and bottom row.
    std::vector<Point> getPreferableLocationMid() const;
    // Sorted by column, then row, each cell once.
    static std::vector<Point> removeDuplicates(std::vector<Point> cells);

    // Appends the person head rectangles only.
    void getOnlyHeadsRect(std::vector<Rect> &out) const;
    // The style's horizontal alignment; MID, with an error line, for a style without one.
    static LocationDistribution calHorizontalAlign(const Clock &poster);

    std::vector<Point> locations;

private:
    int32_t posterGroup() const;
};

#endif
