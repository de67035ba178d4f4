// The last stage: the photo and every layer's colour patch go into one RGBA atlas, and the mesh gets the
// base surface (a vertex per depth pixel), a vertex grid per layer and a background quad behind all,
// with triangles that never span a depth edge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

namespace {

// Added to the largest depth in the mesh, so it is in the same unit as the vertices' z.
constexpr float kBackgroundGap = 0.01f;
constexpr uint32_t kBackgroundVertices = 4;

bool IsInpaintNode(const RegionGrowNode &node) { return (node.status & kNodeInpaint) != 0; }
// `below` is exclusive: with 2, context nodes of growth steps 0 and 1 pass and step 2 does not.
bool IsNearContext(const RegionGrowNode &node, uint8_t below) {
    return (node.status & kNodeContext) != 0 && node.growIdx < below;
}

// Squared 3-D distance of two vertices, summed in double.
double Distance2(const float *vertices, int a, int b) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double d = static_cast<double>(vertices[3 * a + k]) - vertices[3 * b + k];
        sum += d * d;
    }
    return sum;
}

// Advances `count` by one triangle, not by three indices, so callers multiply it by 3 to find the
// write position.
void PutTriangle(int *triangles, unsigned &count, int a, int b, int c) {
    triangles[3 * count] = a;
    triangles[3 * count + 1] = b;
    triangles[3 * count + 2] = c;
    ++count;
}

}  // namespace

// The shorter 3-D diagonal splits the quad: t1 and t2 share q1-q2, t3 and t4 share q0-q3.
void MeshInpainter::GetFacesAllIdxesValid(const float *vertices, int *triangles, FaceNbrIdx &q) {
    unsigned count = 0;
    const auto d03 = static_cast<float>(Distance2(vertices, q.q0, q.q3));
    const auto d12 = static_cast<float>(Distance2(vertices, q.q1, q.q2));
    if (d03 > d12) {
        PutTriangle(triangles, count, q.q0, q.q2, q.q1);
        PutTriangle(triangles, count, q.q3, q.q1, q.q2);
    } else {
        PutTriangle(triangles, count, q.q3, q.q1, q.q0);
        PutTriangle(triangles, count, q.q0, q.q2, q.q3);
    }
}

// Each triangle needs its two cell sides and its diagonal valid: t1 is the corner at q0, t2 at q3,
// t3 at q1, t4 at q2. All index orders used here and in GetFacesAllIdxesValid turn the same way
// round on the grid, so a new case must keep that winding or its face will point the other way.
void MeshInpainter::GetFaces(FaceEdgeValid &valid, const float *vertices, FaceNbrIdx &q, int *triangles,
                             unsigned &count) {
    const bool t1 = valid.top && valid.left && valid.diag12;
    const bool t2 = valid.bottom && valid.right && valid.diag12;
    const bool t3 = valid.top && valid.right && valid.diag03;
    const bool t4 = valid.left && valid.bottom && valid.diag03;
    // A pair that fills the cell needs all four sides, so left and bottom are a cheap first test
    // for the three two-triangle cases. When only one diagonal is valid the split follows it,
    // whatever the lengths are.
    if (valid.left && valid.bottom) {
        if (t1 && t2 && t3 && t4) {
            GetFacesAllIdxesValid(vertices, triangles + 3 * count, q);
            count += 2;
            return;
        }
        if (t1 && t2) {
            PutTriangle(triangles, count, q.q0, q.q2, q.q1);
            PutTriangle(triangles, count, q.q3, q.q1, q.q2);
            return;
        }
        if (t3 && t4) {
            PutTriangle(triangles, count, q.q3, q.q1, q.q0);
            PutTriangle(triangles, count, q.q0, q.q2, q.q3);
            return;
        }
    }
    // No complementary pair is left here, and any two triangles still valid would overlap, for
    // instance t1 and t3, which both lie on the side q0-q1. So at most one is written, the first
    // that holds.
    if (t1) {
        PutTriangle(triangles, count, q.q0, q.q2, q.q1);
    } else if (t2) {
        PutTriangle(triangles, count, q.q3, q.q1, q.q2);
    } else if (t3) {
        PutTriangle(triangles, count, q.q3, q.q1, q.q0);
    } else if (t4) {
        PutTriangle(triangles, count, q.q0, q.q2, q.q3);
    }
}

// The order matters. Init places the patches and sizes the buffers, the base mesh must come first
// because its indices start at 0, and the background comes last because it needs the maxDepth_
// that every earlier vertex has raised. The counts in the mesh are set only when all stages
// succeed.
uint32_t MeshInpainter::LayersToMesh() {
    const uint32_t code = LayersToMeshInit();
    if (code != MESH_OK) {
        return code;
    }
    // Starts below zero so that the first vertex with a non-negative depth replaces it.
    maxDepth_ = -1.0f;
    IntrinsicsInv inv;
    if (!LayersToMeshGetIntrinsicsInv(inv)) {
        return MESH_BAD_SIZE;
    }
    uint32_t vertices = 0;
    uint32_t triangles = 0;
    uint32_t stage = LayersToMeshGenBaseMesh(inv, vertices, triangles);
    for (uint32_t i = 0; i < layers_.count && stage == MESH_OK; ++i) {
        if (!layers_.data[i].Empty()) {
            stage = LayersToMeshGenLayerMesh(layers_.data[i], inv, vertices, triangles);
        }
    }
    if (stage == MESH_OK) {
        stage = LayersToMeshGenBackgroundMesh(inv, vertices, triangles);
    }
    if (stage != MESH_OK) {
        return stage;
    }
    // These count array elements, not vertices or triangles: 10 vertices and 4 triangles give 30
    // position floats, 20 texture floats and 12 indices.
    mesh_->vertexFloats = static_cast<int32_t>(3 * vertices);
    mesh_->texCoordFloats = static_cast<int32_t>(2 * vertices);
    mesh_->indexCount = static_cast<int32_t>(3 * triangles);
    return MESH_OK;
}

// The texture goes first, since it fixes atlasRect for the layers. The capacity is an upper bound:
// one vertex per depth pixel, the counted layer vertices and the background corners, with two
// triangles for each vertex. A 3 x 4 depth map has 12 vertices and 6 cells, so at most 12
// triangles, well within the 24 its vertices reserve.
uint32_t MeshInpainter::LayersToMeshInit() {
    const uint32_t code = LayersToMeshInitTexture();
    if (code != MESH_OK) {
        return code;
    }
    uint64_t capacity = uint64_t{depthRows_} * depthCols_ + kBackgroundVertices;
    for (uint32_t i = 0; i < layers_.count; ++i) {
        RegionGrowLayer &layer = layers_.data[i];
        // LayersToMeshInitMeshInfo may empty the layer; it then adds no vertices and LayersToMesh
        // skips it, though its patch keeps its place in the atlas.
        if (!layer.Empty() && LayersToMeshInitMeshInfo(layer)) {
            capacity += layer.vertexCount;
        }
    }
    // The bound keeps 2 * capacity within 32 bits; the sum itself is taken in 64 bits.
    if (capacity > UINT32_MAX / 2 ||
        !mesh_->Create(static_cast<uint32_t>(capacity), static_cast<uint32_t>(2 * capacity))) {
        return MESH_NO_MEMORY;
    }
    return MESH_OK;
}

// Stacks the patches in columns to the right of the photo, and opens a new column at the current
// right edge when the next patch would pass the photo's height. With a photo of 100 rows by 60
// columns and patches of 40 x 20, 40 x 30 and 50 x 10, the first two go to rows 0 and 40 of column
// 60 and widen the atlas to 90. The third would end at row 130, so it goes to row 0 of column 90,
// and the width ends at 100.
void MeshInpainter::LayersToMeshInitTextureGetPos(uint32_t &height, uint32_t &width) {
    height = workRows_;
    width = workCols_;
    uint32_t x = width;
    uint32_t y = 0;
    for (uint32_t i = 0; i < layers_.count; ++i) {
        RegionGrowLayer &layer = layers_.data[i];
        if (layer.Empty()) {
            continue;
        }
        if (y + layer.patchHeight > height) {
            x = width;
            y = 0;
        }
        layer.atlasY = static_cast<uint16_t>(y);
        layer.atlasX = static_cast<uint16_t>(x);
        width = std::max(width, x + layer.patchWidth);
        // patchBox and srcRect share one coordinate system, so the shift that takes the patch's
        // corner to its atlas place also takes srcRect there. It stays in float because srcRect
        // may have fractional edges.
        const float dy = static_cast<float>(layer.atlasY) - static_cast<float>(layer.patchBox.top);
        const float dx = static_cast<float>(layer.atlasX) - static_cast<float>(layer.patchBox.left);
        layer.atlasRect = FloatRect{layer.srcRect.top + dy, layer.srcRect.left + dx, layer.srcRect.bottom + dy,
                                    layer.srcRect.right + dx};
        y += layer.patchHeight;
    }
}

// The photo is stored blue, green, red; the atlas holds red, green, blue and alpha.
uint32_t MeshInpainter::LayersToMeshInitTexture() {
    uint32_t height = 0;
    uint32_t width = 0;
    LayersToMeshInitTextureGetPos(height, width);
    TextureImg &texture = mesh_->texture;
    const uint64_t bytes = uint64_t{height} * width * 4;
    // Existing texture data is refused rather than overwritten, which would lose the only pointer
    // to it.
    if (bytes == 0 || bytes > SIZE_MAX || texture.data != nullptr) {
        return MESH_NO_MEMORY;
    }
    texture.data = AllocateArray<uint8_t>(static_cast<size_t>(bytes));
    if (texture.data == nullptr) {
        return MESH_NO_MEMORY;
    }
    texture.height = height;
    texture.width = width;
    // `src` is tightly packed with `cols` pixels a row, while the target row stride is the whole
    // atlas width.
    const auto copyRgb = [&](const unsigned char *src, uint32_t rows, uint32_t cols, uint32_t atRow, uint32_t atCol) {
        for (uint32_t r = 0; r < rows; ++r) {
            for (uint32_t c = 0; c < cols; ++c) {
                const unsigned char *p = &src[(size_t{r} * cols + c) * 3];
                uint8_t *t = &texture.data[((size_t{atRow} + r) * width + atCol + c) * 4];
                t[0] = p[2];
                t[1] = p[1];
                t[2] = p[0];
                t[3] = 255;
            }
        }
    };
    copyRgb(image_.data, workRows_, workCols_, 0, 0);
    for (uint32_t i = 0; i < layers_.count; ++i) {
        RegionGrowLayer &layer = layers_.data[i];
        if (layer.Empty() || layer.rgb.data == nullptr) {
            continue;
        }
        copyRgb(layer.rgb.data, layer.patchHeight, layer.patchWidth, layer.atlasY, layer.atlasX);
        // The patch is not needed once it is in the atlas, so its memory goes back before the
        // vertex buffers are allocated.
        layer.rgb.Free();
    }
    return MESH_OK;
}

// Sets meshBox to the inpaint range widened by two nodes, clipped to the layer's box, and counts
// the vertices inside it. The extra ring takes in the context nodes that join the filled region to
// known depth. The test must stay the same as in LayersToMeshGenLayerMesh, or the reserved
// capacity no longer matches what is appended.
bool MeshInpainter::LayersToMeshInitMeshInfo(RegionGrowLayer &layer) {
    BoxRect inpaint;
    if (!GetLayerStatusRange(layer, kNodeInpaint, true, inpaint)) {
        EmptyLayer(layer);
        return false;
    }
    const int grow = 2;
    BoxRect &m = layer.meshBox;
    // The subtraction is done in int, so an inpaint range starting at row 1 gives -1 and is
    // clipped to the box instead of wrapping in 16 bits.
    m.top = static_cast<uint16_t>(std::max<int>(inpaint.top - grow, layer.box.top));
    m.left = static_cast<uint16_t>(std::max<int>(inpaint.left - grow, layer.box.left));
    m.bottom = static_cast<uint16_t>(std::min<int>(inpaint.bottom + grow, layer.box.bottom));
    m.right = static_cast<uint16_t>(std::min<int>(inpaint.right + grow, layer.box.right));
    layer.vertexCount = 0;
    for (uint32_t r = m.top; r < m.bottom; ++r) {
        for (uint32_t c = m.left; c < m.right; ++c) {
            const RegionGrowNode &node = layer.Node(r, c);
            if (IsInpaintNode(node) || IsNearContext(node, 2)) {
                ++layer.vertexCount;
            }
        }
    }
    return true;
}

// Builds the back-projection for the part of the source photo that is to be shown. An all-zero
// crop box means none was set, and then the border is cut from each side: 3000 rows with a border
// of 20 leave rows 20 to 2980. The box is in source pixels, not in those of the shrunk working
// copy.
bool MeshInpainter::LayersToMeshGetIntrinsicsInv(IntrinsicsInv &inv) {
    mesh_->creator = IntrinsicsCreator{depthRows_, depthCols_, srcRows_, srcCols_};
    const BoxRect &crop = config_.cropBox;
    BoxRect box;
    if (crop.top != 0 || crop.left != 0 || crop.bottom != 0 || crop.right != 0) {
        box = crop;
    } else {
        const uint32_t b = config_.border;
        // A border that takes up the whole photo would make the box empty or wrap its 16-bit
        // edges.
        if (2 * b >= srcRows_ || 2 * b >= srcCols_) {
            return false;
        }
        box = BoxRect{static_cast<uint16_t>(b), static_cast<uint16_t>(b), static_cast<uint16_t>(srcRows_ - b),
                      static_cast<uint16_t>(srcCols_ - b)};
    }
    if (!mesh_->creator.GenIntrinsicsInv(box, inv)) {
        return false;
    }
    mesh_->inv = inv;
    return true;
}

// Turns a depth-grid position into a 3-D point: the inverse intrinsics give the slope of the ray
// through (x, y), and z scales it. Every vertex passes through here, which is what makes maxDepth_
// cover the whole mesh.
bool MeshInpainter::AppendVertex(uint32_t &vertices, const IntrinsicsInv &inv, float x, float y, float z, float u,
                                 float v) {
    if (vertices >= mesh_->vertexCapacity) {
        return false;
    }
    float *xyz = &mesh_->vertices[size_t{vertices} * 3];
    xyz[0] = z * (x * inv.c + inv.d);
    xyz[1] = z * (y * inv.a + inv.b);
    xyz[2] = z;
    mesh_->texCoords[size_t{vertices} * 2] = u;
    mesh_->texCoords[size_t{vertices} * 2 + 1] = v;
    maxDepth_ = std::max(maxDepth_, z);
    ++vertices;
    return true;
}

// GetFaces measures diagonals in the mesh's vertex array, so all corners of the cell must have
// been appended before. The faces go through a local array of six indices, and nothing is written
// to the mesh unless all of them fit.
bool MeshInpainter::AppendFaces(FaceEdgeValid &valid, FaceNbrIdx &q, uint32_t &triangles) {
    int faces[6];
    unsigned count = 0;
    GetFaces(valid, mesh_->vertices, q, faces, count);
    // `triangles` never exceeds the capacity, so the unsigned difference cannot wrap.
    if (count > mesh_->triangleCapacity - triangles) {
        return false;
    }
    for (unsigned i = 0; i < 3 * count; ++i) {
        mesh_->triangles[size_t{triangles} * 3 + i] = static_cast<uint32_t>(faces[i]);
    }
    triangles += count;
    return true;
}

// The half moves from a pixel's index to its centre. The photo lies at the atlas origin, so
// scaling to working pixels and dividing by the atlas size is enough: with 100 depth columns, 400
// working columns and an atlas 500 wide, x = 0 gives 0.5 * 4 / 500 = 0.004.
void MeshInpainter::SingleXyToBaseTexCoord(float *uv, float x, float y) {
    const float w = mesh_->texture.width;
    const float h = mesh_->texture.height;
    uv[0] = (x + 0.5f) * workCols_ / depthCols_ / w;
    uv[1] = (y + 0.5f) * workRows_ / depthRows_ / h;
}

// Maps texBox, in depth pixels, linearly onto atlasRect, in atlas pixels. With texBox columns 10
// to 20 and atlasRect 100 to 140, column 10 lands at 100 + 40 * 0.5 / 10 = 102, which is then
// divided by the atlas width.
void MeshInpainter::SingleXyToLayerTexCoord(const RegionGrowLayer &layer, float *uv, uint32_t col, uint32_t row) {
    const FloatRect &a = layer.atlasRect;
    const BoxRect &t = layer.texBox;
    const float w = mesh_->texture.width;
    const float h = mesh_->texture.height;
    uv[0] = (a.left + (a.right - a.left) * (static_cast<float>(col) + 0.5f - t.left) / (t.right - t.left)) / w;
    uv[1] = (a.top + (a.bottom - a.top) * (static_cast<float>(row) + 0.5f - t.top) / (t.bottom - t.top)) / h;
}

// Smooths the outline along depth edges: a near-edge vertex takes the mean depth and mean offset
// of itself and its connected near-edge neighbours. It reads depth_ without changing it, so the
// result does not depend on the order of the vertices.
bool MeshInpainter::LayersToMeshGenBaseXyzTexCoord(const IntrinsicsInv &inv, uint32_t row, uint32_t col,
                                                   uint32_t &vertices) {
    float z = depth_.At(row, col);
    float x = static_cast<float>(col);
    float y = static_cast<float>(row);
    const BaseInfo &here = base_.At(row, col);
    if ((here.status & kBaseNearEdge) != 0) {
        uint32_t n = 1;
        float depthSum = z;
        float dxSum = 0;
        float dySum = 0;
        for (int k = 0; k < 8; ++k) {
            const int r = static_cast<int>(row) + kNbrRowOffsets[k];
            const int c = static_cast<int>(col) + kNbrColOffsets[k];
            // The connection bit keeps depths from the other side of an edge out of the mean.
            if ((here.conn & (1u << k)) == 0 || !Inside(r, c) || (base_.At(r, c).status & kBaseNearEdge) == 0) {
                continue;
            }
            ++n;
            depthSum += depth_.At(r, c);
            dxSum += static_cast<float>(kNbrColOffsets[k]);
            dySum += static_cast<float>(kNbrRowOffsets[k]);
        }
        // n includes the vertex itself, so at least two neighbours are needed. With the right and
        // bottom-right ones, x moves by 2/3 and y by 1/3, each held within the limit.
        if (n >= 3) {
            const float limit = config_.edgeShiftLimit;
            z = depthSum / static_cast<float>(n);
            x += std::clamp(dxSum / static_cast<float>(n), -limit, limit);
            y += std::clamp(dySum / static_cast<float>(n), -limit, limit);
        }
    }
    float uv[2];
    // Uses the shifted position, so the colour moves with the vertex.
    SingleXyToBaseTexCoord(uv, x, y);
    return AppendVertex(vertices, inv, x, y, z, uv[0], uv[1]);
}

// Appends a vertex for every pixel, grouped ones included, so that a vertex index is simply row *
// columns + column; this holds only while `vertices` is 0 on entry. Cells are joined in a second
// pass, when all their corners exist.
uint32_t MeshInpainter::LayersToMeshGenBaseMesh(const IntrinsicsInv &inv, uint32_t &vertices, uint32_t &triangles) {
    for (uint32_t r = 0; r < depthRows_; ++r) {
        for (uint32_t c = 0; c < depthCols_; ++c) {
            if (!LayersToMeshGenBaseXyzTexCoord(inv, r, c, vertices)) {
                return MESH_BAD_SIZE;
            }
        }
    }
    // A side is valid when neither end is in a kept edge group and the first node's bit says it is
    // connected to the second.
    const auto edge = [&](const BaseInfo &a, const BaseInfo &b, int k) {
        return (a.status & kBaseGrouped) == 0 && (b.status & kBaseGrouped) == 0 && (a.conn & (1u << k)) != 0;
    };
    // Bit numbers in BaseInfo::conn; they must agree with the order of kNbrRowOffsets and
    // kNbrColOffsets.
    constexpr int kBottom = 1, kRight = 3, kTopRight = 5, kBottomRight = 7;
    for (uint32_t r = 0; r + 1 < depthRows_; ++r) {
        for (uint32_t c = 0; c + 1 < depthCols_; ++c) {
            const BaseInfo &p0 = base_.At(r, c), &p1 = base_.At(r, c + 1);
            const BaseInfo &p2 = base_.At(r + 1, c), &p3 = base_.At(r + 1, c + 1);
            FaceEdgeValid valid{edge(p0, p1, kRight),  edge(p2, p3, kRight),       edge(p0, p2, kBottom),
                                edge(p1, p3, kBottom), edge(p0, p3, kBottomRight), edge(p2, p1, kTopRight)};
            const int i0 = static_cast<int>(c + depthCols_ * r);
            FaceNbrIdx q{i0, i0 + 1, i0 + depthCols_, i0 + depthCols_ + 1};
            if (!AppendFaces(valid, q, triangles)) {
                return MESH_BAD_SIZE;
            }
        }
    }
    return MESH_OK;
}

uint32_t MeshInpainter::LayersToMeshGenLayerMesh(RegionGrowLayer &layer, const IntrinsicsInv &inv, uint32_t &vertices,
                                                 uint32_t &triangles) {
    const BoxRect &m = layer.meshBox;
    if (!m.Valid()) {
        return MESH_NO_MEMORY;
    }
    const uint32_t rows = m.bottom - m.top;
    const uint32_t cols = m.right - m.left;
    // Maps each meshBox cell to its vertex in the whole mesh; -1 marks nodes that get none.
    std::vector<int> index;
    index.resize(size_t{rows} * cols, -1);
    for (uint32_t r = m.top; r < m.bottom; ++r) {
        for (uint32_t c = m.left; c < m.right; ++c) {
            const RegionGrowNode &node = layer.Node(r, c);
            float z = 0;
            // Inpaint nodes use the layer's filled depth, context nodes the depth map's own, so
            // the patch meets the base surface's depth at its rim.
            if (IsInpaintNode(node)) {
                z = LayerDepthAt(layer, r, c);
            } else if (IsNearContext(node, 2)) {
                z = depth_.At(r, c);
            } else {
                continue;
            }
            float uv[2];
            SingleXyToLayerTexCoord(layer, uv, c, r);
            index[size_t{r - m.top} * cols + (c - m.left)] = static_cast<int>(vertices);
            if (!AppendVertex(vertices, inv, static_cast<float>(c), static_cast<float>(r), z, uv[0], uv[1])) {
                return MESH_BAD_SIZE;
            }
        }
    }
    for (uint32_t r = 0; r + 1 < rows; ++r) {
        for (uint32_t c = 0; c + 1 < cols; ++c) {
            FaceNbrIdx q{index[r * cols + c], index[r * cols + c + 1], index[(r + 1) * cols + c],
                         index[(r + 1) * cols + c + 1]};
            // A side or diagonal is valid only if both its ends have a vertex, which keeps -1 out
            // of the index buffer.
            FaceEdgeValid valid{q.q0 >= 0 && q.q1 >= 0, q.q2 >= 0 && q.q3 >= 0, q.q0 >= 0 && q.q2 >= 0,
                                q.q1 >= 0 && q.q3 >= 0, q.q0 >= 0 && q.q3 >= 0, q.q1 >= 0 && q.q2 >= 0};
            if (!AppendFaces(valid, q, triangles)) {
                return MESH_BAD_SIZE;
            }
        }
    }
    return MESH_OK;
}

// Spans the outermost pixel centres just beyond the deepest vertex and takes its colour from the
// photo, so gaps left between the surfaces show image content.
uint32_t MeshInpainter::LayersToMeshGenBackgroundMesh(const IntrinsicsInv &inv, uint32_t &vertices,
                                                      uint32_t &triangles) {
    const float z = maxDepth_ + kBackgroundGap;
    const float right = static_cast<float>(depthCols_ - 1);
    const float bottom = static_cast<float>(depthRows_ - 1);
    const float corners[4][2] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
    const int first = static_cast<int>(vertices);
    for (const auto &corner : corners) {
        float uv[2];
        SingleXyToBaseTexCoord(uv, corner[0], corner[1]);
        if (!AppendVertex(vertices, inv, corner[0], corner[1], z, uv[0], uv[1])) {
            return MESH_BAD_SIZE;
        }
    }
    FaceNbrIdx q{first, first + 1, first + 2, first + 3};
    FaceEdgeValid valid{true, true, true, true, true, true};
    return AppendFaces(valid, q, triangles) ? MESH_OK : MESH_BAD_SIZE;
}

}  // namespace OHOS::Media::Camera
