// The object model as one OBJ file: the vertices of objectMesh, then those of strokeMesh, then the
// faces of both on that one vertex list.
#include <fstream>

#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/output_file.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr const char *kLogName = ObjectToMeshImpl::kLogName;

void WriteVertices(std::ostream &stream, const Mesh &mesh) {
    for (const auto &v : mesh.vertices) {
        stream << "v " << v[0] << " " << v[1] << " " << v[2] << "\n";
    }
}

// OBJ counts vertices from 1 through the whole file. After 100 vertices of objectMesh,
// `firstNumber` for strokeMesh is 101, so its index 0 becomes 101. The 64-bit sum cannot overflow
// the way an int could.
void WriteFaces(std::ostream &stream, const Mesh &mesh, int64_t firstNumber) {
    for (const auto &t : mesh.triangles) {
        stream << "f " << t[0] + firstNumber << " " << t[1] + firstNumber << " " << t[2] + firstNumber << "\n";
    }
}

}  // namespace

bool ObjectToMeshImpl::SaveMesh2Obj(const std::string &dir, const std::string &name) const {
    RK_LOGI("%{public}s enter SaveMesh2Obj.", kLogName);
    OutputFile obj;
    if (!OpenOutputFile(obj, dir + name + ".obj")) {
        RK_LOGE("%{public}s open the obj file of the mesh failed!", kLogName);
        return false;
    }
    WriteVertices(obj, objectMesh);
    WriteVertices(obj, strokeMesh);
    WriteFaces(obj, objectMesh, 1);
    // The offset holds only while objectMesh's vertices are written first and both vertex lists
    // use this one file.
    WriteFaces(obj, strokeMesh, static_cast<int64_t>(objectMesh.vertices.size()) + 1);
    // Checked because late write errors can surface when the stream is flushed.
    if (!CloseOutputFile(obj)) {
        RK_LOGE("%{public}s write the obj file of the mesh failed!", kLogName);
        return false;
    }
    return true;
}
