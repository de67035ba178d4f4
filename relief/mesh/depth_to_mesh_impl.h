// Depth-image relief mesher. A depth image becomes a height-field grid (x, y in cells, z in depth
// levels 0 to 255), is reduced by quadric edge collapse (Garland and Heckbert, "Surface
// Simplification Using Quadric Error Metrics", 1997, with threshold-driven passes instead of a
// priority queue), relaxed, ringed by a flat skirt and placed in the camera's view; the writers put
// it and its frame of boxes and back plane into OBJ and glTF files.
//
// Use, in this order: SetCameraInfo, GenerateMesh, SimplifyMesh, SmoothMesh, AddFixedBorder,
// TransformMesh, SaveMesh2Obj. Nothing throws; failures are return values and error log lines.
#ifndef RELIEF_MESH_DEPTH_TO_MESH_IMPL_H
#define RELIEF_MESH_DEPTH_TO_MESH_IMPL_H

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class DepthToMeshImpl {
public:
    struct Vec3f {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        // Files have no text for NaN or an infinity, so a writer refuses a point that is not finite.
        bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    };

    // Quadric of planes ax + by + cz + d = 0: a², ab, ac, ad, b², bc, bd, c², cd, d².
    struct SymmetricMatrix {
        std::array<float, 10> m{};

        static SymmetricMatrix FromPlane(float a, float b, float c, float d) {
            return {{a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d}};
        }
        SymmetricMatrix &operator+=(const SymmetricMatrix &other) {
            for (size_t i = 0; i < m.size(); ++i) {
                m[i] += other.m[i];
            }
            return *this;
        }
    };

    struct Vertex {
        Vec3f position;
        int refStart = 0;
        int refCount = 0;
        bool isBorder = false;
        SymmetricMatrix quadric;
    };

    struct Triangle {
        std::array<int, 3> vertexIds{};
        std::array<float, 4> errors{};  // edges 0-1, 1-2, 2-0 and their minimum
        bool deleted = false;
        bool dirty = false;
        bool fixed = false;  // never the start of a collapse: keeps the grid corners in place
        Vec3f normal;
    };

    struct TriangleRef {
        int triangleId = 0;
        int corner = 0;  // which of the triangle's vertexIds is the referring vertex
    };

    struct GridSize {
        int width = 0;
        int height = 0;
    };

    // Working lists of one collapse: per reference of each end, set for the triangles that disappear
    // with the edge; and the errors of the kept vertex's new edges, each computed once.
    struct CollapseScratch {
        std::vector<uint8_t> first;
        std::vector<uint8_t> second;
        std::vector<std::pair<int, float>> edgeErrors;
    };

    // Leads every log line of the class.
    static constexpr const char *kLogName = "DepthToMeshImpl";

    DepthToMeshImpl();
    ~DepthToMeshImpl();
    DepthToMeshImpl(const DepthToMeshImpl &) = delete;
    DepthToMeshImpl &operator=(const DepthToMeshImpl &) = delete;

    // Camera on the z axis at zPos looking along -z; the model's centre plane lies 9.4 in front of it.
    // False, nothing changed, for zNear above 4.6, zFar below 11.4, a field of view outside (0, π),
    // any value that is not finite, or a position too large for the 9.4 to survive in float.
    bool SetCameraInfo(float zNear, float zFar, float zPos, float verticalFov);

    // The grid GenerateMesh builds for an image: the longer side capped at 256 cells.
    static GridSize GridSizeFor(int width, int height);

    // `depth` holds width × height bytes, rows packed. A grid under 2 by 2 cells, or too few
    // bytes, leaves the mesh empty.
    void GenerateMesh(const std::vector<uint8_t> &depth, int width, int height);
    // Nearest sampling of the image (rows of imageWidth bytes) into gridWidth × gridHeight bytes.
    void DownSample(std::vector<uint8_t> &grid, const std::vector<uint8_t> &depth) const;
    // 5 by 5 box mean over the grid with mirrored padding, in place.
    void MeanFilter(std::vector<uint8_t> &grid) const;
    // Sum of the 5 by 5 block whose top-left element is at (row, column).
    static int SumBoxDepth(const std::vector<uint8_t> &data, int stride, int row, int column);

    // Collapses edges until at most `targetCount` triangles are left or 100 passes are done.
    // Afterwards no triangle is deleted and every vertex is used; vertex 0 stays vertex 0.
    void SimplifyMesh(int targetCount, float aggressiveness);
    void UpdateMesh(int iteration);
    void SimplifyTriangle(Triangle &triangle, float threshold, int &deletedCount, CollapseScratch &scratch);
    void CompactMesh();
    void EstablishMeshRef();
    void EstablishMeshBorder();
    void EstablishVertexNeighborhood(int refIndex, std::vector<int> &counts, std::vector<int> &ids) const;
    // `solved` (when given) tells whether the position is the quadric's optimum rather than an endpoint or
    // the midpoint.
    float CalculateEdgeError(int id0, int id1, Vec3f &position, bool *solved = nullptr) const;
    float CalculateEndpointError(const SymmetricMatrix &q, int id0, int id1, Vec3f &position) const;
    bool CheckFlipped(const Vec3f &position, int id0, int id1, std::vector<uint8_t> &flags) const;
    void UpdateTriangles(int id0, int vertexId, const std::vector<uint8_t> &flags, int &deletedCount,
                         std::vector<std::pair<int, float>> &edgeErrors);
    void UpdateMeshRef(int destination, int source, int count);
    static double CalculateVertexError(const SymmetricMatrix &q, double x, double y, double z);

    // Moves every vertex without isBorder a tenth of the way to its inverse-distance weighted
    // neighbour mean, `passes` times, in place.
    void SmoothMesh(int passes);
    // Appends one skirt vertex per border vertex on a rectangle a margin outside the grid, and the
    // ring of triangles joining them. Without the three corners no skirt is added.
    void AddFixedBorder();
    // Border vertex ids in walking order from vertex 0; each at most once on a closed border.
    void EstablishOrderBorder(std::vector<int> &order) const;
    void AddBorderClockwise(const std::vector<int> &order, int topLeft, int topRight, int bottomRight, int bottomLeft);
    void AddBorderAnticlockwise(const std::vector<int> &order, int topLeft, int topRight, int bottomRight,
                                int bottomLeft);
    // Grid units and depth levels into the camera space of SetCameraInfo.
    void TransformMesh();

    // dir + name + "_mesh.obj", then the back plane and the six boxes; false when any file fails.
    bool SaveMesh2Obj(const std::string &dir, const std::string &name);
    bool SaveBox2Obj(const std::string &dir, const std::string &name);
    bool SaveBoxPlane2Obj(const std::string &path, std::array<Vec3f, 8> corners);
    static void ScalePoints(std::array<Vec3f, 8> &corners, float factor);
    bool SaveBackPlane2Gltf(const std::string &dir, const std::string &name, const std::array<Vec3f, 4> &quad);
    bool SaveMesh2Bin(const std::string &path, const std::array<Vec3f, 4> &quad);

    std::vector<Triangle> triangles;
    std::vector<Vertex> vertices;
    std::vector<TriangleRef> refs;
    std::vector<std::vector<int>> vertexTriangles;
    std::vector<std::vector<int>> vertexNeighbors;  // ascending, distinct, without the vertex itself
    int imageWidth = 0;
    int imageHeight = 0;
    int gridWidth = 0;
    int gridHeight = 0;
    int borderCount = 0;
    float cameraPos = 0.0f;
    float modelPos = 0.0f;
    float modelWidth = 0.0f;
    float modelHeight = 0.0f;
    float modelDepth = 0.0f;
    // Collapses whose quadric optimum would have flipped a neighbour and that took an endpoint or the
    // midpoint instead.
    int solvedPositionsReplaced = 0;
};

#endif
