// The layers' depth: each layer's hidden region is filled by the depth inpainter over the box of its
// context and inpaint nodes, and inpaint nodes that would not lie behind the visible surface are released.
#include "dollyrig/core/mesh/depth_inpainter.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

namespace {

// The buffer is indexed from 0 while the window records its place in the depth map, so cell (r, c)
// of the map is At(r - top, c - left). Bounds are half-open and must not be inverted.
template <typename T>
bool CreateWindow(PartialMatrix<T> &m, uint16_t top, uint16_t left, uint16_t bottom, uint16_t right) {
    if (!m.Create(bottom - top, right - left, 1)) {
        return false;
    }
    m.top = top;
    m.left = left;
    m.bottom = bottom;
    m.right = right;
    return true;
}

// Status bits other than these two, and the node's growth step, are kept.
void ReleaseNode(RegionGrowNode &node) {
    node.status = static_cast<uint8_t>(node.status & ~(kNodeInpaint | kNodeFree));
    node.status |= kNodeFree;
}

}  // namespace

// The layer stays in the array as an empty slot that the other passes skip, so indices of other
// layers don't move.
void MeshInpainter::EmptyLayer(RegionGrowLayer &layer) {
    layer.rgb.Free();
    layer.depth.Free();
    layer.nodes.Free();
    layer.box = BoxRect{};
    layer.meshBox = BoxRect{};
    layer.vertexCount = 0;
    layer.boxHeight = layer.boxWidth = 0;
}

void MeshInpainter::ReleaseInpaintNode(RegionGrowNode &node) { ReleaseNode(node); }

uint32_t MeshInpainter::DepthInpaint() {
    // The encoding is set once from the whole depth map, before any layer is filled, so all layers
    // share one scale.
    if (depthInpainter_.UpdataDepthParam(depth_) != 0) {
        return MESH_NETWORK_FAILED;
    }
    uint32_t code = MESH_OK;
    for (uint32_t i = 0; i < layers_.count && code == MESH_OK; ++i) {
        RegionGrowLayer &layer = layers_.data[i];
        if (layer.Empty()) {
            continue;
        }
        uint16_t top = 0, left = 0, bottom = 0, right = 0;
        if (!GetContextInpaintRange(layer, top, left, bottom, right)) {
            EmptyLayer(layer);
            continue;
        }
        code = DepthInpaintOnce(layer, top, left, bottom, right);
        if (code == MESH_OK && terminate_.load()) {
            code = MESH_TERMINATED;
        }
    }
    // Filling a layer can release nodes and so break growth chains; the filter then drops whatever
    // is cut off from a seed.
    return code != MESH_OK ? code : GrowFilterContinuous(nullptr);
}

uint32_t MeshInpainter::DepthInpaintOnce(RegionGrowLayer &layer, uint16_t top, uint16_t left, uint16_t bottom,
                                         uint16_t right) {
    if (bottom <= top || right <= left) {
        return MESH_NO_MEMORY;
    }
    PartialMatrix<float> input;
    PartialMatrix<bool> mask;
    // A layer that already has depth is refused, so its buffer is never replaced.
    if (!CreateWindow(input, top, left, bottom, right) || !CreateWindow(mask, top, left, bottom, right) ||
        layer.depth.data != nullptr || !CreateWindow(layer.depth, top, left, bottom, right)) {
        return MESH_NO_MEMORY;
    }
    for (uint32_t r = top; r < bottom; ++r) {
        for (uint32_t c = left; c < right; ++c) {
            input.At(r - top, c - left) = depth_.At(r, c);
            // Everything but context is a hole, free nodes included, so the visible depth there
            // can't influence the fill.
            mask.At(r - top, c - left) = (layer.Node(r, c).status & kNodeContext) == 0;
        }
    }
    if (depthInpainter_.Process(input, mask, layer.depth, config_.depthFilterSize) != 0) {
        return MESH_NETWORK_FAILED;
    }
    // The synthesised surface must lie strictly behind the visible one.
    for (uint32_t r = top; r < bottom; ++r) {
        for (uint32_t c = left; c < right; ++c) {
            RegionGrowNode &node = layer.Node(r, c);
            // Equality counts as not behind: with a visible depth of 2.0, a filled 2.0 releases
            // the node and 2.1 keeps it. The filled depth value itself stays.
            if ((node.status & kNodeInpaint) != 0 && depth_.At(r, c) >= layer.depth.At(r - top, c - left)) {
                ReleaseNode(node);
            }
        }
    }
    return MESH_OK;
}

}  // namespace OHOS::Media::Camera
