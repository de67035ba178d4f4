// The object model from a cut-out: the stroke, slab and floor meshes of a disc with and without a hole,
// their placement, the model size, the texture fill, and the failures of the pipeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "../platform/mesa_driver_pin.h"
#include "relief/mesh/earcut.h"
#include "relief/mesh/image_processor.h"
#include "relief/mesh/object_to_mesh_impl.h"
#include "tests/unit/relief/object_model_support.h"

extern "C" const char *__lsan_default_suppressions() { return kMesaLeakSuppressions; }
extern "C" const char *__asan_default_options() { return kMesaSanitizerOptions; }

namespace {

using namespace relief_test;
using Vec3 = std::array<float, 3>;

constexpr double kPi = 3.14159265358979323846;
constexpr int kRings = 8;

// Twice the signed area of a triangle's projection on the xy plane: positive when it faces +z.
double FacingZ(const Mesh &mesh, const std::array<int, 3> &t) {
    const Vec3 &a = mesh.vertices[static_cast<size_t>(t[0])];
    const Vec3 &b = mesh.vertices[static_cast<size_t>(t[1])];
    const Vec3 &c = mesh.vertices[static_cast<size_t>(t[2])];
    return (static_cast<double>(b[0]) - a[0]) * (static_cast<double>(c[1]) - a[1]) -
           (static_cast<double>(b[1]) - a[1]) * (static_cast<double>(c[0]) - a[0]);
}

// How often each directed edge occurs among the triangles [first, end).
std::map<std::pair<int, int>, int> DirectedEdges(const Mesh &mesh, size_t first, size_t end) {
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = first; t < end; ++t) {
        for (int k = 0; k < 3; ++k) {
            ++edges[{mesh.triangles[t][static_cast<size_t>(k)], mesh.triangles[t][static_cast<size_t>((k + 1) % 3)]}];
        }
    }
    return edges;
}

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override {
        PinMesaDriver();
        platform::testing::Reset();
    }
    void TearDown() override { platform::testing::Reset(); }
};

// The 400 x 400 red disc of radius 150, whole or holed at radius 50: both models are built once.
class DiscModel : public ObjectModel, public ::testing::WithParamInterface<bool> {
public:
    static void SetUpTestSuite() {
        PinMesaDriver();
        for (bool holed : {false, true}) {
            PixelMapHolder image = PaintImage(400, 400, Disc(400, 150, holed ? 50 : 0));
            auto model = std::make_unique<ObjectToMeshImpl>();
            built_[holed] = model->GenerateMesh(image.get(), 400, 400, 1600);
            models_[holed] = std::move(model);
        }
    }
    static void TearDownTestSuite() {
        for (auto &model : models_) {
            model.reset();
        }
    }

protected:
    void SetUp() override {
        ObjectModel::SetUp();
        ASSERT_TRUE(built_[GetParam()]);
    }
    const ObjectToMeshImpl &Model() const { return *models_[GetParam()]; }
    // Points per stroke ring, and slab points (all rings, holes included).
    size_t RingPoints() const {
        return (Model().strokeMesh.vertices.size() - Model().objectMesh.vertices.size()) / (2 * kRings);
    }
    size_t SlabPoints() const { return Model().objectMesh.vertices.size() / 2; }

private:
    static inline std::array<std::unique_ptr<ObjectToMeshImpl>, 2> models_;
    static inline std::array<bool, 2> built_{};
};

INSTANTIATE_TEST_SUITE_P(Discs, DiscModel, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "holed" : "whole"; });

TEST_P(DiscModel, SlabFacesSitAtHalfThickness) {
    const Mesh &slab = Model().objectMesh;
    const size_t p = SlabPoints();
    ASSERT_EQ(slab.vertices.size(), 2 * p);
    for (size_t v = 0; v < 2 * p; ++v) {
        EXPECT_EQ(slab.vertices[v][2], v < p ? 0.025f : -0.025f) << v;
    }
}

TEST_P(DiscModel, FloorSitsJustInsideTheSlabFaces) {
    const Mesh &stroke = Model().strokeMesh;
    const Mesh &slab = Model().objectMesh;
    const size_t first = 2 * kRings * RingPoints();
    const size_t p = SlabPoints();
    for (size_t v = 0; v < 2 * p; ++v) {
        const Vec3 &floor = stroke.vertices[first + v];
        EXPECT_FLOAT_EQ(floor[2], v < p ? 0.024f : -0.024f) << v;
        EXPECT_EQ(floor[0], slab.vertices[v][0]);
        EXPECT_EQ(floor[1], slab.vertices[v][1]);
        EXPECT_EQ(stroke.uvs[first + v], slab.uvs[v]);
        EXPECT_EQ(stroke.normals[first + v], slab.normals[v]);
    }
    // The slab's triangles follow the stroke's, renumbered.
    const size_t strokeTriangles = 4 * kRings * RingPoints();
    ASSERT_EQ(stroke.triangles.size(), strokeTriangles + slab.triangles.size());
    for (size_t t = 0; t < slab.triangles.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(stroke.triangles[strokeTriangles + t][static_cast<size_t>(k)],
                      slab.triangles[t][static_cast<size_t>(k)] + static_cast<int>(first));
        }
    }
}

// Rings 0 to 6 are relaxed five times: the heights they are built at (0.0375, 0.0375, 0.03375 for rings 4
// to 6) hold only before that. Ring 7 never moves.
TEST_P(DiscModel, StrokeRingHeightsAfterSmoothing) {
    const Mesh &stroke = Model().strokeMesh;
    const size_t d = RingPoints();
    std::array<double, kRings> mean{};
    for (size_t r = 0; r < kRings; ++r) {
        for (size_t i = 0; i < d; ++i) {
            const Vec3 &front = stroke.vertices[r * d + i];
            const Vec3 &back = stroke.vertices[kRings * d + r * d + i];
            mean[r] += front[2] / static_cast<double>(d);
            // The back is relaxed like the front, but round the rim its quads are cut the other way: it is
            // the front's mirror image only roughly (up to 1.4e-3 on these rings).
            EXPECT_NEAR(back[2], -front[2], 0.0015);
            if (r == 7) {
                EXPECT_EQ(front[2], 0.028125f);
                EXPECT_EQ(back[2], -0.028125f);
            }
        }
    }
    EXPECT_NEAR(mean[4], 0.0366, 0.0002);
    EXPECT_NEAR(mean[5], 0.0366, 0.0002);
    EXPECT_NEAR(mean[6], 0.0334, 0.0002);
    // The profile still rises from the outside in up to the top.
    for (size_t r = 0; r < 4; ++r) {
        EXPECT_LT(mean[r], mean[r + 1]) << r;
    }
    EXPECT_GT(mean[0], 0.0);
}

TEST_P(DiscModel, StrokeInnerEdgeIsTheSlabOutline) {
    const Mesh &stroke = Model().strokeMesh;
    const Mesh &slab = Model().objectMesh;
    const size_t d = RingPoints();
    ASSERT_GE(d, 50u);
    for (size_t i = 0; i < d; ++i) {
        EXPECT_EQ(stroke.vertices[7 * d + i][0], slab.vertices[i][0]) << i;
        EXPECT_EQ(stroke.vertices[7 * d + i][1], slab.vertices[i][1]) << i;
    }
    // Without a hole the slab is the outline alone; with one, its ring follows.
    EXPECT_EQ(SlabPoints() > d, GetParam());
}

TEST_P(DiscModel, StrokeIsAClosedConsistentlyWoundSurface) {
    const Mesh &stroke = Model().strokeMesh;
    const size_t d = RingPoints();
    EXPECT_EQ(stroke.vertices.size(), 16 * d + 2 * SlabPoints());
    // Each edge of the stroke's 32d triangles is met twice, once in each direction.
    const auto edges = DirectedEdges(stroke, 0, 32 * d);
    for (const auto &[edge, count] : edges) {
        EXPECT_EQ(count, 1) << edge.first << " -> " << edge.second;
        const auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << edge.first << " -> " << edge.second;
    }
    EXPECT_EQ(edges.size(), 3 * 32 * d);
}

// The slab is closed round its holes by walls; along the outline the stroke closes it. (The triangulation
// passes over outline points that lie exactly on a line with their neighbours, so fewer than d edges may be
// open on each face.)
TEST_P(DiscModel, SlabIsOpenOnlyAlongItsOutline) {
    const Mesh &slab = Model().objectMesh;
    const size_t d = RingPoints();
    const size_t p = SlabPoints();
    const auto edges = DirectedEdges(slab, 0, slab.triangles.size());
    size_t open = 0;
    for (const auto &[edge, count] : edges) {
        EXPECT_EQ(count, 1);
        if (edges.count({edge.second, edge.first}) == 0) {
            ++open;
            const size_t a = static_cast<size_t>(edge.first) % p;
            const size_t b = static_cast<size_t>(edge.second) % p;
            EXPECT_TRUE(a < d && b < d) << edge.first << " -> " << edge.second;
        }
    }
    EXPECT_LE(open, 2 * d);
    EXPECT_GT(open, d);
}

TEST_P(DiscModel, SlabFrontFacesUpAndBackFacesDown) {
    const Mesh &slab = Model().objectMesh;
    const int p = static_cast<int>(SlabPoints());
    size_t front = 0;
    for (const auto &t : slab.triangles) {
        const bool onFront = t[0] < p && t[1] < p && t[2] < p;
        const bool onBack = t[0] >= p && t[1] >= p && t[2] >= p;
        if (onFront) {
            EXPECT_GT(FacingZ(slab, t), 0.0);
            ++front;
        } else if (onBack) {
            EXPECT_LT(FacingZ(slab, t), 0.0);
        }
    }
    EXPECT_GT(front, 0u);
}

TEST_P(DiscModel, EveryNormalIsAUnitVector) {
    for (const Mesh *mesh : {&Model().objectMesh, &Model().strokeMesh}) {
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
        ASSERT_EQ(mesh->uvs.size(), mesh->vertices.size());
        for (const Vec3 &n : mesh->normals) {
            ASSERT_TRUE(std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2]));
            EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0, 1e-5);
        }
    }
}

// The stroke's outside leans outwards, its top faces up: the normals follow the rounded profile.
TEST_P(DiscModel, StrokeNormalsFollowTheProfile) {
    const Mesh &stroke = Model().strokeMesh;
    const size_t d = RingPoints();
    for (size_t i = 0; i < d; ++i) {
        const Vec3 &p = stroke.vertices[i];
        const Vec3 &n = stroke.normals[i];
        EXPECT_GT(n[0] * p[0] + n[1] * p[1], 0.0f) << "ring 0 point " << i;
        EXPECT_GT(stroke.normals[4 * d + i][2], 0.5f) << "ring 4 point " << i;
        EXPECT_LT(stroke.normals[kRings * d + 4 * d + i][2], -0.5f) << "back ring 4 point " << i;
    }
}

TEST_P(DiscModel, SizeIsTheOutlinesBoxAndTheStroke) {
    const ObjectToMeshImpl &model = Model();
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    model.GetObjectSize(x, y, z);
    EXPECT_EQ(z, 0.075f);
    EXPECT_GE(x, y);
    EXPECT_LT(x / y, 1.02f);
    EXPECT_GT(y, 0.0648f);
    EXPECT_LE(x, 0.8748f);
    float low = 1.0f;
    float high = -1.0f;
    for (size_t i = 0; i < RingPoints(); ++i) {
        low = std::min(low, model.objectMesh.vertices[i][0]);
        high = std::max(high, model.objectMesh.vertices[i][0]);
    }
    EXPECT_NEAR(x, high - low + 0.0648f, 0.01f);
}

TEST_P(DiscModel, TextureKeepsTheObjectRedInItsByteOrder) {
    const ObjectToMeshImpl &model = Model();
    ASSERT_EQ(model.texture.size(), 4u * model.textureWidth * model.textureHeight);
    // Inside the disc, off the hole: B, G, R, A.
    const size_t at = 4 * (static_cast<size_t>(model.textureHeight / 2) * model.textureWidth + 30);
    EXPECT_EQ(std::vector<uint8_t>(model.texture.begin() + at, model.texture.begin() + at + 4),
              (std::vector<uint8_t>{0, 0, 255, 255}));
    // Texture coordinates of the slab stay on the texture.
    for (const auto &uv : model.objectMesh.uvs) {
        EXPECT_GE(uv[0], 0.0f);
        EXPECT_LE(uv[0], 1.0f);
        EXPECT_GE(uv[1], 0.0f);
        EXPECT_LE(uv[1], 1.0f);
    }
}

TEST_F(ObjectModel, StagesAreTimed) {
    PixelMapHolder image = PaintImage(200, 200, Disc(200, 80));
    ObjectToMeshImpl model;
    ASSERT_TRUE(model.GenerateMesh(image.get(), 200, 200, 800));
    for (const char *stage : {"SetPixelMap", "BuildMesh", "ProcessTexture"}) {
        const std::regex line(std::string("ObjectToMeshImpl ") + stage + " cost: [0-9]+ ms\\.");
        bool found = false;
        for (const platform::testing::LogLine &log : platform::testing::Logs()) {
            found = found || std::regex_match(log.text, line);
        }
        EXPECT_TRUE(found) << stage;
    }
}

struct FailureCase {
    const char *name;
    int side;  // of a red square at (10, 10) in a 100 x 100 image; 0 for none
    std::vector<std::string> lines;
};

class PipelineFailure : public ObjectModel, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PipelineFailure, EndsWithItsReason) {
    const int side = GetParam().side;
    PixelMapHolder image = PaintImage(100, 100, [side](int row, int column) {
        return row >= 10 && row < 10 + side && column >= 10 && column < 10 + side ? kRed : kClear;
    });
    ObjectToMeshImpl model;
    EXPECT_FALSE(model.GenerateMesh(image.get(), 100, 100, 400));
    for (const std::string &line : GetParam().lines) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PipelineFailure,
    ::testing::Values(FailureCase{"transparent",
                                  0,
                                  {"ObjectToMeshImpl no object.",
                                   "ObjectToMeshImpl the foreground image does not contain an object."}},
                      // Margin 0: no stroke can be drawn.
                      FailureCase{"tiny",
                                  10,
                                  {"ObjectToMeshImpl GetStrokePolygon(Internal) failed!",
                                   "ObjectToMeshImpl GetStrokePolygon fail!"}},
                      // Margin 2, but the few points of both rings are never about 2 apart.
                      FailureCase{"no_partner", 18, {"ObjectToMeshImpl AlignPolygons fail!"}}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// With no GPU context the CPU twin of the blur gives the same mask, so the same model.
TEST_F(ObjectModel, WithoutEglTheCpuPassesBuildTheSameModel) {
    PixelMapHolder image = PaintImage(300, 300, Disc(300, 110, 40));
    ObjectToMeshImpl onGpu;
    ASSERT_TRUE(onGpu.GenerateMesh(image.get(), 300, 300, 1200));
    platform::testing::InjectFault("eglInitialize", {0, 0, std::nullopt});
    ObjectToMeshImpl onCpu;
    ASSERT_TRUE(onCpu.GenerateMesh(image.get(), 300, 300, 1200));
    EXPECT_TRUE(Logged("ImageProcessor SetupEGLEnv fail!"));
    EXPECT_EQ(onCpu.strokeMesh.vertices, onGpu.strokeMesh.vertices);
    EXPECT_EQ(onCpu.objectMesh.vertices, onGpu.objectMesh.vertices);
    ASSERT_EQ(onCpu.texture.size(), onGpu.texture.size());
    // The colour fill may round a half-way mean the other way.
    size_t differ = 0;
    for (size_t i = 0; i < onCpu.texture.size(); ++i) {
        EXPECT_LE(std::abs(onCpu.texture[i] - onGpu.texture[i]), 1) << i;
        differ += onCpu.texture[i] != onGpu.texture[i];
    }
    EXPECT_LT(differ, onCpu.texture.size() / 100);
}

// A rim of alpha 100 on the right of a red square: the crop leaves it transparent black, and the radius-4
// fill gives it the red of its opaque neighbours at the coverage of the three it reaches.
TEST_F(ObjectModel, SemiTransparentRimTakesARedHue) {
    PixelMapHolder image = PaintImage(200, 200, [](int row, int column) {
        if (row < 50 || row >= 150 || column < 50 || column > 150) {
            return kClear;
        }
        return column == 150 ? Rgba{255, 0, 0, 100} : kRed;
    });
    ObjectToMeshImpl model;
    ASSERT_TRUE(model.SetPixelMap(image.get(), 200, 200, 800));
    // Texture pixel = image pixel - 50 + 5.
    const size_t rim = 4 * (static_cast<size_t>(55) * model.textureWidth + 105);
    EXPECT_EQ(std::vector<uint8_t>(model.texture.begin() + rim, model.texture.begin() + rim + 4),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    ObjectToMeshImpl filled;
    ASSERT_TRUE(filled.GenerateMesh(image.get(), 200, 200, 800));
    const uint8_t *bgra = filled.texture.data() + rim;
    EXPECT_EQ(bgra[0], 0);
    EXPECT_EQ(bgra[1], 0);
    EXPECT_EQ(bgra[2], bgra[3]);
    EXPECT_NEAR(bgra[3], 191, 1);
    // One further out, beyond the square's reach, stays transparent.
    EXPECT_EQ(filled.texture[rim + 4 * 4 + 3], 0);
}

// Without holes the whole texture takes the radius-4 fill; each hole's box, widened by 1.2 % of the shorter
// side, takes the radius-15 fill.
TEST_F(ObjectModel, HoleBoxTakesTheWideFill) {
    ObjectToMeshImpl model;
    model.textureWidth = 100;
    model.textureHeight = 100;
    model.meshWidth = 100;  // margin 0: mask and texture coincide
    model.meshHeight = 100;
    model.margin = 0;
    std::vector<uint8_t> texture(4 * 100 * 100);
    for (int row = 0; row < 100; ++row) {
        for (int column = 0; column < 100; ++column) {
            const bool hole = row >= 40 && row < 60 && column >= 30 && column < 70;
            uint8_t *p = texture.data() + 4 * (row * 100 + column);
            p[2] = hole ? 0 : 255;
            p[3] = hole ? 0 : 255;
        }
    }
    std::vector<uint8_t> near = texture;
    std::vector<uint8_t> wide(texture.size(), 0);
    ImageProcessor reference;
    ASSERT_TRUE(reference.ProcessForeground(near.data(), wide.data(), 100, 100, true));
    ASSERT_NE(near, wide);

    model.texture = texture;
    model.ProcessTexture({{}, {{40, 30}, {40, 69}, {59, 69}, {59, 30}}});
    auto pixel = [](const std::vector<uint8_t> &bytes, int row, int column) {
        const size_t at = 4 * (static_cast<size_t>(row) * 100 + column);
        return std::vector<uint8_t>(bytes.begin() + at, bytes.begin() + at + 4);
    };
    // The box rows 40 ... 59, columns 30 ... 69, widened by 1.2 on each side.
    for (const auto &[row, column] : std::vector<std::pair<int, int>>{{50, 50}, {38, 28}, {61, 71}, {45, 35}}) {
        EXPECT_EQ(pixel(model.texture, row, column), pixel(wide, row, column)) << row << ", " << column;
    }
    for (const auto &[row, column] : std::vector<std::pair<int, int>>{{36, 50}, {50, 26}, {63, 50}, {5, 5}}) {
        EXPECT_EQ(pixel(model.texture, row, column), pixel(near, row, column)) << row << ", " << column;
    }
    // Mid-hole, 10 pixels from the colour: out of the narrow fill's reach, inside the wide one's.
    EXPECT_EQ(pixel(near, 50, 50)[3], 0);
    EXPECT_GT(pixel(model.texture, 50, 50)[3], 0);

    ObjectToMeshImpl whole;
    whole.textureWidth = 100;
    whole.textureHeight = 100;
    whole.texture = texture;
    whole.ProcessTexture({{}});
    EXPECT_EQ(whole.texture, near);
}

struct BoxCase {
    const char *name;
    double turnDegrees;
    double width;
    double height;
    double expectedLong;
    double expectedShort;
};

class ModelSize : public ObjectModel, public ::testing::WithParamInterface<BoxCase> {};

// Outline points of a width x height rectangle turned about the origin; a far vertex after them is not measured.
TEST_P(ModelSize, BestBoxOfTheTurnsPlusTheStroke) {
    const BoxCase &c = GetParam();
    const double a = c.turnDegrees * kPi / 180.0;
    Mesh mesh;
    for (int k = 0; k < 40; ++k) {
        const double t = k / 10.0;
        const int side = k / 10;
        const double f = t - side;
        double x = 0.0;
        double y = 0.0;
        switch (side) {
            case 0:
                x = -c.width / 2 + f * c.width;
                y = -c.height / 2;
                break;
            case 1:
                x = c.width / 2;
                y = -c.height / 2 + f * c.height;
                break;
            case 2:
                x = c.width / 2 - f * c.width;
                y = c.height / 2;
                break;
            default:
                x = -c.width / 2;
                y = c.height / 2 - f * c.height;
                break;
        }
        mesh.vertices.push_back({static_cast<float>(x * std::cos(a) - y * std::sin(a)),
                                 static_cast<float>(x * std::sin(a) + y * std::cos(a)), 0.025f});
    }
    mesh.vertices.push_back({5.0f, 5.0f, 0.025f});
    ObjectToMeshImpl model;
    model.CalObjectMeshOBB(mesh, 40);
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    model.GetObjectSize(x, y, z);
    EXPECT_NEAR(x, c.expectedLong + 0.0648, 1e-5);
    EXPECT_NEAR(y, c.expectedShort + 0.0648, 1e-5);
    EXPECT_EQ(z, 0.075f);
}

// A square turned 30 degrees is best measured at 93 (or -3) degrees: 3 degrees off, larger than its side.
const double kOffBy3 = 0.5 * (std::cos(3.0 * kPi / 180.0) + std::sin(3.0 * kPi / 180.0));

INSTANTIATE_TEST_SUITE_P(Turns, ModelSize,
                         ::testing::Values(BoxCase{"square", 0.0, 0.5, 0.5, 0.5, 0.5},
                                           BoxCase{"square_45", 45.0, 0.5, 0.5, 0.5, 0.5},
                                           BoxCase{"square_minus_27", -27.0, 0.5, 0.5, 0.5, 0.5},
                                           BoxCase{"square_30", 30.0, 0.5, 0.5, kOffBy3, kOffBy3},
                                           BoxCase{"tall_rectangle", 90.0, 0.6, 0.3, 0.6, 0.3},
                                           BoxCase{"rectangle_63", 63.0, 0.6, 0.3, 0.6, 0.3}),
                         [](const ::testing::TestParamInfo<BoxCase> &info) { return std::string(info.param.name); });

struct PlacementCase {
    int width;
    int height;
    int margin;
};

class Placement : public ObjectModel, public ::testing::WithParamInterface<PlacementCase> {};

// The mask inside one margin (where the outer stroke ring runs) spans 0.81 on its longer side, keeps its
// proportions and is centred; the texture spans the mask inside two margins.
TEST_P(Placement, OuterStrokeSpansTheModelWidth) {
    const PlacementCase &c = GetParam();
    ObjectToMeshImpl model;
    model.meshWidth = c.width;
    model.meshHeight = c.height;
    model.margin = c.margin;
    const float w = static_cast<float>(c.width - 1);
    const float h = static_cast<float>(c.height - 1);
    auto normalised = [&](float column, float row) { return Vec3{column / w, (h - row) / h, 0.03f}; };
    Mesh mesh;
    const float m = static_cast<float>(c.margin);
    mesh.vertices = {normalised(m, m), normalised(w - m, h - m), normalised(2 * m, 2 * m),
                     normalised(w - 2 * m, h - 2 * m)};
    model.CalObjectTexCoord(mesh, 4);
    EXPECT_NEAR(mesh.uvs[2][0], 0.0, 0.01);
    EXPECT_NEAR(mesh.uvs[2][1], 0.0, 0.01);
    EXPECT_NEAR(mesh.uvs[3][0], 1.0, 0.01);
    EXPECT_NEAR(mesh.uvs[3][1], 1.0, 0.01);
    model.TransformMesh(mesh);
    const float spanX = mesh.vertices[1][0] - mesh.vertices[0][0];
    const float spanY = mesh.vertices[0][1] - mesh.vertices[1][1];
    EXPECT_NEAR(std::max(spanX, spanY), 0.81, 0.005);
    EXPECT_NEAR(spanX / spanY, (c.width - 2.0 * c.margin) / (c.height - 2.0 * c.margin), 0.01);
    EXPECT_NEAR(mesh.vertices[0][0] + mesh.vertices[1][0], 0.0, 1e-5);
    EXPECT_NEAR(mesh.vertices[0][1] + mesh.vertices[1][1], 0.0, 1e-5);
    EXPECT_EQ(mesh.vertices[0][2], 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Masks, Placement,
                         ::testing::Values(PlacementCase{400, 200, 10}, PlacementCase{200, 400, 10},
                                           PlacementCase{356, 358, 12}, PlacementCase{300, 300, 0}));

// A vertex whose faces cancel (a face and its reverse) takes the normal of its first face instead of 0 / 0;
// one whose faces have no area points along z on its side.
TEST_F(ObjectModel, CancellingFacesGiveTheFirstFacesNormal) {
    Mesh mesh;
    mesh.vertices.assign(16, {0.0f, 0.0f, 0.0f});  // one point per ring, front and back
    mesh.vertices[7] = {0.0f, 0.0f, 0.01f};
    mesh.vertices[15] = {1.0f, 0.0f, 0.01f};
    mesh.vertices[14] = {0.0f, 1.0f, 0.01f};
    mesh.vertices[8] = {0.5f, 0.5f, -0.02f};
    mesh.triangles = {{7, 15, 14}, {7, 14, 15}, {8, 8, 8}};
    ObjectToMeshImpl::CalSmoothStrokeNormal(mesh, 1);
    ASSERT_EQ(mesh.normals.size(), 16u);
    EXPECT_EQ(mesh.normals[7], (Vec3{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(mesh.normals[15], (Vec3{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(mesh.normals[8], (Vec3{0.0f, 0.0f, -1.0f}));
    for (const Vec3 &n : mesh.normals) {
        EXPECT_TRUE(std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2]));
    }
}

// An outline with long collinear runs whose points are off their sides only by float rounding: ear
// clipping leaves slivers of almost no area there, which must not reach the slab, where their rounding
// turns some of them to face backwards.
TEST_F(ObjectModel, CollinearOutlineRunsLeaveNoSliverOnTheSlab) {
    ObjectToMeshImpl model;
    model.meshWidth = 140;
    model.meshHeight = 100;
    model.margin = 10;
    // A quadrilateral with slanted sides of 37 points each, interpolated in float.
    const float corners[4][2] = {{20.3f, 21.7f}, {23.1f, 121.9f}, {81.7f, 118.3f}, {78.9f, 24.1f}};
    ObjectToMeshImpl::Polygon ring;
    for (int side = 0; side < 4; ++side) {
        const float *from = corners[side];
        const float *to = corners[(side + 1) % 4];
        for (int i = 0; i < 37; ++i) {
            const float t = static_cast<float>(i) / 37.0f;
            ring.emplace_back(from[0] + t * (to[0] - from[0]), from[1] + t * (to[1] - from[1]));
        }
    }
    const std::vector<ObjectToMeshImpl::Polygon> polygons = {ring};
    const std::vector<uint32_t> indices = relief::earcut<uint32_t>(polygons);
    ASSERT_FALSE(indices.empty());
    Mesh slab;
    model.BuildObjectMesh(slab, polygons, indices);
    const int p = static_cast<int>(ring.size());
    double area = 0.0;
    for (const auto &t : slab.triangles) {
        if (t[0] < p && t[1] < p && t[2] < p) {
            EXPECT_GT(FacingZ(slab, t), 0.0) << t[0] << " " << t[1] << " " << t[2];
            area += FacingZ(slab, t) / 2.0;
        }
    }
    // Nothing but slivers went: the front still covers the rectangle (in model units).
    EXPECT_GT(area, 0.0);
}

}  // namespace
