// Records of the clock choice: the chosen clock, scored candidates, per-cell scores and picture balance.
#ifndef AESTHETIC_CLOCK_CORE_CLOCK_RECORDS_H
#define AESTHETIC_CLOCK_CORE_CLOCK_RECORDS_H

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"

constexpr int32_t kDefaultTimeType = 11;
constexpr int32_t kResultKindVariableClock = 2;

// The chosen clock that goes back to the caller.
struct AestheticTimeResult {
    int32_t status = -1;  // 0 ok, 2 thin scene fallback (packed as a plain clock), -1 none chosen
    Point coordinate;
    int32_t timeType = kDefaultTimeType;  // AestheticTimeType; "meshType" in JavaScript
    VariableClock variableClock;
    int32_t zIndex = -1;
    int32_t resultKind = -1;  // kResultKindVariableClock marks a variable clock result
    int32_t fontType = 0;
    bool isDof = false;
    int32_t xPosition = 0;  // grid column 0-2
    int32_t yPosition = 0;  // grid row 0-2
};

// One scored candidate; smaller ratio is better.
struct ClockResult {
    float ratio = 0.0f;
    float ratioFlag = 0.0f;
    Point coordinate;
    int32_t xPostion = 0;
    int32_t yPostion = 0;
    int32_t type = 0;
};

// Clock style -> candidates, best first.
using CandidateMap = std::unordered_map<int32_t, std::vector<ClockResult>>;

struct EachClockEachPositionInfo {
    Point coord;
    float iou = 1.0f;
    float overlap = 1.0f;
    float flipIou = 1.0f;
    float flipBodyIou = 1.0f;
    float flipOverlap = 1.0f;
    float bodyIou = 1.0f;
    int32_t clockType = 0;
    int32_t meshPosterType = 0;
    float signOverlap = 1.0f;
    float meshIou = 1.0f;
    float usefulMeshIou = 1.0f;
    float meshBodyIou = 1.0f;
    float coverageRatio = 1.0f;
    bool isBottomCenter = false;
    float allOverlap = 1.0f;
};

struct ClockMarkInfo {
    Point minIouCoord;
    Point minOverlapCoord;
    Point minBodyIouCoord;
    Point minProtectedOverlapCoord;
    Point minCoverageCoord;
    float minIou = 1.0f;
    float minOverlap = 1.0f;
    float minBodyIou = 1.0f;
    float minProtectedOverlap = 1.0f;
    float minCoverage = 100.0f;
    int32_t minBodyIouType = 0;
    int32_t minIouType = 0;
    int32_t minOverlapType = 0;
    int32_t minProtectedOverlapType = 0;
    int32_t minCoverageType = 0;

    // One info line per measure, each with its cell and style.
    void print(const std::string &name) const;
};

struct EachClockAllPositionInfo {
    std::vector<EachClockEachPositionInfo> allPositionInfo;
    ClockMarkInfo clockMark;
    ClockMarkInfo meshMark;
    std::vector<Point> leftLocations;
    std::vector<Point> rightLocations;
    std::vector<Point> midLocations;
    std::vector<Point> bottomLocations;
    std::vector<Point> topLocations;

    // The preferred cells of a grid of `columns` x `rows` steps: the corners and the middle of the top
    // and bottom rows. A grid narrower than two steps uses column 0 as its middle.
    void setPreferredLocations(int32_t columns, int32_t rows);
};

// Clock style -> its candidates. Ordered by style, so that every pick by hash walks the styles in the
// same order on every build.
using ClockStyleInfoMap = std::map<int32_t, EachClockAllPositionInfo>;

struct AllClockPositionInfo {
    ClockStyleInfoMap allInfo;
    ClockStyleInfoMap overlapInfo;
    ClockStyleInfoMap bodyIouInfo;
    ClockStyleInfoMap iouInfo;
    ClockMarkInfo clockMark;
    ClockMarkInfo meshMark;

    // Copies of the styles of `map` into the lists of their digit layouts, in the map's order.
    static void getSpecifyTypeSet(std::vector<EachClockAllPositionInfo> &vertical,
                                  std::vector<EachClockAllPositionInfo> &landscapeLarge,
                                  std::vector<EachClockAllPositionInfo> &landscapeMid,
                                  std::vector<EachClockAllPositionInfo> &landscapeSmall, const ClockStyleInfoMap &map);
    // The same for the 15x styles 150-156 of `allInfo`.
    void getAll15xClockTypeSet(std::vector<EachClockAllPositionInfo> &vertical,
                               std::vector<EachClockAllPositionInfo> &landscapeLarge,
                               std::vector<EachClockAllPositionInfo> &landscapeMid,
                               std::vector<EachClockAllPositionInfo> &landscapeSmall) const;
};

struct BalanceInfo {
    int32_t position = 0;   // Position
    int32_t xPosition = 1;  // 0 left, 1 centre, 2 right
    int32_t yPosition = 1;  // 0 top, 1 middle, 2 bottom
};

struct BalanceCompositionParams {
    const uint8_t *mask = nullptr;  // 512 x 512, stride 512
    Rect cropRect;
    Point pixelMapInfo;
    bool subjectOnly = false;
};

// Every style's candidates grouped by where their cell lies in that style's grid; a candidate joins
// every group it fits.
struct BalanceALLClockEachPositionInfo {
    BalanceALLClockEachPositionInfo() = default;
    explicit BalanceALLClockEachPositionInfo(const ClockStyleInfoMap &styles);

    std::vector<EachClockEachPositionInfo> midInfos;
    std::vector<EachClockEachPositionInfo> topInfos;
    std::vector<EachClockEachPositionInfo> leftInfos;
    std::vector<EachClockEachPositionInfo> rightInfos;
    std::vector<EachClockEachPositionInfo> bottomInfos;
    std::vector<EachClockEachPositionInfo> leftTopInfos;
    std::vector<EachClockEachPositionInfo> rightTopInfos;
    std::vector<EachClockEachPositionInfo> leftBottomInfos;
    std::vector<EachClockEachPositionInfo> rightBottomInfos;
};

// Grid positions of the 3 x 3 clock grid.
enum Position : int32_t {
    POSITION_CENTER = 0,
    POSITION_CENTER_TOP = 1,
    POSITION_CENTER_BOTTOM = 2,
    POSITION_LEFT_MIDDLE = 3,
    POSITION_RIGHT_MIDDLE = 4,
    POSITION_LEFT_TOP = 5,
    POSITION_RIGHT_TOP = 6,
    POSITION_LEFT_BOTTOM = 7,
    POSITION_RIGHT_BOTTOM = 8,
};

// Clock style numbers.
enum AestheticTimeType : int32_t {
    TIME_TYPE_10 = 10,
    TIME_TYPE_11 = 11,
    TIME_TYPE_12 = 12,
    TIME_TYPE_13 = 13,
    TIME_TYPE_14 = 14,
    TIME_TYPE_15 = 15,
    TIME_TYPE_16 = 16,
    TIME_TYPE_17 = 17,
    TIME_TYPE_18 = 18,
    TIME_TYPE_30 = 30,
    TIME_TYPE_31 = 31,
    TIME_TYPE_34 = 34,
    TIME_TYPE_35 = 35,
    TIME_TYPE_38 = 38,
    // Styles with the 15x layouts, drawn with font 10.
    TIME_TYPE_150 = 150,
    TIME_TYPE_151 = 151,
    TIME_TYPE_152 = 152,
    TIME_TYPE_153 = 153,
    TIME_TYPE_154 = 154,
    TIME_TYPE_155 = 155,
    TIME_TYPE_156 = 156,
    TIME_TYPE_157 = 157,
    // Mesh-poster styles; each group runs from its first style (200, 220, 240, 260).
    TIME_TYPE_200 = 200,
    TIME_TYPE_210 = 210,
    TIME_TYPE_220 = 220,
    TIME_TYPE_226 = 226,
    TIME_TYPE_240 = 240,
    TIME_TYPE_246 = 246,
    TIME_TYPE_260 = 260,
    TIME_TYPE_272 = 272,
    // Variable clocks.
    TIME_TYPE_450 = 450,
    TIME_TYPE_460 = 460,
    TIME_TYPE_470 = 470,
    TIME_TYPE_471 = 471,
};

// Components of a clock, the keys of the component-rectangle maps.
enum ClockShowType : int32_t {
    CLOCK_SHOW_HOUR0 = 0,
    CLOCK_SHOW_HOUR1 = 1,
    CLOCK_SHOW_MINUTE0 = 2,
    CLOCK_SHOW_MINUTE1 = 3,
    CLOCK_SHOW_DATE = 5,
    CLOCK_SHOW_WEEK = 6,
    CLOCK_SHOW_LUNAR = 7,
    CLOCK_SHOW_SIGN = 8,
    CLOCK_SHOW_COMPONENTS = 9,
};

// Mesh-poster groups, each named by its first style.
enum AestheticMeshPosterType : int32_t {
    MESH_POSTER_200 = 200,
    MESH_POSTER_220 = 220,
    MESH_POSTER_240 = 240,
    MESH_POSTER_260 = 260,
};

// Horizontal alignment of a mesh-poster style.
enum LocationDistribution : int32_t {
    LEFT = 0,
    MID = 1,
    RIGHT = 2,
};

#endif
