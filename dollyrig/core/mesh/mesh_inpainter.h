// The layered-mesh inpainter: one photo and its depth map in, a textured layered mesh out. Depth edges
// are found and grouped, every kept group grows a layer (an inpaint region behind the foreground edge
// and a context region over the connected background), overlapping layers are merged, then the layers'
// depth and colour are filled and everything is written into one Mesh.
#ifndef DOLLYRIG_CORE_MESH_MESH_INPAINTER_H
#define DOLLYRIG_CORE_MESH_MESH_INPAINTER_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "dollyrig/core/image_types.h"
#include "dollyrig/core/inpainting/rgb_inpainter.h"
#include "dollyrig/core/mesh/depth_inpainter.h"
#include "dollyrig/core/mesh_types.h"

namespace OHOS::Media::Camera {

// Codes of Process and its stages.
enum MeshCode : uint32_t {
    MESH_OK = 0,
    MESH_MISSING_INPUT = 1,
    MESH_BAD_SIZE = 2,
    MESH_NO_MEMORY = 4,  // also a buffer already in use, or a mesh that already holds data
    MESH_NETWORK_FAILED = 5,
    MESH_TERMINATED = 7,
    MESH_BUSY = 8,
};

template <typename T>
struct MinMaxVal {
    T minVal{};
    T maxVal{};
};

// A blend weight at an image pixel: row in the upper 16 bits of pos, column in the lower.
template <typename T>
struct DataWithPos {
    uint32_t pos = 0;
    T val{};
};

// The vertex indices of a grid cell (-1: no vertex): top-left, top-right, bottom-left, bottom-right.
struct FaceNbrIdx {
    int q0 = -1;
    int q1 = -1;
    int q2 = -1;
    int q3 = -1;
};

// Which sides and diagonals of a cell may carry a triangle.
struct FaceEdgeValid {
    bool top = false;     // q0-q1
    bool bottom = false;  // q2-q3
    bool left = false;    // q0-q2
    bool right = false;   // q1-q3
    bool diag03 = false;  // q0-q3
    bool diag12 = false;  // q1-q2
};

class MeshInpainter {
public:
    // `holder` is not owned; the colour network in it is destroyed after the colour stage when the
    // config's releaseInpainter is set.
    explicit MeshInpainter(std::unique_ptr<RGBInpainter> *holder);
    ~MeshInpainter();
    MeshInpainter(const MeshInpainter &) = delete;
    MeshInpainter &operator=(const MeshInpainter &) = delete;

    // One call at a time: a second caller gets 8 at once. Always ends with Release().
    uint32_t Process(MeshConfig &config, const Mat<unsigned char> &image, const Mat<float> &depth, Mesh *mesh);
    // Stops a running Process at its next stage boundary (7); cleared at the end of every Process.
    void SetTerminate(bool on) { terminate_.store(on); }
    bool IsTerminated() const { return terminate_.load(); }

    uint32_t ProcessWrapper(MeshConfig &config, const Mat<unsigned char> &image, const Mat<float> &depth, Mesh *mesh);
    uint32_t ProcessInputCheck(const Mat<unsigned char> &image, const Mat<float> &depth, const Mesh *mesh) const;
    uint32_t ProcessInit(const Mat<unsigned char> &image, const Mat<float> &depth);
    uint32_t ProcessInitData(const unsigned char *imageBytes, const float *depthFloats);
    uint32_t ProcessEdges();
    uint32_t ProcessLayers();
    void Release();

    // Depth edges and their grouping.
    uint32_t GetBaseInfoAndEdge();
    void GetBaseInfo(std::vector<BaseInfo *> &left, std::vector<BaseInfo *> &right, std::vector<BaseInfo *> &top,
                     std::vector<BaseInfo *> &bottom);
    void GetBaseInfoCross(uint32_t row);
    void GetBaseInfoDisconnectBorder();
    void GetBaseEdgeLR(const std::vector<BaseInfo *> &left, const std::vector<BaseInfo *> &right);
    void GetBaseEdgeTB(const std::vector<BaseInfo *> &top, const std::vector<BaseInfo *> &bottom);
    void GetBaseEdgeMidDisConn(const std::vector<BaseInfo *> &left, const std::vector<BaseInfo *> &right,
                               const std::vector<BaseInfo *> &top, const std::vector<BaseInfo *> &bottom);
    void GetBaseEdgeReconnMidDisConn(const std::vector<BaseInfo *> &mid);
    uint32_t GroupEdges();
    void GroupEdgesSearchOneEdge(BaseInfo *seed, Matrix<unsigned char> &visit, std::vector<BaseInfo *> &branches);
    void GroupEdgesSearchNbrs(BaseInfo *node, Matrix<unsigned char> &visit, std::vector<BaseInfo *> &group,
                              std::vector<BaseInfo *> &next, std::vector<BaseInfo *> &branches);
    void GroupEdgesReconnectEdge(const std::vector<BaseInfo *> &group);
    void GetFarestTwoNodes(const Matrix<float> &depthMap, const std::vector<BaseInfo *> &nodes, BaseInfo *&far1,
                           BaseInfo *&far2) const;
    static bool SortEdgeLen(const std::vector<BaseInfo *> &a, const std::vector<BaseInfo *> &b);
    uint32_t SmooothEdgeDepth();

    // Region growing and layer merging.
    uint32_t RegionGrow();
    uint32_t RegionGrowInit();
    void RegionGrowInitArea();
    void RegionGrowInitAreaOnce(RegionGrowLayer &layer, const std::vector<BaseInfo *> &group);
    void RegionGrowUpdateInitInfo(std::vector<RegionGrowNode *> &inpaintFront,
                                  std::vector<RegionGrowNode *> &contextFront, RegionGrowLayer &layer);
    void RegionGrowInpaint(const std::vector<RegionGrowNode *> &cur, std::vector<RegionGrowNode *> &next,
                           RegionGrowLayer &layer, uint8_t step);
    void RegionGrowInpaintFirstLoop(const std::vector<RegionGrowNode *> &cur, std::vector<RegionGrowNode *> &next,
                                    RegionGrowLayer &layer, uint8_t step);
    void RegionGrowContext(const std::vector<RegionGrowNode *> &cur, std::vector<RegionGrowNode *> &next,
                           RegionGrowLayer &layer, uint8_t step);
    uint32_t MergeLayers();
    uint32_t MergeTwoLayers(RegionGrowLayer &a, RegionGrowLayer &b, const BoxRect &overlap);
    bool MergeLayersCheckInpaintOverlap(RegionGrowLayer &a, RegionGrowLayer &b, const BoxRect &overlap) const;
    bool MergeLayersCheckLayersMerge(RegionGrowLayer &a, RegionGrowLayer &b, const BoxRect &overlap) const;
    bool MergeLayersCheckLayersConflict(RegionGrowLayer &a, RegionGrowLayer &b, const BoxRect &overlap,
                                        uint8_t maxGrowIdx) const;
    bool MergeLayersEarlierLoopProc(RegionGrowLayer &a, RegionGrowLayer &b, uint8_t s, const BoxRect &overlap) const;
    bool MergeLayersEarlierLoopCheckNbrs(RegionGrowLayer &a, RegionGrowLayer &b, uint8_t e,
                                         const BoxRect &window) const;
    static bool GetLayerStatusRange(RegionGrowLayer &layer, uint8_t bit, bool value, BoxRect &range);
    static bool GetLayerStatusRangeY(RegionGrowLayer &layer, uint8_t bit, bool value, uint16_t &top, uint16_t &bottom);
    static bool GetContextInpaintRange(RegionGrowLayer &layer, uint16_t &top, uint16_t &left, uint16_t &bottom,
                                       uint16_t &right);
    // Floods, from `cur`, the inpaint nodes of growth step `step` inside `box` (absolute) not yet in
    // `mask` (one byte per node of the layer).
    static void GrowFilterContinuousOneLayerGrow(Matrix<unsigned char> &mask, RegionGrowLayer &layer,
                                                 const BoxRect &box, const std::vector<RegionGrowNode *> &cur,
                                                 std::vector<RegionGrowNode *> &next, uint8_t step);
    // The smallest and largest growIdx among the context nodes of the four (null entries skipped).
    static void GetNbrMinMaxGrowIdx(const RegionGrowNode *const nodes[4], MinMaxVal<unsigned char> &result);

    // The layers' depth: each layer's hidden region through the depth inpainter, then the continuity filter.
    uint32_t DepthInpaint();
    uint32_t DepthInpaintOnce(RegionGrowLayer &layer, uint16_t top, uint16_t left, uint16_t bottom, uint16_t right);

    // The continuity filter (all layers, or the selected ones) and the growth limit between layers.
    uint32_t GrowFilterContinuous(std::vector<bool> *selection);
    void GrowFilterContinuousOneLayer(Matrix<unsigned char> &mask, RegionGrowLayer &layer, BoxRect &box);
    uint32_t GrowthLimit();
    void GrowthLimitModifyLayer(RegionGrowLayer &a, RegionGrowLayer &b, bool &aChanged, bool &bChanged);

    // The layers' colour through the colour network, blended into the working image.
    uint32_t RgbInpaint();
    static unsigned short RgbPatchBudget(uint32_t layerCount);
    uint32_t RgbInpaintOnce(RegionGrowLayer &layer, unsigned short &patchBudget);
    void RgbInpaintOnceInitShape(RegionGrowLayer &layer);
    void RgbInpaintOnceFillInput(RegionGrowLayer &layer, Matrix<float> &input, Matrix<unsigned char> &mask,
                                 std::vector<DataWithPos<float>> &blend);

    // The texture atlas and the mesh.
    uint32_t LayersToMesh();
    uint32_t LayersToMeshInit();
    uint32_t LayersToMeshInitTexture();
    void LayersToMeshInitTextureGetPos(uint32_t &height, uint32_t &width);
    bool LayersToMeshInitMeshInfo(RegionGrowLayer &layer);
    bool LayersToMeshGetIntrinsicsInv(IntrinsicsInv &inv);
    uint32_t LayersToMeshGenBaseMesh(const IntrinsicsInv &inv, uint32_t &vertices, uint32_t &triangles);
    bool LayersToMeshGenBaseXyzTexCoord(const IntrinsicsInv &inv, uint32_t row, uint32_t col, uint32_t &vertices);
    uint32_t LayersToMeshGenLayerMesh(RegionGrowLayer &layer, const IntrinsicsInv &inv, uint32_t &vertices,
                                      uint32_t &triangles);
    uint32_t LayersToMeshGenBackgroundMesh(const IntrinsicsInv &inv, uint32_t &vertices, uint32_t &triangles);
    void SingleXyToLayerTexCoord(const RegionGrowLayer &layer, float *uv, uint32_t col, uint32_t row);
    void SingleXyToBaseTexCoord(float *uv, float x, float y);
    // Appends 0, 1 or 2 triangles of the cell to triangles (room for two), count grows by as many.
    static void GetFaces(FaceEdgeValid &valid, const float *vertices, FaceNbrIdx &q, int *triangles, unsigned &count);
    static void GetFacesAllIdxesValid(const float *vertices, int *triangles, FaceNbrIdx &q);

    // Frees a layer's matrices and zeroes its boxes: later stages skip it.
    static void EmptyLayer(RegionGrowLayer &layer);
    // Inpaint becomes free; the growth step is kept.
    static void ReleaseInpaintNode(RegionGrowNode &node);
    // The layer's inpainted depth at an absolute position (0 outside its window).
    static float LayerDepthAt(const RegionGrowLayer &layer, uint32_t row, uint32_t col);
    float MaxDepth() const { return maxDepth_; }

    // What the stages built, for the callers that look between stages.
    MeshConfig &Config() { return config_; }
    uint16_t DepthRows() const { return depthRows_; }
    uint16_t DepthCols() const { return depthCols_; }
    uint16_t WorkingRows() const { return workRows_; }
    uint16_t WorkingCols() const { return workCols_; }
    const IntrinsicsCreator &Creator() const { return creator_; }
    const Matrix<unsigned char> &Image() const { return image_; }
    Matrix<BaseInfo> &Base() { return base_; }
    const std::vector<BaseInfo *> &Edges() const { return edges_; }
    const std::vector<std::vector<BaseInfo *>> &EdgeGroups() const { return edgeGroups_; }
    Matrix<RegionGrowLayer> &Layers() { return layers_; }

private:
    bool Inside(int row, int col) const { return row >= 0 && col >= 0 && row < depthRows_ && col < depthCols_; }
    BaseInfo &BaseAt(uint32_t row, uint32_t col) { return base_.At(row, col); }
    // Capacity-checked appends to the mesh: false, writing nothing, when it is full.
    bool AppendVertex(uint32_t &vertices, const IntrinsicsInv &inv, float x, float y, float z, float u, float v);
    bool AppendFaces(FaceEdgeValid &valid, FaceNbrIdx &q, uint32_t &triangles);
    float Disparity(const BaseInfo *p) const { return disparity_.At(p->y, p->x); }

    uint16_t depthRows_ = 0;
    uint16_t depthCols_ = 0;
    uint16_t srcRows_ = 0;
    uint16_t srcCols_ = 0;
    uint16_t workRows_ = 0;
    uint16_t workCols_ = 0;
    float maxDepth_ = 0;
    IntrinsicsCreator creator_;
    MeshConfig config_;
    Matrix<unsigned char> image_;
    Matrix<float> depth_;
    Matrix<float> disparity_;
    Matrix<BaseInfo> base_;
    std::vector<BaseInfo *> edges_;
    std::vector<std::vector<BaseInfo *>> edgeGroups_;
    Matrix<RegionGrowLayer> layers_;
    Mesh *mesh_ = nullptr;
    std::unique_ptr<RGBInpainter> *holder_ = nullptr;
    DepthInpainter depthInpainter_{holder_};
    bool busy_ = false;
    std::atomic<bool> terminate_{false};
    std::mutex mutex_;
};

}  // namespace OHOS::Media::Camera

#endif
