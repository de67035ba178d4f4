// Records of the clock choice: the chosen clock, scored candidates, per-cell scores and picture balance.
#ifndef AESTHETIC_CLOCK_CORE_CLOCK_RECORDS_H
#define AESTHETIC_CLOCK_CORE_CLOCK_RECORDS_H

#include <cstdint>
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
};

struct AllClockPositionInfo {
    std::unordered_map<int32_t, EachClockAllPositionInfo> allInfo;
    std::unordered_map<int32_t, EachClockAllPositionInfo> overlapInfo;
    std::unordered_map<int32_t, EachClockAllPositionInfo> bodyIouInfo;
    std::unordered_map<int32_t, EachClockAllPositionInfo> iouInfo;
    ClockMarkInfo clockMark;
    ClockMarkInfo meshMark;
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

struct BalanceALLClockEachPositionInfo {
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
