/*
 * Lets a script run the mesh inpainter and the sparse bilateral filter and look at their results.
 * Each mesh call parses a request object into matrices and a config, makes sure the shared colour
 * network exists, and then runs. One entry steps a fresh inpainter through its stages so that
 * edges, groups and layers can be read in between; the other runs the whole process on a single
 * inpainter that lasts as long as the program. Both inpainters reach the network through the same
 * holder, so it has to be filled before either starts. Bad input is thrown as ProbeError inside
 * Guard.
 */
#include "dollyrig/module/probe/mesh_probe.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dollyrig/core/mesh/mesh_inpainter.h"
#include "dollyrig/core/mesh/sparse_bilateral_filter.h"
#include "dollyrig/module/probe/probe_values.h"

namespace dollyrig_probe {
namespace {

using namespace OHOS::Media::Camera;

// Never destroyed at exit, like the module's networks.
std::unique_ptr<RGBInpainter> *g_holder = new std::unique_ptr<RGBInpainter>();
// Takes the address of the holder, not the network, which is still absent at load time; whatever
// FillHolder stores later is seen through it. It must be defined after g_holder, since
// initialisation follows the order in the file.
MeshInpainter *g_process = new MeshInpainter(g_holder);

// One parsed script request. Optional parts that the script omits keep the defaults given here and
// in MeshConfig.
struct MeshRequest {
    Mat<unsigned char> image;
    Mat<float> depth;
    MeshConfig config;
    // Acted on by MeshProcessJs only; the layer dump ignores it.
    bool terminateBefore = false;
    // Acted on by MeshLayersJs only, where it adds the depth stage after the layers are merged.
    bool throughDepthInpaint = false;
};

// Gives nullptr both for an absent property and for a failed read. Optional fields use that as
// their "not given" test, while required ones pass it on to a reader along with the field's name.
napi_value Named(napi_env env, napi_value object, const char *name) {
    napi_value value = nullptr;
    bool present = false;
    if (napi_common::ReadNamed(env, object, name, &value, &present) != napi_ok || !present) {
        return nullptr;
    }
    return value;
}

// Overwrites field only when a number was read, so an absent or unreadable entry keeps the
// MeshConfig default. The value travels as a double and is then cast to the field's own type: for
// an integer field 2.7 becomes 2.
template <typename Field>
void ReadNumber(napi_env env, napi_value config, const char *name, Field &field) {
    napi_value value = Named(env, config, name);
    double number = 0;
    if (value != nullptr && napi_common::ReadDouble(env, value, &number) == napi_ok) {
        field = static_cast<Field>(number);
    }
}

MeshRequest ReadRequest(napi_env env, napi_value request) {
    MeshRequest parsed;
    const int rows = ReadInt(env, Named(env, request, "rows"), "rows");
    const int cols = ReadInt(env, Named(env, request, "cols"), "cols");
    const int depthRows = ReadInt(env, Named(env, request, "depthRows"), "depthRows");
    const int depthCols = ReadInt(env, Named(env, request, "depthCols"), "depthCols");
    // Must precede the size products below: a negative count cast to size_t would turn into a huge
    // expected length.
    if (rows < 1 || cols < 1 || depthRows < 1 || depthCols < 1) throw ProbeError{"Expected positive sizes"};
    // The expected length follows from the sizes: a 2 x 4 image needs 24 bytes. The depth map has
    // its own rows and columns, so it may differ in resolution from the image.
    parsed.image.Create(rows, cols, 3, FORMAT_BGR,
                        ReadArray<unsigned char>(env, Named(env, request, "image"), "image",
                                                 static_cast<size_t>(rows) * static_cast<size_t>(cols) * 3));
    parsed.depth.Create(depthRows, depthCols, 1, FORMAT_GRAY,
                        ReadArray<float>(env, Named(env, request, "depth"), "depth",
                                         static_cast<size_t>(depthRows) * static_cast<size_t>(depthCols)));
    if (napi_value config = Named(env, request, "config")) {
        MeshConfig &c = parsed.config;
        ReadNumber(env, config, "border", c.border);
        ReadNumber(env, config, "edgeThreshold", c.edgeThreshold);
        ReadNumber(env, config, "reconnectThreshold", c.reconnectThreshold);
        ReadNumber(env, config, "growthLimitMinStep", c.growthLimitMinStep);
        ReadNumber(env, config, "growSteps", c.growSteps);
        ReadNumber(env, config, "minEdgeLength", c.minEdgeLength);
        ReadNumber(env, config, "blendSteps", c.blendSteps);
        ReadNumber(env, config, "depthFilterSize", c.depthFilterSize);
        ReadNumber(env, config, "edgeShiftLimit", c.edgeShiftLimit);
        ReadNumber(env, config, "releaseInpainter", c.releaseInpainter);
    }
    if (napi_value terminate = Named(env, request, "terminateBefore")) {
        parsed.terminateBefore = ReadFlag(env, terminate, false);
    }
    if (napi_value through = Named(env, request, "throughDepthInpaint")) {
        parsed.throughDepthInpaint = ReadFlag(env, through, false);
    }
    return parsed;
}

// Tests the inner pointer, because the holder itself always exists. A network already present is
// kept, so the cost of initialising is paid only when the holder is empty.
void FillHolder() {
    if (*g_holder == nullptr) {
        *g_holder = std::make_unique<RGBInpainter>();
        (*g_holder)->Initialize();
    }
}

napi_value LayerToJs(napi_env env, RegionGrowLayer &layer) {
    int inpaint = 0, context = 0, maxGrowIdx = 0;
    // The two flags are counted independently, so a node carrying both adds to both totals. Free
    // nodes are left out of the maximum: growth indices 2, 5 (free) and 3 give 3, and a layer
    // without used nodes gives 0.
    for (uint32_t i = 0; i < layer.nodes.count; ++i) {
        const RegionGrowNode &node = layer.nodes.data[i];
        inpaint += (node.status & kNodeInpaint) != 0 ? 1 : 0;
        context += (node.status & kNodeContext) != 0 ? 1 : 0;
        if ((node.status & kNodeFree) == 0) maxGrowIdx = std::max<int>(maxGrowIdx, node.growIdx);
    }
    napi_value box = nullptr;
    napi_common::MakeArray(env, &box);
    const int sides[4] = {layer.box.top, layer.box.left, layer.box.bottom, layer.box.right};
    for (uint32_t i = 0; i < 4; ++i) napi_common::SetElement(env, box, i, Int(env, sides[i]));
    // Without an inpainted depth window the depthBox and depth keys are omitted altogether, so
    // scripts should test for their presence.
    if (layer.depth.data == nullptr) {
        return Result(env, {{"box", box},
                            {"inpaint", Int(env, inpaint)},
                            {"context", Int(env, context)},
                            {"maxGrowIdx", Int(env, maxGrowIdx)}});
    }
    // The inpainted depth window, row-major, with its box in image rows and columns.
    const PartialMatrix<float> &d = layer.depth;
    napi_value depthBox = nullptr;
    napi_common::MakeArray(env, &depthBox);
    const uint32_t window[4] = {d.top, d.left, d.bottom, d.right};
    for (uint32_t i = 0; i < 4; ++i)
        napi_common::SetElement(env, depthBox, i, Int(env, static_cast<int32_t>(window[i])));
    return Result(env, {{"box", box},
                        {"inpaint", Int(env, inpaint)},
                        {"context", Int(env, context)},
                        {"maxGrowIdx", Int(env, maxGrowIdx)},
                        {"depthBox", depthBox},
                        {"depth", CopyOut(env, d.data, d.count)}});
}

napi_value MeshLayersJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 1);
        MeshRequest request = ReadRequest(env, args[0]);
        FillHolder();
        // Fresh for each call, so no layers or settings carry over from an earlier one; only the
        // network in the holder is shared.
        MeshInpainter inpainter(g_holder);
        // The stages are called directly here, without Process and its config argument, so the
        // settings must be in place before the first of them.
        inpainter.Config() = request.config;
        // The input check wants a mesh pointer, but no mesh is built on this path, so an empty one
        // satisfies it.
        const Mesh unused;
        uint32_t code = inpainter.ProcessInputCheck(request.image, request.depth, &unused);
        // Each stage builds on the one before, so the first code other than MESH_OK skips the rest
        // and is the one reported. The result is still assembled then, from whatever the inpainter
        // holds at that point.
        if (code == MESH_OK) code = inpainter.ProcessInit(request.image, request.depth);
        if (code == MESH_OK) code = inpainter.ProcessEdges();
        if (code == MESH_OK) code = inpainter.RegionGrow();
        if (code == MESH_OK) code = inpainter.MergeLayers();
        if (code == MESH_OK && request.throughDepthInpaint) code = inpainter.DepthInpaint();
        napi_value groups = nullptr;
        napi_common::MakeArray(env, &groups);
        uint32_t index = 0;
        for (const auto &group : inpainter.EdgeGroups()) {
            napi_common::SetElement(env, groups, index++, Int(env, static_cast<int32_t>(group.size())));
        }
        napi_value layers = nullptr;
        napi_common::MakeArray(env, &layers);
        index = 0;
        for (uint32_t i = 0; i < inpainter.Layers().count; ++i) {
            RegionGrowLayer &layer = inpainter.Layers().data[i];
            // The index advances only for layers that are kept, so the output has no holes: if
            // layers 0 and 2 of three are non-empty, they appear as 0 and 1. Positions in the
            // result are therefore not the inpainter's own layer numbers.
            if (!layer.Empty()) napi_common::SetElement(env, layers, index++, LayerToJs(env, layer));
        }
        return Result(env, {{"code", Int(env, static_cast<int32_t>(code))},
                            {"workingRows", Int(env, inpainter.WorkingRows())},
                            {"workingCols", Int(env, inpainter.WorkingCols())},
                            {"edges", Int(env, static_cast<int32_t>(inpainter.Edges().size()))},
                            {"groups", groups},
                            {"layers", layers}});
    });
}

napi_value MeshProcessJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 1);
        MeshRequest request = ReadRequest(env, args[0]);
        FillHolder();
        // Raised on the lasting inpainter before the run begins, so the returned code shows how
        // Process treats a termination request that is already pending.
        if (request.terminateBefore) g_process->SetTerminate(true);
        // Local to this call, so everything the script is to see has to leave through the result
        // below.
        Mesh mesh;
        const uint32_t code = g_process->Process(request.config, request.image, request.depth, &mesh);
        const TextureImg &texture = mesh.texture;
        // Four values per texel, multiplied as size_t from the first factor on: 2 x 3 texels give
        // 24. Without texture data the count is 0, whatever the width and height say.
        const size_t texels = texture.data == nullptr ? 0 : size_t{texture.height} * texture.width * 4;
        return Result(env, {{"code", Int(env, static_cast<int32_t>(code))},
                            {"vertices", CopyOut(env, mesh.vertices, static_cast<size_t>(mesh.vertexFloats))},
                            {"texCoords", CopyOut(env, mesh.texCoords, static_cast<size_t>(mesh.texCoordFloats))},
                            {"triangles", CopyOut(env, mesh.triangles, static_cast<size_t>(mesh.indexCount))},
                            {"texture", CopyOut(env, texture.data, texels)},
                            {"textureWidth", Int(env, static_cast<int32_t>(texture.width))},
                            {"textureHeight", Int(env, static_cast<int32_t>(texture.height))}});
    });
}

// sparseFilter(depth, rows, cols, threshold, sizes) -> {code, depth}: the filter on a copy of depth.
napi_value SparseFilterJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 5);
        const uint32_t rows = ReadSize(env, args[1], "rows");
        const uint32_t cols = ReadSize(env, args[2], "cols");
        const float *source = ReadArray<float>(env, args[0], "depth", size_t{rows} * cols);
        // The filter writes through its view, so it works on this copy and the script's input
        // array keeps its values for comparison.
        std::vector<float> depth(source, source + size_t{rows} * cols);
        double threshold = 0;
        if (napi_common::ReadDouble(env, args[3], &threshold) != napi_ok) throw ProbeError{"Expected a threshold"};
        uint32_t count = 0;
        if (napi_get_array_length(env, args[4], &count) != napi_ok) throw ProbeError{"Expected an array of sizes"};
        std::vector<unsigned char> sizes;
        for (uint32_t i = 0; i < count; ++i) {
            napi_value element = nullptr;
            napi_get_element(env, args[4], i, &element);
            // Each size is stored in one byte, so the usable range is 0 to 255.
            sizes.push_back(static_cast<unsigned char>(ReadInt(env, element, "size")));
        }
        // Points straight into the vector's storage, so depth must not be resized while the view
        // is in use. After Process the vector holds the filtered values, which are returned
        // whatever the code is.
        RawMatHW<float> view{depth.data(), rows, cols};
        const uint32_t code = SparseBilateralFilter(static_cast<float>(threshold), sizes).Process(&view);
        return Result(
            env, {{"code", Int(env, static_cast<int32_t>(code))}, {"depth", CopyOut(env, depth.data(), depth.size())}});
    });
}

}  // namespace

// Adds the three functions to an exports object supplied by the caller. They are registered
// unwrapped because each one runs its body inside Guard itself.
void DefineMeshProbe(napi_env env, napi_value exports) {
    const napi_property_descriptor functions[] = {
        {"meshLayers", nullptr, MeshLayersJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"meshProcess", nullptr, MeshProcessJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"sparseFilter", nullptr, SparseFilterJs, nullptr, nullptr, nullptr, napi_default, nullptr},
    };
    napi_define_properties(env, exports, sizeof(functions) / sizeof(functions[0]), functions);
}

}  // namespace dollyrig_probe
