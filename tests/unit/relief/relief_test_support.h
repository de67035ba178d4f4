// Small fixtures of the relief tests: depth images, temporary directories, file text.
#ifndef TESTS_UNIT_RELIEF_RELIEF_TEST_SUPPORT_H
#define TESTS_UNIT_RELIEF_RELIEF_TEST_SUPPORT_H

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "relief/mesh/depth_to_mesh_impl.h"

namespace relief_test {

// width × height bytes, rows packed, from f(column, row).
inline std::vector<uint8_t> MakeDepth(int width, int height, const std::function<int(int, int)> &f) {
    std::vector<uint8_t> depth(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            depth[static_cast<size_t>(row) * width + column] = static_cast<uint8_t>(f(column, row));
        }
    }
    return depth;
}

// A smooth dome with a ripple, spanning most of the 0 to 255 levels.
inline std::vector<uint8_t> MakeBump(int width, int height) {
    return MakeDepth(width, height, [width, height](int column, int row) {
        const double dx = (column - width / 2.0) / width;
        const double dy = (row - height / 2.0) / height;
        const double value = 40.0 + 180.0 * std::exp(-(dx * dx + dy * dy) * 8.0) + 20.0 * std::sin(column * 0.2);
        return static_cast<int>(value);
    });
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "relief-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    // With the trailing "/" the writers expect.
    std::string Dir() const { return path_ + "/"; }

private:
    std::string path_;
};

inline std::string ReadFile(const std::string &path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline std::vector<std::string> ReadLines(const std::string &path) {
    std::istringstream text(ReadFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

// z of the cross product of the triangle's edges in the xy plane: positive when it faces +z.
inline double FacingZ(const DepthToMeshImpl &mesher, const DepthToMeshImpl::Triangle &t) {
    const auto &a = mesher.vertices[t.vertexIds[0]].position;
    const auto &b = mesher.vertices[t.vertexIds[1]].position;
    const auto &c = mesher.vertices[t.vertexIds[2]].position;
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// How many triangles use each undirected edge.
inline std::map<std::pair<int, int>, int> EdgeUses(const std::vector<DepthToMeshImpl::Triangle> &triangles) {
    std::map<std::pair<int, int>, int> uses;
    for (const auto &t : triangles) {
        for (int j = 0; j < 3; ++j) {
            const int a = t.vertexIds[j];
            const int b = t.vertexIds[(j + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    }
    return uses;
}

}  // namespace relief_test

#endif
