// Points, sizes, rectangles and the subject mask: the plain geometry every gracelens record is made of.
#ifndef AESTHETIC_INTERFACE_RECORDS_GEOMETRY_H
#define AESTHETIC_INTERFACE_RECORDS_GEOMETRY_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A position with a score; as a size, x is the width and y the height.
struct Point {
    int32_t x = 0;
    int32_t y = 0;
    double score = 0.0;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
};

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    // "Rect(x, y, w, h)" in decimal.
    std::string toString() const {
        return "Rect(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) + ", " +
               std::to_string(height) + ")";
    }
};

struct FacePose {
    double yaw = 0.0;
    double pitch = 0.0;
    double roll = 0.0;
};

// The 512 x 512 subject mask, one byte a cell, row stride 512. Always exactly kMaskBytes long: it is
// zeroed at construction and never resized, so code may index it without checking its size.
constexpr int32_t kMaskSide = 512;
constexpr size_t kMaskBytes = static_cast<size_t>(kMaskSide) * kMaskSide;
using Mask = std::vector<uint8_t>;

inline Mask MakeMask() { return Mask(kMaskBytes, 0); }

#endif
