/*
 * Turns a triangle mesh into Wavefront OBJ text and saves it. SaveMesh2Obj checks the lists first,
 * then builds the whole text in memory through AppendTriples and AppendFixed, and opens the output
 * last, so refused input leaves an existing file untouched.
 */
#include <charconv>
#include <fstream>

#include "relief/mesh/contour_mesh_writers.h"
#include "relief/mesh/number_format.h"
#include "relief/mesh/output_file.h"
#include "relief/mesh/relief_log.h"

namespace {

// "%f": six decimals, independent of the process locale.
void AppendFixed(std::string &text, float value) {
    char digits[64];
    // The largest float has 39 digits before the point, so sign, point and six decimals make 47
    // characters at most. to_chars writes no terminating zero, hence the append up to written.ptr.
    const auto written = std::to_chars(digits, digits + sizeof(digits), double{value}, std::chars_format::fixed, 6);
    text.append(digits, written.ptr);
}

void AppendTriples(std::string &text, const char *prefix, const std::vector<float> &values) {
    for (size_t i = 0; i + 2 < values.size(); i += 3) {
        text += prefix;
        for (size_t k = 0; k < 3; ++k) {
            text += ' ';
            AppendFixed(text, values[i + k]);
        }
        text += '\n';
    }
}

}  // namespace

bool SaveMesh2Obj(const std::vector<float> &vertices, const std::vector<float> &normals,
                  const std::vector<uint32_t> &indices, const std::string &path) {
    RK_LOGI("enter SaveMesh2Obj.");
    if (vertices.size() % 3 != 0 || normals.size() % 3 != 0 || indices.size() % 3 != 0) {
        RK_LOGE("SaveMesh2Obj failed with error vector size");
        return false;
    }
    if (!AllFinite(vertices) || !AllFinite(normals)) {
        RK_LOGE("SaveMesh2Obj failed with a value that is not finite");
        return false;
    }
    std::string text;
    AppendTriples(text, "v", vertices);
    AppendTriples(text, "vn", normals);
    for (size_t i = 0; i < indices.size(); i += 3) {
        text += "f";
        for (size_t k = 0; k < 3; ++k) {
            text += ' ';
            // OBJ counts vertices from 1. Widening before the addition turns 4294967295 into
            // 4294967296 instead of wrapping to 0.
            text += std::to_string(uint64_t{indices[i + k]} + 1);
        }
        text += '\n';
    }
    // Placed after the checks, so bad lists fail even when there is no file to write.
    if (path.empty()) {
        return true;
    }
    OutputFile obj;
    if (!OpenOutputFile(obj, path)) {
        RK_LOGE("SaveMesh2Obj open the obj file of the mesh failed!");
        return false;
    }
    obj << text << '\n';
    if (!CloseOutputFile(obj)) {
        RK_LOGE("SaveMesh2Obj write the obj file of the mesh failed!");
        return false;
    }
    return true;
}
