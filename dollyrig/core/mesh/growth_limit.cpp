// The continuity filter and the growth limit: an inpaint node survives only when a chain of nodes grown
// at consecutive steps leads to it from a seed, and a pixel two layers both want is settled by their
// growth steps and depths.
#include <algorithm>
#include <vector>

#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

namespace {

bool IsInpaintNode(const RegionGrowNode &node) { return (node.status & kNodeInpaint) != 0; }

}  // namespace

// A null selection filters every layer; otherwise it needs one flag per layer and unflagged layers
// are left alone. One mask, as large as the depth map, is shared by all layers to avoid an
// allocation for each.
uint32_t MeshInpainter::GrowFilterContinuous(std::vector<bool> *selection) {
    if (layers_.count == 0) {
        return MESH_OK;
    }
    if (selection != nullptr && selection->size() != layers_.count) {
        return MESH_BAD_SIZE;
    }
    Matrix<unsigned char> mask;
    if (depthRows_ == 0 || depthCols_ == 0 || !mask.Create(depthRows_, depthCols_, 1)) {
        return MESH_NO_MEMORY;
    }
    for (uint32_t i = 0; i < layers_.count; ++i) {
        RegionGrowLayer &layer = layers_.data[i];
        if (layer.Empty() || (selection != nullptr && !(*selection)[i])) {
            continue;
        }
        BoxRect box;
        if (GetLayerStatusRange(layer, kNodeInpaint, true, box)) {
            GrowFilterContinuousOneLayer(mask, layer, box);
        } else {
            // With no inpaint range left the layer has nothing to show, so it is emptied but keeps
            // its slot in the array.
            EmptyLayer(layer);
        }
    }
    return MESH_OK;
}

// The mask holds one byte per node, at the node's place in the layer's box.
void MeshInpainter::GrowFilterContinuousOneLayer(Matrix<unsigned char> &mask, RegionGrowLayer &layer, BoxRect &box) {
    std::vector<RegionGrowNode *> current;
    std::vector<RegionGrowNode *> next;
    // Seeds are the inpaint nodes of step 0. Each byte of the box is written, zeros included,
    // because the mask still holds the marks of the layer filtered before.
    for (uint32_t r = box.top; r < box.bottom; ++r) {
        for (uint32_t c = box.left; c < box.right; ++c) {
            RegionGrowNode &node = layer.Node(r, c);
            const bool seed = IsInpaintNode(node) && node.growIdx == 0;
            mask.At(r - layer.box.top, c - layer.box.left) = seed ? 1 : 0;
            if (seed) {
                current.push_back(&node);
            }
        }
    }
    // Each pass starts from the nodes reached by the pass before, so a gap in the steps ends the
    // search: if nothing continues the chain at step 2, a node of step 3 stays unmarked and is
    // released below.
    for (uint32_t step = 1; step < config_.growSteps && !current.empty(); ++step) {
        GrowFilterContinuousOneLayerGrow(mask, layer, box, current, next, static_cast<uint8_t>(step));
        current.swap(next);
    }
    for (uint32_t r = box.top; r < box.bottom; ++r) {
        for (uint32_t c = box.left; c < box.right; ++c) {
            RegionGrowNode &node = layer.Node(r, c);
            if (IsInpaintNode(node) && mask.At(r - layer.box.top, c - layer.box.left) == 0) {
                ReleaseInpaintNode(node);
            }
        }
    }
}

void MeshInpainter::GrowthLimitModifyLayer(RegionGrowLayer &a, RegionGrowLayer &b, bool &aChanged, bool &bChanged) {
    aChanged = false;
    bChanged = false;
    const uint16_t top = std::max(a.box.top, b.box.top);
    const uint16_t left = std::max(a.box.left, b.box.left);
    const uint16_t bottom = std::min(a.box.bottom, b.box.bottom);
    const uint16_t right = std::min(a.box.right, b.box.right);
    if (bottom <= top || right <= left) {
        return;
    }
    // Only cells inside both boxes are visited, since Node is asked for the same position in each
    // layer.
    for (uint32_t r = top; r < bottom; ++r) {
        for (uint32_t c = left; c < right; ++c) {
            RegionGrowNode &na = a.Node(r, c);
            RegionGrowNode &nb = b.Node(r, c);
            if (!IsInpaintNode(na) || !IsInpaintNode(nb)) {
                continue;
            }
            // The rule isn't symmetric. With a minimum step of 3, steps a=2 and b=5 release b, and
            // so does a tie at 4. Steps a=1 and b=2 leave both in place, as b is below the
            // minimum. With a=5 and b=2, a is released only if b is deeper at that pixel.
            if (nb.growIdx >= na.growIdx && nb.growIdx >= config_.growthLimitMinStep) {
                ReleaseInpaintNode(nb);
                bChanged = true;
            } else if (nb.growIdx < na.growIdx && LayerDepthAt(b, r, c) > LayerDepthAt(a, r, c)) {
                ReleaseInpaintNode(na);
                aChanged = true;
            }
        }
    }
}

// Takes a position in the depth map. Outside the layer's depth window, or without depth, the
// answer is 0, which can't win the deeper-than test against a positive depth.
float MeshInpainter::LayerDepthAt(const RegionGrowLayer &layer, uint32_t row, uint32_t col) {
    const PartialMatrix<float> &d = layer.depth;
    if (d.data == nullptr || row < d.top || row >= d.bottom || col < d.left || col >= d.right) {
        return 0.0f;
    }
    return d.At(row - d.top, col - d.left);
}

uint32_t MeshInpainter::GrowthLimit() {
    if (layers_.count < 2) {
        return MESH_OK;
    }
    // Nodes are released in place, so later pairs see the results of earlier ones and the order of
    // the layers matters.
    std::vector<bool> changed(layers_.count, false);
    for (uint32_t i = 0; i + 1 < layers_.count; ++i) {
        if (layers_.data[i].Empty()) {
            continue;
        }
        for (uint32_t j = i + 1; j < layers_.count; ++j) {
            if (layers_.data[j].Empty()) {
                continue;
            }
            bool aChanged = false;
            bool bChanged = false;
            GrowthLimitModifyLayer(layers_.data[i], layers_.data[j], aChanged, bChanged);
            if (aChanged) {
                changed[i] = true;
            }
            if (bChanged) {
                changed[j] = true;
            }
        }
    }
    // A released node may have been the link that others grew from, so continuity is checked
    // again, but just for layers that lost a node.
    return GrowFilterContinuous(&changed);
}

}  // namespace OHOS::Media::Camera
