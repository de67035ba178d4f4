/*
 * Saves a small two-mesh model through ObjectToMeshImpl and checks the files byte by byte or text
 * by text: PNG texture, glTF scene, binary buffer and OBJ. The fixture fills a fresh model for
 * each test, a test may then bend it, and Save writes everything under the base name "m" in a
 * temporary directory. The byte offsets, line numbers and JSON fragments expected here all derive
 * from that one model, so changing its geometry or colour breaks many tests at once. Failures are
 * provoked through bad input or injected platform faults, and are judged by the return value, the
 * log line and the files that exist afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "object_model_fixture.h"
#include "platform/testing.h"
#include "relief/mesh/object_to_mesh_impl.h"
#include "relief_test_support.h"
#include "writer_test_support.h"

namespace {

namespace pt = platform::testing;
using relief_test::Logged;
using relief_test::ReadFile;
using relief_test::ReadLines;
using relief_test::ReadPng;
using relief_test::TempDir;

// All four values are exact in binary, so the scene text can be compared literally as
// [0.5,0.25,1,1].
const std::array<float, 4> kColor{0.5f, 0.25f, 1.0f, 1.0f};

class ObjectWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        pt::Reset();
        // The object mesh has 4 vertices and 2 triangles, the stroke mesh 8 vertices and 12
        // triangles; the sizes and offsets in the tests below follow from these counts.
        relief_test::FillObjectModel(model_);
    }

    bool Save(int materialType, const std::unordered_map<std::string, std::string> &props = {}) {
        return model_.SaveMesh2Gltf(dir_.Dir(), "m", materialType, kColor, props);
    }
    std::string Json() const { return ReadFile(dir_.Dir() + "m.gltf"); }
    bool Exists(const std::string &ending) const { return std::filesystem::exists(dir_.Dir() + "m" + ending); }
    // A texture file beside the model, where a reader resolves a relative "uri".
    void Touch(const std::string &name) const { std::ofstream(dir_.Dir() + name) << "texture"; }

    // GoogleTest builds a new fixture for each test, so model edits do not carry over to the next
    // one. Within a test, files of an earlier Save stay in the directory until overwritten or
    // removed.
    TempDir dir_;
    ObjectToMeshImpl model_;
};

// The match looks at the end of the path including its dot, and knows only the all-lower and
// all-upper spellings: "a.Png" and a bare "png" miss, while ".png" alone hits.
TEST_F(ObjectWritersTest, MimeTypeFollowsTheKnownEndingsOnly) {
    const struct {
        const char *path;
        const char *type;
    } cases[] = {
        {"a.png", "image/png"},     {"a.PNG", "image/png"},   {"a.jpg", "image/jpeg"}, {"a.jpeg", "image/jpeg"},
        {"a.JPG", "image/jpeg"},    {"a.JPEG", "image/jpeg"}, {"a.ktx", "image/ktx2"}, {"a.KTX", "image/ktx2"},
        {"a.webp", "unchanged"},    {"a.Png", "unchanged"},   {"png", "unchanged"},    {"", "unchanged"},
        {"dir.png/a", "unchanged"}, {".png", "image/png"},
    };
    for (const auto &c : cases) {
        // The output argument is written on a match only, so a preset value shows whether it was
        // left alone.
        std::string type = "unchanged";
        ObjectToMeshImpl::GetMimeType(c.path, type);
        EXPECT_EQ(type, c.type) << c.path;
    }
}

TEST_F(ObjectWritersTest, EveryPresetWritesTextureSceneBufferAndObj) {
    // A texture that names no readable file makes Save fail, so the files must exist before the
    // loop.
    for (const char *texture : {"t.png", "n.png", "r.jpg"}) {
        Touch(texture);
    }
    for (int materialType : {0, 1, 2, 3, 4, 9, -1}) {
        ASSERT_TRUE(Save(materialType, {{"texture", "t.png"}, {"textureN", "n.png"}, {"textureR", "r.jpg"}}))
            << materialType;
        EXPECT_TRUE(Exists(".png") && Exists(".gltf") && Exists(".bin") && Exists(".obj")) << materialType;
        // The buffer holds geometry only, so its size is the same for each material: 4 * 32 + 2 *
        // 12 = 152 bytes for the object plus 8 * 32 + 12 * 12 = 400 for the stroke, where 32 is a
        // position, a normal and a uv.
        EXPECT_EQ(std::filesystem::file_size(dir_.Dir() + "m.bin"), 552u) << materialType;
    }
}

TEST_F(ObjectWritersTest, OtherMaterialTypesGiveDefaultWithoutExtensions) {
    for (int materialType : {4, 9, -1}) {
        ASSERT_TRUE(Save(materialType));
        const std::string json = Json();
        EXPECT_EQ(json.find("extensionsUsed"), std::string::npos) << materialType;
        EXPECT_EQ(json.find("extensionsRequired"), std::string::npos) << materialType;
        EXPECT_NE(json.find("{\"doubleSided\":true,\"name\":\"material_0\",\"pbrMetallicRoughness\":{"
                            "\"metallicFactor\":0,\"roughnessFactor\":0,\"baseColorFactor\":[0.5,0.25,1,1]}}"),
                  std::string::npos)
            << json;
    }
}

// The colour is still passed to Save here; this material type must leave it out of the scene. The
// upper-case ending is recognised for the type, but the uri keeps its spelling.
TEST_F(ObjectWritersTest, ResinHasNoBaseColourAndRequiresTextureTransform) {
    Touch("stroke.PNG");
    ASSERT_TRUE(Save(1, {{"texture", "stroke.PNG"}}));
    const std::string json = Json();
    EXPECT_EQ(json.find("baseColorFactor"), std::string::npos);
    EXPECT_NE(json.find("\"extensionsRequired\":[\"KHR_texture_transform\"]"), std::string::npos);
    EXPECT_NE(json.find("{\"mimeType\":\"image/png\",\"name\":\"stroke\",\"uri\":\"stroke.PNG\"}"), std::string::npos);
}

// Neither ".webp" nor the mixed-case ".Png" is a known ending, so both images fall back to
// image/jpeg, even the one that looks like a PNG.
TEST_F(ObjectWritersTest, UnknownTextureEndingsAreTypedJpeg) {
    Touch("n.webp");
    Touch("r.Png");
    ASSERT_TRUE(Save(3, {{"textureN", "n.webp"}, {"textureR", "r.Png"}}));
    const std::string json = Json();
    EXPECT_NE(json.find("{\"mimeType\":\"image/jpeg\",\"name\":\"N\",\"uri\":\"n.webp\"}"), std::string::npos);
    EXPECT_NE(json.find("{\"mimeType\":\"image/jpeg\",\"name\":\"R\",\"uri\":\"r.Png\"}"), std::string::npos);
}

// A missing key reads as the empty path, which names no file: the scene could not be loaded.
TEST_F(ObjectWritersTest, MissingTextureKeyFailsTheModelBeforeAnyFile) {
    Touch("n.webp");
    EXPECT_FALSE(Save(3, {{"textureN", "n.webp"}}));
    EXPECT_TRUE(Logged("ObjectToMeshImpl the texture \"textureR\" names no readable file: \"\"."));
    EXPECT_FALSE(Exists(".png") || Exists(".gltf") || Exists(".bin") || Exists(".obj"));
}

// With every z negative, a maximum that started from 0 would come out as 0 instead of -0.375.
TEST_F(ObjectWritersTest, BoundsOfAMeshBelowZeroStayBelowZero) {
    for (auto &vertex : model_.objectMesh.vertices) {
        vertex[2] = -0.375f;
    }
    model_.objectMesh.vertices[0] = {-3.5f, -1.0f, -2.0f};
    ASSERT_TRUE(Save(0));
    EXPECT_NE(Json().find("\"count\":4,\"max\":[0.5,0.5,-0.375],\"min\":[-3.5,-1,-2]"), std::string::npos) << Json();
}

TEST_F(ObjectWritersTest, BoundsReadBackAsTheExactFloats) {
    // One third has no short decimal form, so the equality below holds only if the bounds are
    // printed with enough digits, up to nine for a float, to restore the same value.
    const float third = 1.0f / 3.0f;
    model_.objectMesh.vertices = {
        {0.1f, third, 0.7f}, {-0.3f, -2 * third, 0.7f}, {0.1f, -2 * third, 0.7f}, {-0.3f, third, 0.7f}};
    ASSERT_TRUE(Save(0));
    const std::string json = Json();
    const std::regex bounds(R"re("max":\[([^,]+),([^,]+),([^,\]]+)\],"min":\[([^,]+),([^,]+),([^,\]]+)\])re");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(json, match, bounds)) << json;
    const float expected[6] = {0.1f, third, 0.7f, -0.3f, -2 * third, 0.7f};
    // Group 0 is the whole match, so the six numbers are groups 1 to 6: the maximum x, y, z and
    // then the minimum.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(std::stof(match[i + 1]), expected[i]) << match[i + 1];
    }
}

// Each mesh is laid out as positions, normals, uvs and indices, the object first. The object's
// blocks start at 0, 48, 96 and 128, the stroke's at 152, 248, 344 and 408. Stroke indices count
// from the stroke's own first vertex, so the last word is 7 and not 11.
TEST_F(ObjectWritersTest, BufferHoldsBothMeshesInViewOrder) {
    ASSERT_TRUE(ObjectToMeshImpl::SaveMesh2Bin(model_.objectMesh, model_.strokeMesh, dir_.Dir() + "b.bin"));
    const std::string bin = ReadFile(dir_.Dir() + "b.bin");
    ASSERT_EQ(bin.size(), 552u);
    auto floatAt = [&bin](size_t offset) {
        // Copying the bytes out avoids reading a float through a char pointer, which would break
        // the aliasing rules and might be misaligned.
        float value;
        std::memcpy(&value, bin.data() + offset, 4);
        return value;
    };
    auto wordAt = [&bin](size_t offset) {
        uint32_t value;
        std::memcpy(&value, bin.data() + offset, 4);
        return value;
    };
    EXPECT_EQ(floatAt(0), -0.5f);      // object position 0
    EXPECT_EQ(floatAt(48 + 8), 1.0f);  // object normal 0, z
    EXPECT_EQ(floatAt(96 + 4), 1.0f);  // object uv 0, v
    EXPECT_EQ(wordAt(128 + 20), 3u);   // object triangle 1, corner 2
    EXPECT_EQ(floatAt(152), -0.75f);   // stroke position 0
    EXPECT_EQ(floatAt(248 + 8), -1.0f);
    EXPECT_EQ(floatAt(344 + 8), 1.0f);  // stroke uv 1, u
    EXPECT_EQ(wordAt(408 + 4), 2u);     // stroke triangle 0, corner 1
    EXPECT_EQ(wordAt(548), 7u);
}

// The vertex count fixes the size of each block: missing entries become zeros and surplus ones are
// dropped. The two extra object normals would otherwise add 24 bytes and shift all that follows.
TEST_F(ObjectWritersTest, ShortNormalAndUvListsArePaddedNotOverrun) {
    model_.strokeMesh.normals.resize(3);
    model_.strokeMesh.uvs.clear();
    model_.objectMesh.normals.resize(6, {1, 0, 0});
    ASSERT_TRUE(ObjectToMeshImpl::SaveMesh2Bin(model_.objectMesh, model_.strokeMesh, dir_.Dir() + "b.bin"));
    const std::string bin = ReadFile(dir_.Dir() + "b.bin");
    ASSERT_EQ(bin.size(), 552u);
    float value;
    std::memcpy(&value, bin.data() + 248 + 3 * 12 + 8, 4);  // stroke normal 3 was missing
    EXPECT_EQ(value, 0.0f);
}

TEST_F(ObjectWritersTest, TextureBytesAreBgraAndComeOutAsTheirColours) {
    ASSERT_TRUE(model_.SaveImage(dir_.Dir() + "t.png"));
    const auto png = ReadPng(dir_.Dir() + "t.png");
    ASSERT_TRUE(png.ok);
    // The expected pixels are red, green, blue and half-transparent white. The white stays 255 at
    // alpha 128, so colours are not multiplied by alpha on the way out.
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    EXPECT_EQ(png.rgba, expected);
}

TEST_F(ObjectWritersTest, TextureShorterThanItsSizeIsRefused) {
    // Twelve bytes cover three of the four pixels.
    model_.texture.resize(12);
    EXPECT_FALSE(model_.SaveImage(dir_.Dir() + "t.png"));
    EXPECT_TRUE(Logged("ObjectToMeshImpl OH_PixelmapNative_CreatePixelmap fail!, errorCode: 401."));
}

TEST_F(ObjectWritersTest, FailedTextureWritesNothingElse) {
    pt::InjectFault("open", {});
    EXPECT_FALSE(Save(0));
    EXPECT_TRUE(Logged("ObjectToMeshImpl open file failed."));
    EXPECT_TRUE(Logged("ObjectToMeshImpl SaveImage fail!"));
    EXPECT_FALSE(Exists(".gltf") || Exists(".bin") || Exists(".obj"));

    // The open fault has to be gone here, or the second save would stop before it reaches the
    // encoder.
    pt::Reset();
    pt::InjectFault("encode", {});
    EXPECT_FALSE(Save(2));
    EXPECT_TRUE(Logged("ObjectToMeshImpl PackToFileFromPixelmap fail! errorCode: 7700006."));
    EXPECT_FALSE(Exists(".gltf") || Exists(".bin") || Exists(".obj"));
}

// The OBJ file does not depend on the scene, so it is still written when the scene or buffer
// fails. The buffer is skipped once the scene fails, but a buffer failure leaves the finished
// scene in place.
TEST_F(ObjectWritersTest, AnyFileThatFailsFailsTheModel) {
    // Files are opened in the order png, gltf, bin, obj.
    const struct {
        // Number of opens let through before the one that fails: 1 lets the png pass and hits the
        // gltf.
        int skip;
        const char *line;
        bool gltf;
        bool bin;
        bool obj;
    } cases[] = {
        {1, "ObjectToMeshImpl open the gltf file of the mesh failed!", false, false, true},
        {2, "ObjectToMeshImpl open the binary file of the mesh failed!", true, false, true},
        {3, "ObjectToMeshImpl open the obj file of the mesh failed!", true, true, false},
    };
    for (const auto &c : cases) {
        pt::Reset();
        for (const char *ending : {".png", ".gltf", ".bin", ".obj"}) {
            // The cases share one directory; without this the obj written in the second case would
            // still be there in the third, which expects none.
            std::filesystem::remove(dir_.Dir() + "m" + ending);
        }
        pt::InjectFault("open", {c.skip, 1, std::nullopt});
        EXPECT_FALSE(Save(0)) << c.line;
        EXPECT_TRUE(Logged(c.line)) << c.line;
        EXPECT_EQ(Exists(".gltf"), c.gltf) << c.line;
        EXPECT_EQ(Exists(".bin"), c.bin) << c.line;
        EXPECT_EQ(Exists(".obj"), c.obj) << c.line;
    }
}

// NaN and the infinities have no text in JSON or OBJ: a model holding one is refused before any file.
TEST_F(ObjectWritersTest, ValuesThatAreNotFiniteFailTheModelBeforeAnyFile) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *what;
        std::function<void(ObjectToMeshImpl &)> spoil;
        std::array<float, 4> color;
        const char *line;
    };
    const char *meshLine = "ObjectToMeshImpl the mesh holds a value that is not finite!";
    const Case cases[] = {
        {"object position", [nan](ObjectToMeshImpl &m) { m.objectMesh.vertices[1][0] = nan; }, kColor, meshLine},
        {"stroke normal", [inf](ObjectToMeshImpl &m) { m.strokeMesh.normals[5][2] = -inf; }, kColor, meshLine},
        {"object texture coordinate", [inf](ObjectToMeshImpl &m) { m.objectMesh.uvs[2][1] = inf; }, kColor, meshLine},
        {"base colour",
         [](ObjectToMeshImpl &) {},
         {0.5f, nan, 1.0f, 1.0f},
         "ObjectToMeshImpl the base colour is not finite!"},
    };
    for (const Case &c : cases) {
        pt::Reset();
        // Each case spoils its own model, so an earlier bad value cannot cause a later refusal.
        ObjectToMeshImpl model;
        relief_test::FillObjectModel(model);
        c.spoil(model);
        EXPECT_FALSE(model.SaveMesh2Gltf(dir_.Dir(), "m", 0, c.color, {})) << c.what;
        EXPECT_TRUE(Logged(c.line)) << c.what;
        // Even the texture, normally the first file written, must be absent, so the check has to
        // come before any output.
        EXPECT_TRUE(std::filesystem::is_empty(dir_.Dir())) << c.what;
    }
}

// OBJ indices start at 1 and run over both meshes, so a stroke index is raised by 4 + 1: the
// triangle 3, 4, 7 becomes "f 8 9 12". The 26 lines are 12 vertices and then 14 faces.
TEST_F(ObjectWritersTest, ObjSharesOneVertexListBetweenBothMeshes) {
    ASSERT_TRUE(model_.SaveMesh2Obj(dir_.Dir(), "m"));
    const auto lines = ReadLines(dir_.Dir() + "m.obj");
    ASSERT_EQ(lines.size(), 12u + 14u);
    EXPECT_EQ(lines[0], "v -0.5 -0.5 0.125");
    EXPECT_EQ(lines[4], "v -0.75 -0.75 -0.25");
    EXPECT_EQ(lines[12], "f 1 2 3");
    EXPECT_EQ(lines[13], "f 1 3 4");
    EXPECT_EQ(lines[14], "f 5 7 6");  // stroke triangle 0, 2, 1 after the 4 object vertices
    EXPECT_EQ(lines[25], "f 8 9 12");
}

TEST_F(ObjectWritersTest, HostilePathsStayInsideTheirJsonStrings) {
    const std::string path = "my \"tex\\ture\" #1.png";
    Touch(path);
    ASSERT_TRUE(Save(1, {{"texture", path}}));
    const std::string json = Json();
    // The uri is percent-encoded, which serves both formats: a raw quote or backslash would upset
    // the JSON string, and a raw # would start a URI fragment and cut the file name short.
    EXPECT_NE(json.find("\"uri\":\"my%20%22tex%5Cture%22%20%231.png\""), std::string::npos) << json;
    // The unescaped path must not turn up in any other field either.
    EXPECT_EQ(json.find(path), std::string::npos);
}

}  // namespace
