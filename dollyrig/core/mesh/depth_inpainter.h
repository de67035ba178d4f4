// Fills the depth of a layer's hidden region: log depth is encoded as a grey picture, the colour
// inpainting network fills the masked part, and the decoded result is smoothed with a mean filter.
#ifndef DOLLYRIG_CORE_MESH_DEPTH_INPAINTER_H
#define DOLLYRIG_CORE_MESH_DEPTH_INPAINTER_H

#include <cstdint>
#include <memory>

#include "dollyrig/core/inpainting/rgb_inpainter.h"
#include "dollyrig/core/mesh_types.h"

namespace OHOS::Media::Camera {

// Box mean of size k over m's window, borders clamped, in place. 0, or 4 for an empty window or a
// failed allocation.
uint32_t MeanFilter(PartialMatrix<float> &m, unsigned char size);

class DepthInpainter {
public:
    // `holder` is not owned: whatever network it holds at the time of a call is used.
    explicit DepthInpainter(std::unique_ptr<RGBInpainter> *holder);

    // The log-depth encoding of a whole depth map: its range maps to [0, 1]. 0, 2 empty, 4 no data.
    uint32_t UpdataDepthParam(Matrix<float> &depth);
    // out := inpainted depth where mask is set, then mean-filtered with window `size`. 0; 1 no network;
    // 2 even size or windows that differ; 4 missing data or no memory; 5 the network failed.
    uint32_t Process(PartialMatrix<float> &depth, PartialMatrix<bool> &mask, PartialMatrix<float> &out,
                     unsigned char size);
    uint32_t Inpaint(PartialMatrix<float> &depth, PartialMatrix<bool> &mask, PartialMatrix<float> &out);

    float Scale() const { return scale_; }
    float Offset() const { return offset_; }
    // The normalised log depth of d.
    float Encode(float d) const;

private:
    float scale_ = 1.0f;
    float offset_ = 0.0f;
    std::unique_ptr<RGBInpainter> *holder_ = nullptr;
};

}  // namespace OHOS::Media::Camera

#endif
