// Inputs of the crop geometry and crop rules: screen and image sizes, clip and zoom parameters, and the
// per-person record the human rules work on.
#ifndef AESTHETIC_COMPOSITION_CROP_PARAMS_H
#define AESTHETIC_COMPOSITION_CROP_PARAMS_H

#include <cstddef>
#include <cstdint>

#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

struct AestheticExtraData {
    Point deviceInfo;    // screen width (x) and height (y)
    Point pixelMapInfo;  // photo width (x) and height (y)
    int32_t deviceType = 0;
    double heightRatio = 0.0;  // share of the screen height below the clock zone
};

struct ClipPara {
    int32_t anchorX = 0;
    float xRatio = 0.0f;
    bool xFlag = false;
    bool isLeftClipBalance = false;
    int32_t anchorY = 0;
    float yRatio = 0.0f;
    bool yFlag = false;
    float scale = 0.0f;
};

struct CalInputInfo {
    Rect zoomRect;  // its height becomes heightShare of the screen height
    float heightShare = 0.0f;
    int32_t top = 0;  // image y that lands at topShare of the screen height
    float topShare = 0.0f;
    Rect anchorRect;  // its horizontal centre lands at xShare of the screen width
    float xShare = 0.0f;
};

enum BonesType : int32_t {
    BONES_TYPE_ALL = 0,
    BONES_TYPE_HALF = 1,
    BONES_TYPE_FACE = 2,
    BONES_TYPE_NONE = 3,
};

// HumanMetadata::faceOrientation.
enum FaceOrientation : int32_t {
    FACE_FRONTAL = 0,
    FACE_TURNED_POSITIVE = 1,  // yaw above 15 degrees, or the nose right of the eyes' middle
    FACE_TURNED_NEGATIVE = 2,
};

// Key points of a complete skeleton.
constexpr size_t kSkeletonPointCount = 17;

struct HumanMetadata {
    bool hasFace = false;
    bool hasHead = false;
    bool hasBones = false;
    bool hasBody = false;
    int32_t bonesType = BONES_TYPE_NONE;
    Rect bodyRect;
    Rect headRect;
    Face face;
    Bones bones;
    int32_t faceOrientation = 0;
};

// A rectangle by its corners: (x1, y1) the minimum, (x2, y2) the maximum.
struct RectPoint {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

#endif
