// Accessors, buffer views and the binary buffer of the object model: objectMesh then strokeMesh,
// each as positions, normals, texture coordinates and indices.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "relief/mesh/gltf_text.h"
#include "relief/mesh/number_format.h"
#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/output_file.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr const char *kLogName = ObjectToMeshImpl::kLogName;

// 4-byte words a mesh takes in the buffer: 3 + 3 + 2 per vertex, 3 per triangle.
size_t MeshWords(const Mesh &mesh) { return mesh.vertices.size() * 8 + mesh.triangles.size() * 3; }

std::string Triple(const std::array<float, 3> &v) {
    return "[" + FormatRoundTrip(v[0]) + "," + FormatRoundTrip(v[1]) + "," + FormatRoundTrip(v[2]) + "]";
}

// Accessors of one mesh on views first .. first + 3. The POSITION bounds read back as the exact data.
void WriteMeshAccessors(std::ostream &stream, const Mesh &mesh, int first) {
    std::array<float, 3> low;
    std::array<float, 3> high;
    // Starting from the opposite extremes lets the first vertex replace both bounds on every axis.
    low.fill(std::numeric_limits<float>::max());
    high.fill(std::numeric_limits<float>::lowest());
    for (const auto &vertex : mesh.vertices) {
        for (size_t axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertex[axis]);
            high[axis] = std::max(high[axis], vertex[axis]);
        }
    }
    const std::string count = std::to_string(mesh.vertices.size());
    // The index accessor counts single numbers, not triangles: 2 triangles give a count of 6.
    // Normals and texture coordinates repeat the vertex count, so SaveMesh2Buffer has to supply
    // exactly that many of each.
    stream << "{\"bufferView\":" << first << ",\"componentType\":5126,\"count\":" << count
           << ",\"max\":" << Triple(high) << ",\"min\":" << Triple(low) << ",\"type\":\"VEC3\"},"
           << "{\"bufferView\":" << first + 1 << ",\"componentType\":5126,\"count\":" << count << ",\"type\":\"VEC3\"},"
           << "{\"bufferView\":" << first + 2 << ",\"componentType\":5126,\"count\":" << count << ",\"type\":\"VEC2\"},"
           << "{\"bufferView\":" << first + 3 << ",\"componentType\":5125,\"count\":" << mesh.triangles.size() * 3
           << ",\"type\":\"SCALAR\"}";
}

// Describes four blocks lying back to back from `offset`, in the order SaveMesh2Buffer fills them.
// With 4 vertices and 2 triangles at offset 0, the lengths are 48, 48, 32 and 24 bytes and the
// offsets 0, 48, 96 and 128. The total of 152 bytes equals MeshWords, 38, times 4.
void WriteMeshViews(std::ostream &stream, const Mesh &mesh, size_t offset) {
    const size_t n = mesh.vertices.size();
    const size_t lengths[4] = {12 * n, 12 * n, 8 * n, 12 * mesh.triangles.size()};
    for (size_t i = 0; i < 4; ++i) {
        stream << (i > 0 ? "," : "") << "{\"buffer\":0,\"byteLength\":" << lengths[i] << ",\"byteOffset\":" << offset
               << "}";
        offset += lengths[i];
    }
}

// Copies the bits of the floats unchanged into the 32-bit words. `position` counts words, not
// bytes, and nothing is checked here: the caller must have sized the buffer for every value it
// puts.
template <size_t N>
void PutFloats(std::vector<uint32_t> &buffer, size_t &position, const std::array<float, N> &values) {
    std::memcpy(buffer.data() + position, values.data(), N * sizeof(float));
    position += N;
}

}  // namespace

// Writes bare JSON members without enclosing braces, so the caller has to place them inside an
// object. Views and accessors share their numbers: 0 to 3 belong to objectMesh, 4 to 7 to
// strokeMesh. The buffer is referred to by name only; its bytes come from SaveMesh2Bin, which must
// lay them out the same way.
void ObjectToMeshImpl::SaveMesh2Stream(std::ostream &stream, const std::string &name) const {
    stream << "\"accessors\":[";
    WriteMeshAccessors(stream, objectMesh, 0);
    stream << ",";
    WriteMeshAccessors(stream, strokeMesh, 4);
    stream << "],\"bufferViews\": [";
    WriteMeshViews(stream, objectMesh, 0);
    stream << ",";
    // strokeMesh begins right behind the last index of objectMesh; the factor 4 turns words into
    // bytes.
    WriteMeshViews(stream, strokeMesh, MeshWords(objectMesh) * 4);
    stream << "],\"buffers\":[{\"byteLength\":" << (MeshWords(objectMesh) + MeshWords(strokeMesh)) * 4
           << ",\"uri\":" << JsonUri(name + ".bin") << "}]";
}

// Appends one mesh at `position` and leaves it behind the last word written, so the next call
// continues there. The order of the four loops must stay that of WriteMeshViews, or the views
// would point at the wrong data.
void ObjectToMeshImpl::SaveMesh2Buffer(const Mesh &mesh, std::vector<uint32_t> &buffer, size_t &position) {
    // Exactly one normal and one texture coordinate per vertex, as the accessors announce: a short
    // list is padded with zeros and a long one cut, so the buffer is never overrun.
    const size_t n = mesh.vertices.size();
    for (const auto &vertex : mesh.vertices) {
        PutFloats(buffer, position, vertex);
    }
    for (size_t i = 0; i < n; ++i) {
        PutFloats(buffer, position, i < mesh.normals.size() ? mesh.normals[i] : std::array<float, 3>{});
    }
    for (size_t i = 0; i < n; ++i) {
        PutFloats(buffer, position, i < mesh.uvs.size() ? mesh.uvs[i] : std::array<float, 2>{});
    }
    for (const auto &triangle : mesh.triangles) {
        for (int index : triangle) {
            // Indices stay relative to their own mesh, because each mesh has its own position
            // accessor; the OBJ file, with one shared vertex list, has to shift them.
            buffer[position++] = static_cast<uint32_t>(index);
        }
    }
}

bool ObjectToMeshImpl::SaveMesh2Bin(const Mesh &objectMesh, const Mesh &strokeMesh, const std::string &path) {
    RK_LOGI("%{public}s enter SaveMesh2Bin.", kLogName);
    // MeshWords is also the source of the announced byteLength, so the size of the file and the
    // JSON agree.
    std::vector<uint32_t> buffer(MeshWords(objectMesh) + MeshWords(strokeMesh), 0);
    size_t position = 0;
    SaveMesh2Buffer(objectMesh, buffer, position);
    SaveMesh2Buffer(strokeMesh, buffer, position);
    OutputFile bin;
    if (!OpenOutputFile(bin, path, std::ios_base::binary)) {
        RK_LOGE("%{public}s open the binary file of the mesh failed!", kLogName);
        return false;
    }
    // The words go out in the host's byte order, which therefore has to be little-endian, as glTF
    // prescribes.
    bin.write(reinterpret_cast<const char *>(buffer.data()),
              static_cast<std::streamsize>(buffer.size() * sizeof(uint32_t)));
    // Buffered data may fail to reach the disk as late as the close, so success depends on it too.
    if (!CloseOutputFile(bin)) {
        RK_LOGE("%{public}s write the binary file of the mesh failed!", kLogName);
        return false;
    }
    return true;
}
