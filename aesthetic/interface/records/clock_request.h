// The clock request of one layout: clock styles with the offsets, sizes and visibility of their parts,
// the variable clocks, and the clock currently shown.
#ifndef AESTHETIC_INTERFACE_RECORDS_CLOCK_REQUEST_H
#define AESTHETIC_INTERFACE_RECORDS_CLOCK_REQUEST_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/interface/records/geometry.h"

// One component of a clock, in grid units relative to the clock's top-left cell.
struct ClockLayout {
    std::string name;  // carried by copies, never read from JavaScript
    Point offset;
    Size size;
    bool isShow = false;
};

struct ClockType {
    int32_t clockType = 0;  // AestheticTimeType
    Point sizeInfo;         // grid columns (x) and rows (y) the style spans
};

struct Clock {
    ClockType clockType;
    ClockLayout hourConf0;
    ClockLayout hourConf1;
    ClockLayout separatorConf;
    ClockLayout minuteConf0;
    ClockLayout minuteConf1;
    ClockLayout dateConf;
    ClockLayout weekConf;
    ClockLayout lunarConf;
    ClockLayout signConf;
    std::vector<ClockLayout> posterSignConf;
    int32_t meshPosterType = 0;  // AestheticMeshPosterType, written by the clock core's style table
};

struct VariableClockRule {
    int32_t defaultVal = 0;
    int32_t step = 0;
    int32_t min = 0;
    int32_t max = 0;
};

constexpr int32_t kVariableClockDefaultType = 450;
constexpr int32_t kVariableClockWithSeparator = 460;
constexpr size_t kVariableClockZIndexSlots = 5;

struct VariableClock {
    int32_t clockType = 0;
    int32_t type = kVariableClockDefaultType;  // 450, 460 (with separator), 470, 471
    ClockLayout hourConf0;
    ClockLayout hourConf1;
    ClockLayout minuteConf0;
    ClockLayout minuteConf1;
    ClockLayout separatorConf;
    bool heightRuleValid = false;
    bool spaceRuleValid = false;
    VariableClockRule heightRule;
    VariableClockRule spaceRule;
    std::array<int32_t, kVariableClockZIndexSlots> zIndex = {-1, -1, -1, -1, -1};
};

struct CurrentClock {
    Point coordinate;  // (-1, -1) inside a request record: nothing shown yet
    Clock clock;
    VariableClock variableClock;
};

// The clock core's working copy of the grid.
struct TimeMeshInfo {
    Rect areaRect;
    int32_t unitWidth = 0;
    int32_t unitHeight = 0;
    bool hasComponents = false;
};

struct AestheticTimeInfo {
    Rect areaRect;
    int32_t unitWidth = 0;
    int32_t unitHeight = 0;
    bool hasComponents = false;
    bool isSignAndVisible = false;
    int32_t timeDesignType = 0;  // non-zero selects the poster clocks
    std::vector<Clock> clocks;   // JavaScript "allClockLayout"
    TimeMeshInfo timeMeshInfo;
    CurrentClock currentLockInfo;

    // Logs the area, the unit sizes, the flags, the clock count and the current coordinate under `name`.
    void print(const std::string &name) const;
};

struct AestheticVariableTimeInfo {
    Rect areaRect;
    double step = 0.0;
    std::vector<VariableClock> allVariableClockLayout;
    int32_t timeDesignType = 0;
    CurrentClock currentClockInfo;
};

#endif
