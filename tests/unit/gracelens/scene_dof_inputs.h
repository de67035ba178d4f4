// Owners of the borrowed inputs of the scene depth-of-field decision, for C++ tests.
#ifndef TESTS_UNIT_GRACELENS_SCENE_DOF_INPUTS_H
#define TESTS_UNIT_GRACELENS_SCENE_DOF_INPUTS_H

#include <vector>

#include "aesthetic/interface/scene_dof_logic.h"

// Owns the buffers that a depth-of-field request only points to: a test fills in the fields and
// hands paras() to the code under test. The result carries a pointer into depth, so this object
// must outlive it and depth must not be resized meanwhile. The mask is not owned; the test keeps
// it alive.
struct SceneDofInputs {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<float> depth;
    DepthLayers layers;
    IntRegions clockAreas;
    IntRegions keyAreas;
    // Order is x offset, y offset, scale; the default maps the screen onto the picture unchanged.
    std::vector<float> imageTrans{0.0f, 0.0f, 1.0f};
    NativePixelMap *mask = nullptr;
    int32_t maskWidth = 0;
    int32_t maskHeight = 0;
    // Counted in pixels, not bytes.
    int32_t maskStride = 0;
    int32_t salientType = 0;
    float clockThreshold = 0.3f;
    float dateThreshold = 0.1f;
    float artSignThreshold = 0.2f;
    float centerPercentage = 0.5f;

    SceneDofInputs(int32_t w, int32_t h, float fill) : width(w), height(h), depth(static_cast<size_t>(w) * h, fill) {}

    float &at(int x, int y) { return depth[static_cast<size_t>(y) * width + x]; }

    // Right and bottom are exclusive, and the argument order is left, top, right, bottom, unlike
    // ClockRect. There is no bounds check, so the area must lie inside the picture.
    void fillRect(int left, int top, int right, int bottom, float value) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                at(x, y) = value;
            }
        }
    }

    SceneDofLogicParas paras() const {
        return SceneDofLogicParas{
            width,      height,          maskWidth,     maskHeight,       maskStride,      width,    nullptr,
            mask,       mask != nullptr, depth.data(),  layers,           clockAreas,      keyAreas, salientType,
            imageTrans, clockThreshold,  dateThreshold, artSignThreshold, centerPercentage};
    }
};

#endif
