// Records of the camera mover module: subject rectangles, layout records, crop areas and the video
// result values. Plain data, no Node-API; the readers and builders of dollyrig/module/ fill and pack them.
#ifndef DOLLYRIG_MODULE_DOLLYRIG_RECORDS_H
#define DOLLYRIG_MODULE_DOLLYRIG_RECORDS_H

#include <cstdint>
#include <vector>

// -1 before the caller declares a device; 0 phone (portrait and landscape layouts); 2 large foldable
// (unfolded and folded layouts); 5 television; any other value a single-layout device.
using DollyrigDeviceType = int32_t;

// The subject matting's verdict: 0 matted, 1 stopped (the photo becomes flat), -1 failed.
using MattingResult = int32_t;

// 2 lock screen, 3 home screen; other values select no fixed image.
using DollyrigScreenStatus = int32_t;

// The layout the preview window switches to: 0 folded, 1 unfolded, 2 landscape, 3 portrait.
using DollyrigSwitchMode = int32_t;

namespace OHOS::Media::Camera {

// One subject rectangle in photo pixels; `label` is carried and printed, never interpreted.
struct DollyrigRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t label = 0;
};

// The subject rectangles in the order the caller gave them.
struct DollyrigRectData {
    std::vector<DollyrigRect> rects;

    void print() const;
};

}  // namespace OHOS::Media::Camera

namespace DOLLYRIG_UTILS {

// A rectangle in pixels (the crop areas and surface rectangles).
struct AestheticRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// One layout of the photo: its rectangle, the grown size, its window, its dolly point and move type.
struct DollyrigRectInfo {
    int32_t rectX = 0;
    int32_t rectY = 0;
    int32_t rectW = 0;
    int32_t rectH = 0;
    int32_t expandWidth = 0;
    int32_t expandHeight = 0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    int32_t dollyX = 0;
    int32_t dollyY = 0;
    int32_t type = 0;
};

// The parsed layout object of a photo load.
struct InputConfig {
    int32_t baseX = 0;
    int32_t baseY = 0;
    int32_t baseWidth = 0;
    int32_t baseHeight = 0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    int32_t dollyX = 0;
    int32_t dollyY = 0;
    DollyrigRectInfo primary;    // phone portrait, large foldable unfolded
    DollyrigRectInfo folded;     // large foldable folded
    DollyrigRectInfo landscape;  // phone landscape
};

}  // namespace DOLLYRIG_UTILS

namespace DOLLYRIG_JSONS {

struct VideoResolution {
    int32_t width = 0;
    int32_t height = 0;
};

// One story-board segment of the large-foldable video: endFrame -1 is a still, duration -1 is derived.
struct BigFoldStoryInfo {
    int32_t id = 0;
    int32_t staticFrame = 0;
    int32_t startFrame = 0;
    int32_t endFrame = -1;
    int32_t duration = -1;
    bool isStaticUnfold = false;
};

}  // namespace DOLLYRIG_JSONS

#endif
