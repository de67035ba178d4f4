/*
 * Saves a triangle mesh as a glTF pair: a JSON text and a binary file that it refers to by name.
 * SaveMesh2Gltf computes the byte length of each array, and both halves are built from those
 * lengths. ContourGltfJson turns them into offsets and counts, while SaveMesh2Buffer lays out the
 * bytes. The two must agree on the order positions, normals, texture coordinates, indices, or
 * readers would take one array for another.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>

#include "relief/mesh/contour_mesh_writers.h"
#include "relief/mesh/gltf_text.h"
#include "relief/mesh/number_format.h"
#include "relief/mesh/output_file.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr size_t kValueBytes = 4;

// Bounds of the whole vertices in `vertices`; glTF requires them on POSITION.
std::string PositionBounds(const std::vector<float> &vertices) {
    // Start from the far ends so that the first vertex replaces them. lowest() is needed for the
    // maximum, since min() of a float is a small positive number and would be wrong for
    // all-negative coordinates.
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float high[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};
    // Values after the last whole triple are ignored: 7 floats count as 2 vertices.
    const size_t count = vertices.size() / 3;
    for (size_t i = 0; i < count; ++i) {
        for (size_t axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertices[i * 3 + axis]);
            high[axis] = std::max(high[axis], vertices[i * 3 + axis]);
        }
    }
    auto triple = [](const float *v) {
        return "[" + FormatRoundTrip(v[0]) + "," + FormatRoundTrip(v[1]) + "," + FormatRoundTrip(v[2]) + "]";
    };
    // Ends in a comma because Accessor inserts it as it stands before "type"; an empty string
    // leaves the JSON valid as well.
    return "\"max\":" + triple(high) + ",\"min\":" + triple(low) + ",";
}

std::string Accessor(int view, int componentType, size_t count, const char *type, const std::string &bounds = {}) {
    return "{\"bufferView\":" + std::to_string(view) + ",\"componentType\":" + std::to_string(componentType) +
           ",\"count\":" + std::to_string(count) + "," + bounds + "\"type\":" + JsonString(type) + "}";
}

// Byte range of one array within buffer 0, the single .bin file.
std::string BufferView(size_t length, size_t offset, int target) {
    return "{\"buffer\":0,\"byteLength\":" + std::to_string(length) + ",\"byteOffset\":" + std::to_string(offset) +
           ",\"target\":" + std::to_string(target) + "}";
}

// p, n, u and i are the byte lengths of positions, normals, texture coordinates and indices.
// Accessors and buffer views refer to each other by place in their arrays, so adding or moving one
// means renumbering the attributes and "indices" too.
std::string ContourGltfJson(const std::vector<float> &vertices, size_t p, size_t n, size_t u, size_t i,
                            const std::string &name) {
    constexpr int kFloat = 5126;
    constexpr int kUnsignedInt = 5125;
    constexpr int kArrayBuffer = 34962;
    constexpr int kElementArrayBuffer = 34963;
    // A vertex count of 0 leaves no values to bound.
    const std::string bounds = p / 12 > 0 ? PositionBounds(vertices) : std::string();
    std::string json;
    json += "{\"asset\":{\"generator\":\"Khronos glTF Blender I/O v4.1.63\",\"version\":\"2.0\"},";
    json += "\"scene\":0,\"scenes\":[{\"name\":\"Scene\",\"nodes\":[0]}],";
    json += "\"nodes\":[{\"mesh\":0,\"name\":\"DefaultNode\"}],";
    json += "\"meshes\":[{\"name\":\"DefaultMesh\",\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1,";
    json += "\"TEXCOORD_0\":2},\"indices\":3,\"material\":0,\"mode\":4}]}],";
    // Bytes to elements: 12 for three floats, 8 for two, 4 for one index. A single triangle with p
    // = 36, n = 36, u = 24 and i = 12 has a count of 3 in each accessor.
    json += "\"accessors\":[" + Accessor(0, kFloat, p / 12, "VEC3", bounds) + "," +
            Accessor(1, kFloat, n / 12, "VEC3") + "," + Accessor(2, kFloat, u / 8, "VEC2") + "," +
            Accessor(3, kUnsignedInt, i / 4, "SCALAR") + "],";
    // Each view starts where the one before ends; for that triangle at 0, 36, 72 and 96, with 108
    // bytes in total. All values are 4 bytes wide, so the offsets meet glTF's alignment rule
    // without padding.
    json += "\"bufferViews\": [" + BufferView(p, 0, kArrayBuffer) + "," + BufferView(n, p, kArrayBuffer) + "," +
            BufferView(u, p + n, kArrayBuffer) + "," + BufferView(i, p + n + u, kElementArrayBuffer) + "],";
    json += "\"materials\":[{\"doubleSided\":true,\"name\":\"Default\"}],";
    json +=
        "\"buffers\":[{\"byteLength\":" + std::to_string(p + n + u + i) + ",\"uri\":" + JsonUri(name + ".bin") + "}]}";
    return json;
}

// Copies the values to `offset` and returns the offset just after them. The buffer must already be
// large enough, as it is not grown here. Bytes keep the host's order, while glTF expects
// little-endian.
template <typename T>
size_t AppendValues(const std::vector<T> &values, std::vector<uint8_t> &buffer, size_t offset) {
    static_assert(sizeof(T) == kValueBytes, "buffer values are 4 bytes");
    // data() of an empty vector may be null, which memcpy must not be given even for 0 bytes.
    if (!values.empty()) {
        std::memcpy(buffer.data() + offset, values.data(), values.size() * kValueBytes);
    }
    return offset + values.size() * kValueBytes;
}

}  // namespace

// `buffer` must come in with room for all four arrays together; SaveMesh2Gltf sizes it from the
// same lengths as the JSON.
void SaveMesh2Buffer(const std::vector<float> &vertices, const std::vector<float> &normals,
                     const std::vector<float> &uvs, const std::vector<uint32_t> &indices,
                     std::vector<uint8_t> &buffer) {
    size_t offset = AppendValues(vertices, buffer, 0);
    offset = AppendValues(normals, buffer, offset);
    offset = AppendValues(uvs, buffer, offset);
    AppendValues(indices, buffer, offset);
}

bool SaveMesh2Gltf(const std::vector<float> &vertices, const std::vector<float> &normals, const std::vector<float> &uvs,
                   const std::vector<uint32_t> &indices, const std::string &dir, const std::string &name) {
    const size_t p = vertices.size() * kValueBytes;
    const size_t n = normals.size() * kValueBytes;
    const size_t u = uvs.size() * kValueBytes;
    const size_t i = indices.size() * kValueBytes;
    // JSON has no way to write NaN or infinity, and the bounds are written as numbers. Checked
    // before any file is opened, so a refused mesh leaves existing files alone.
    if (!AllFinite(vertices) || !AllFinite(normals) || !AllFinite(uvs)) {
        RK_LOGE("SaveMesh2Gltf failed with a value that is not finite");
        return false;
    }
    OutputFile gltf;
    // The path is joined without a separator, so `dir` has to end with one unless it is empty.
    if (!OpenOutputFile(gltf, dir + name + ".gltf")) {
        RK_LOGE("SaveMesh2Gltf open the gltf file of the mesh failed!");
        return false;
    }
    gltf << ContourGltfJson(vertices, p, n, u, i, name);
    // The writing above is not checked by itself; the result of closing decides whether the text
    // counts as saved.
    if (!CloseOutputFile(gltf)) {
        RK_LOGE("SaveMesh2Gltf write the gltf file of the mesh failed!");
        return false;
    }
    std::vector<uint8_t> buffer(p + n + u + i, 0);
    SaveMesh2Buffer(vertices, normals, uvs, indices, buffer);
    OutputFile bin;
    // Opened as binary so that no platform translates bytes that look like line ends, which would
    // shift the offsets given in the JSON. The name must match the "uri" written there.
    if (!OpenOutputFile(bin, dir + name + ".bin", std::ios_base::binary)) {
        RK_LOGE("SaveMesh2Gltf open the .bin file of the mesh failed!");
        return false;
    }
    bin.write(reinterpret_cast<const char *>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    if (!CloseOutputFile(bin)) {
        RK_LOGE("SaveMesh2Gltf write the .bin file of the mesh failed!");
        return false;
    }
    return true;
}
