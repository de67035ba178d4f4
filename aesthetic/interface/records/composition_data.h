// AestheticCompositionData: the request and result record of one composition or clock request.
// Large (three Metadata with their masks): always made with std::make_unique.
#ifndef AESTHETIC_INTERFACE_RECORDS_COMPOSITION_DATA_H
#define AESTHETIC_INTERFACE_RECORDS_COMPOSITION_DATA_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

// Older-interface pixel map handle, owned by its JavaScript object (image_pixel_map_mdk.h).
struct NativePixelMap_;
typedef struct NativePixelMap_ NativePixelMap;

struct AestheticCompositionResult {
    int32_t status = 0;  // -1 failed
    Rect cropRect;       // in image pixels
};

constexpr double kDefaultHeightRatio = 0.7792;

struct AestheticCompositionData {
    AestheticCompositionData() {
        timeInfo.currentLockInfo.coordinate = Point{-1, -1, 0.0};
        variableTimeInfo.currentClockInfo.coordinate = Point{-1, -1, 0.0};
    }

    Rect cropRect;  // the caller's own crop
    Point pixelMapInfo;
    Point deviceInfo;
    Metadata metadata;
    NativePixelMap *pixelMap = nullptr;
    AestheticCompositionResult compositionResult;
    AestheticTimeInfo timeInfo;
    AestheticVariableTimeInfo variableTimeInfo;
    int32_t location = 1;  // subject position in the crop: 0 left, 1 centre, 2 right
    bool forceChoose = false;
    bool hasTimeInfo = false;
    bool hasVariableTimeInfo = false;

    // Multi-device request.
    std::vector<Point> deviceInfos;
    std::vector<Rect> cropRects;
    std::vector<AestheticTimeInfo> timeInfos;
    std::vector<AestheticVariableTimeInfo> variableTimeInfos;
    std::vector<std::vector<Clock>> backupAllClockLayouts;

    std::vector<Clock> backupAllClockLayout;
    std::vector<AestheticTimeInfo> deviceTimeInfos;
    std::vector<AestheticCompositionResult> compositionResultList;
    std::vector<int32_t> locationList;
    std::vector<AestheticTimeResult> timeResultList;

    // Linkage between layouts.
    bool dealThinLinkageTime = false;
    bool isSquareTimeResultReused = false;
    bool hasSquareTimeResult = false;
    AestheticTimeResult squareTimeResult;
    AestheticTimeResult otherSquareTimeResult;
    bool flagDevice = false;

    AestheticTimeResult timeResult;
    AestheticTimeResult wideTimeResult;

    bool isSmallFold = false;
    bool isFoldedStatus = false;
    bool aestheticMultiFlag = false;
    bool isLockScreen = false;
    int32_t deviceType = 0;
    int32_t linkedDeviceType = 0;  // DeviceType of the multi-device variable clock
    double heightRatio = kDefaultHeightRatio;
    float lockScreenRatio = 1.0f;

    // Lock-screen conversion.
    Point offsetPixelMapInfo;
    Point originPixelMapInfo;
    Metadata offsetMetadata;
    Metadata originMetadata;

    // Set by the crop rules, read by the clock strategies.
    bool isSegComposition = false;
    bool isCloseUp = false;
    bool isSingle = false;
    bool isWideSubject = false;
    bool anyBodyFound = false;  // a multi-animal rule saw an animal with a body (never cleared)
    bool isInsideGroup = false;
    int32_t layoutCode = 0;
    int32_t BodyType = 3;  // BonesType of the chosen crop
};

#endif
