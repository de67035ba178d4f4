// The subjects of a photo as the caller describes them: people, animals and the segmentation result.
#ifndef AESTHETIC_INTERFACE_RECORDS_SUBJECTS_H
#define AESTHETIC_INTERFACE_RECORDS_SUBJECTS_H

#include <cstdint>
#include <vector>

#include "aesthetic/interface/records/geometry.h"

struct Face {
    Rect rect;
    FacePose pose;
    std::vector<Point> points;  // five landmarks
};

struct Bones {
    Rect rect;
    std::vector<Point> points;  // 17 key points, 0-4 the head; score is the confidence

    // Box of the head points (0-4) whose score is above 0; the zero rectangle when fewer than five points
    // are given or the box is empty (defined with the multi-person crop rules).
    Rect calHeadBonesRect() const;
};

// Where the eyes of the people lie in a crop.
enum EyesPositionStatus : int32_t {
    NO_EYES = 0,     // no eye inside the crop
    TOP_EYES = 1,    // an eye inside the crop above its top-eye mark
    LOWER_EYES = 2,  // eyes inside the crop, none above the mark
};

struct HumanJsMetadata {
    std::vector<Rect> humanRects;
    std::vector<Rect> headRects;
    std::vector<Bones> bones;
    std::vector<Face> faces;

    // A face or head rectangle near the crop's top edge.
    bool isTopHead(const Rect &crop) const;
    // An eye inside the crop above 5/12 of its height.
    bool isTopEye(const Rect &crop) const;
    // Two per face and two per skeleton; zero points where the landmarks are missing.
    std::vector<Point> getEyes() const;
};

struct AnimalJsMetadata {
    std::vector<Rect> dogRects;
    std::vector<Rect> catRects;
    std::vector<Rect> dogHeadRects;
    std::vector<Rect> catHeadRects;
};

struct SegEffectResult {
    int32_t status = 0;  // -1 when the request carried no segmentation
    Mask smallMask = MakeMask();
    Rect segRect;     // subject bounding box in image pixels
    Point imageType;  // x: class index (2 animal), score: class score
};

// Subject kinds of Metadata::imageType; any other value takes the scene path.
enum ImageType : int32_t {
    IMAGE_TYPE_HUMAN = 0,
    IMAGE_TYPE_ANIMAL = 1,
    IMAGE_TYPE_HUMAN_AND_ANIMAL = 4,
};

struct Metadata {
    int32_t imageType = 0;
    HumanJsMetadata humanMetadata;
    AnimalJsMetadata animalMetadata;
    SegEffectResult segInfo;
    int32_t hashValue = 0;  // picture hash; 0 picks the first of equal choices
    int32_t deviceType = 0;

    // Head rectangles in image pixels: cat heads, dog heads, faces, person heads, skeleton heads.
    void getHeadRectList(std::vector<Rect> &heads, bool log) const;
    // Clears `out`, then appends cats, dogs, people and skeletons (and the segmented subject when asked).
    void getBodyRectList(std::vector<Rect> &out, bool useSegRect) const;
    // Appends one rectangle per face-like region.
    void getFaceRectList(std::vector<Rect> &list) const;
    void printHeadBodyRect() const;
    EyesPositionStatus getHumanEyesPositionStatus(const Rect &crop) const;
};

#endif
