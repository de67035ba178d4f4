// Outlines of a foreground mask: outer borders and hole borders as closed polygons of corner points
// with a parent–child hierarchy (Suzuki and Abe's border following, 1985), the distance transforms
// that place interior samples and grow the mask, and the gray and threshold steps before them.
// Masks are row-major bytes, 0 background and 255 foreground.
#ifndef RELIEF_TRIANGULATION_CONTOURS_HANDLER_H
#define RELIEF_TRIANGULATION_CONTOURS_HANDLER_H

#include <cstdint>
#include <vector>

#include "relief/triangulation/image_to_mesh.h"

namespace kzo::mlw {

// One traced border, in padded-image coordinates while tracing.
struct ContourData {
    std::vector<Vector2> points;
    int32_t parent = -1;
    int32_t id = 0;
    bool isHole = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Links of one contour, -1 for none.
struct Hierarchy {
    int32_t next = -1;
    int32_t previous = -1;
    int32_t firstChild = -1;
    int32_t parent = -1;
};

class ContoursHandler {
public:
    // gray must hold width × height bytes; 1, 3 and 4 channels are understood, others leave it as it is.
    void ConvertGrayImage(const std::vector<uint8_t> &pixels, std::vector<uint8_t> &gray, uint32_t width,
                          uint32_t height, uint32_t channels) const;
    // 255 where (gray > threshold) differs from invert.
    void Threshold(const std::vector<uint8_t> &gray, std::vector<uint8_t> &mask, uint32_t width, uint32_t height,
                   uint8_t threshold, bool invert) const;
    // Grows the foreground by `radius` and fills its holes; a radius of exactly 0 changes nothing.
    void DilateImage(std::vector<uint8_t> &mask, uint32_t width, uint32_t height, float radius) const;
    void FindContours(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height,
                      std::vector<std::vector<Vector2>> &contours, std::vector<Hierarchy> &hierarchy);
    // Positive inside the foreground (distance to the nearest background pixel), negative outside.
    std::vector<float> ComputeSDF(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height) const;

    // The steps of FindContours.
    std::vector<uint8_t> BinarizeAndBorder(const std::vector<uint8_t> &image, uint32_t width, uint32_t height,
                                           uint32_t border) const;
    void InitializeLabels(uint32_t paddedWidth, uint32_t paddedHeight);
    void Suzuki85Algorithm(uint32_t paddedWidth, uint32_t paddedHeight, std::vector<ContourData> &list);
    // Follows one border from (x, y); true when more than 2 points result. Stops on its start once 3
    // points are kept, when a lone pixel has no neighbour, or after W·H steps; a walk that falls into a
    // cycle without reaching that stop is finished arithmetically with the same result.
    bool TraceBorder(uint32_t x, uint32_t y, uint32_t paddedWidth, uint32_t paddedHeight, uint32_t startDirection,
                     std::vector<Vector2> &points, int32_t label);
    // The same walk taking every one of its W·H steps: the reference of the cycle shortcut.
    bool TraceBorderLiteral(uint32_t x, uint32_t y, uint32_t paddedWidth, uint32_t paddedHeight,
                            uint32_t startDirection, std::vector<Vector2> &points, int32_t label);
    static void UpdateTempBuffer(std::vector<Vector2> &points, std::vector<Vector2> &window);
    void FindHolesInContour(const ContourData &outer, uint32_t paddedWidth, uint32_t paddedHeight,
                            std::vector<ContourData> &list, int32_t &counter);
    void FindHolesInHole(const ContourData &hole, uint32_t paddedWidth, uint32_t paddedHeight,
                         std::vector<ContourData> &list, int32_t &counter);
    static bool IsPointInPolygon(const Vector2 &point, const std::vector<Vector2> &polygon);
    static void CalculateBoundingBox(ContourData &contour);
    static void BuildCorrectHierarchy(const std::vector<ContourData> &list, std::vector<std::vector<Vector2>> &contours,
                                      std::vector<Hierarchy> &hierarchy);
    static void LinkTopLevelContours(const std::vector<ContourData> &list, std::vector<Hierarchy> &hierarchy);
    static void RemoveBorderOffset(std::vector<std::vector<Vector2>> &contours, float border);
    static bool IsPointCollinear(const Vector2 &a, const Vector2 &b, const Vector2 &c, float angleDegrees);
    static void DouglasPeuckerSimplify(const std::vector<Vector2> &in, std::vector<Vector2> &out, float epsilon);
    static float PerpendicularDistance(const Vector2 &p, const Vector2 &a, const Vector2 &b);

    // Which walk TraceBorder takes: tests set it to compare the shortcut with the literal walk.
    bool literalTrace = false;

    std::vector<uint8_t> paddedImage;
    std::vector<int32_t> labels;

private:
    void ScanForBorders(const ContourData &around, uint32_t paddedWidth, uint32_t paddedHeight,
                        std::vector<ContourData> &list, int32_t &counter, bool holes);
};

// One-dimensional squared Euclidean distance transform (lower envelope of parabolas, Felzenszwalb and
// Huttenlocher); only finite entries of f are parabola vertices, +inf everywhere without one.
void EuclideanDT1D(const std::vector<float> &f, std::vector<float> &d);
// Distance of every pixel to the nearest pixel of 255 (toForeground) or of 0; +inf without one.
std::vector<float> DistanceTransform(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height,
                                     bool toForeground);
std::vector<uint8_t> CreateMask(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height);
std::vector<uint8_t> InitBorderMarker(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height);
bool OneDilateAndIntersect(std::vector<uint8_t> &marker, const std::vector<uint8_t> &mask, uint32_t width,
                           uint32_t height);
std::vector<uint8_t> InvertMarkerToOutput(const std::vector<uint8_t> &marker, uint32_t width, uint32_t height);
// Every background region not 8-connected to the image border becomes foreground.
std::vector<uint8_t> FillHoles(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height);
// Keeps the first occurrence of every point across all contours, in order.
void ContoursUnique(std::vector<std::vector<Vector2>> &contours);

}  // namespace kzo::mlw

#endif
