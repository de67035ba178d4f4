/*
 * Checks the two contour mesh writers, SaveMesh2Obj and SaveMesh2Gltf, by saving one small
 * triangle into a temporary directory and comparing the files with the expected text and bytes.
 * The failure tests feed in bad list sizes, values that are not finite, failing opens and a full
 * device. They look at three things: the false result, the logged message and which files are left
 * on disk. Faults and logs live in state shared through platform::testing, so the fixture resets
 * it before a test starts, and loops over cases clear the logs between rounds.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "relief/mesh/contour_mesh_writers.h"
#include "relief_test_support.h"
#include "writer_test_support.h"

namespace {

namespace pt = platform::testing;
using relief_test::Logged;
using relief_test::ReadFile;
using relief_test::TempDir;

// Three vertices as flat x, y, z triples. The last value, 1e-7, separates the two number formats:
// six fixed decimals in the OBJ turn it into 0.000000, while the glTF bounds keep it as
// 1.00000001e-07.
const std::vector<float> kVertices = {0.5f, -0.25f, 0.0f, 1.0f, 2.0f, -3.0f, -0.125f, 4.0f, 1e-7f};
const std::vector<float> kNormals = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f};
const std::vector<float> kUvs = {0.0f, 0.0f, 1.0f, 0.0f, 0.5f, 1.0f};
const std::vector<uint32_t> kIndices = {0, 1, 2};

// GoogleTest builds a new fixture object per test, so dir_ starts empty and the is_empty checks
// see only what the current test wrote. File names are appended straight to Dir(), without adding
// a separator.
class ContourWritersTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
    TempDir dir_;
};

// The order is positions, normals, faces, then one empty line. OBJ counts vertices from 1, so the
// indices 0, 1, 2 become "f 1 2 3".
TEST_F(ContourWritersTest, ObjHasFixedNumbersNormalsAndAClosingLineFeed) {
    const std::string path = dir_.Dir() + "c.obj";
    ASSERT_TRUE(SaveMesh2Obj(kVertices, kNormals, kIndices, path));
    EXPECT_EQ(ReadFile(path),
              "v 0.500000 -0.250000 0.000000\n"
              "v 1.000000 2.000000 -3.000000\n"
              "v -0.125000 4.000000 0.000000\n"
              "vn 0.000000 0.000000 1.000000\n"
              "vn 0.000000 1.000000 0.000000\n"
              "vn 1.000000 0.000000 0.000000\n"
              "f 1 2 3\n"
              "\n");
}

TEST_F(ContourWritersTest, ObjIgnoresTheProcessLocale) {
    // Copied into a string because setlocale returns a pointer to storage that the next setlocale
    // call may overwrite.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The French locale is tried only when the German one is missing. A setlocale call that fails
    // leaves the locale as it was, so the skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    const std::string path = dir_.Dir() + "c.obj";
    // Empty normals and indices are legal: the file then holds just the position line and the
    // closing empty line.
    const bool saved = SaveMesh2Obj({0.5f, 1.5f, 2.5f}, {}, {}, path);
    // Restored before the first ASSERT, which returns from the test on failure and would otherwise
    // leave the decimal comma active for later tests.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(saved);
    EXPECT_EQ(ReadFile(path), "v 0.500000 1.500000 2.500000\n\n");
}

// Each case breaks one list only: 4, 5 and 4 values are not multiples of 3. The size check has to
// come before the open, because the file must not exist afterwards.
TEST_F(ContourWritersTest, ObjRefusesListsOfPartialTriples) {
    struct Case {
        const char *what;
        std::vector<float> vertices;
        std::vector<float> normals;
        std::vector<uint32_t> indices;
    };
    const Case cases[] = {
        {"4 vertex values", {0, 0, 0, 1}, kNormals, kIndices},
        {"5 normal values", kVertices, {0, 0, 1, 0, 0}, kIndices},
        {"4 indices", kVertices, kNormals, {0, 1, 2, 0}},
    };
    for (const Case &c : cases) {
        // Without this, the message logged by an earlier case would satisfy the Logged check of
        // the next one.
        pt::ClearLogs();
        const std::string path = dir_.Dir() + "bad.obj";
        EXPECT_FALSE(SaveMesh2Obj(c.vertices, c.normals, c.indices, path)) << c.what;
        EXPECT_TRUE(Logged("SaveMesh2Obj failed with error vector size")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
    }
}

// An empty path counts as "nothing to save" and not as an error, so the result is true although no
// file appears.
TEST_F(ContourWritersTest, ObjWithEmptyPathWritesNothingAndSucceeds) {
    EXPECT_TRUE(SaveMesh2Obj(kVertices, kNormals, kIndices, ""));
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Dir()));
}

// The injected fault makes the open itself fail, which has its own message, distinct from the one
// for a failed write.
TEST_F(ContourWritersTest, ObjOpenFailureIsReported) {
    pt::InjectFault("open", {});
    EXPECT_FALSE(SaveMesh2Obj(kVertices, kNormals, kIndices, dir_.Dir() + "c.obj"));
    EXPECT_TRUE(Logged("SaveMesh2Obj open the obj file of the mesh failed!"));
}

// A file reports success only once its bytes reached the disk: a full device fails the close.
TEST_F(ContourWritersTest, ObjOnAFullDeviceIsReported) {
    // On Linux /dev/full opens normally and then refuses writes with "no space left", so this
    // reaches the write error and not the open error.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this machine";
    }
    EXPECT_FALSE(SaveMesh2Obj(kVertices, kNormals, kIndices, "/dev/full"));
    EXPECT_TRUE(Logged("SaveMesh2Obj write the obj file of the mesh failed!"));
}

// NaN and the infinities have no text in OBJ or JSON ("max":[inf] is not JSON): both writers refuse them.
TEST_F(ContourWritersTest, ValuesThatAreNotFiniteFailBothWritersBeforeAnyFile) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *what;
        std::vector<float> vertices;
        std::vector<float> normals;
        std::vector<float> uvs;
        bool objChecked;  // the OBJ has no texture coordinates
    };
    const Case cases[] = {
        {"NaN position", {nan, 0, 0, 1, 0, 0, 0, 1, 0}, kNormals, kUvs, true},
        {"infinite position", {0, 0, 0, 1, inf, 0, 0, 1, 0}, kNormals, kUvs, true},
        {"negative infinite normal", kVertices, {0, 0, -inf, 0, 1, 0, 1, 0, 0}, kUvs, true},
        {"NaN texture coordinate", kVertices, kNormals, {0, 0, nan, 0, 0.5f, 1}, false},
    };
    for (const Case &c : cases) {
        pt::ClearLogs();
        EXPECT_FALSE(SaveMesh2Gltf(c.vertices, c.normals, c.uvs, kIndices, dir_.Dir(), "bad")) << c.what;
        EXPECT_TRUE(Logged("SaveMesh2Gltf failed with a value that is not finite")) << c.what;
        // SaveMesh2Obj takes no texture coordinates, so in the last case it would receive valid
        // input and write a file, which would break the empty directory check below.
        if (c.objChecked) {
            EXPECT_FALSE(SaveMesh2Obj(c.vertices, c.normals, kIndices, dir_.Dir() + "bad.obj")) << c.what;
            EXPECT_TRUE(Logged("SaveMesh2Obj failed with a value that is not finite")) << c.what;
        }
        // Covers the .gltf, the .bin and the .obj at once. The directory is shared by the cases,
        // so a file left by one would also fail those after it.
        EXPECT_TRUE(std::filesystem::is_empty(dir_.Dir())) << c.what;
    }
}

TEST_F(ContourWritersTest, GltfMembersCountsAndBoundsAsTheBufferHoldsThem) {
    // 10 position floats: the count rounds down to 3 vertices, the buffer keeps all 40 bytes.
    std::vector<float> vertices = kVertices;
    // Nine would be the x of a fourth vertex. The expected "max" still has x = 1, which shows that
    // the bounds cover only the 3 complete vertices, although the stray float is stored.
    vertices.push_back(9.0f);
    ASSERT_TRUE(SaveMesh2Gltf(vertices, kNormals, kUvs, kIndices, dir_.Dir(), "c"));
    // The offsets are running sums of the byte lengths: 40 for positions, 40 + 36 = 76 after
    // normals, 76 + 24 = 100 after texture coordinates and 100 + 12 = 112 in total. The bounds are
    // taken per axis: y runs over -0.25, 2 and 4, giving min -0.25 and max 4.
    EXPECT_EQ(ReadFile(dir_.Dir() + "c.gltf"),
              "{\"asset\":{\"generator\":\"Khronos glTF Blender I/O v4.1.63\",\"version\":\"2.0\"},"
              "\"scene\":0,\"scenes\":[{\"name\":\"Scene\",\"nodes\":[0]}],"
              "\"nodes\":[{\"mesh\":0,\"name\":\"DefaultNode\"}],"
              "\"meshes\":[{\"name\":\"DefaultMesh\",\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1,"
              "\"TEXCOORD_0\":2},\"indices\":3,\"material\":0,\"mode\":4}]}],"
              "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,"
              "\"max\":[1,4,1.00000001e-07],\"min\":[-0.125,-0.25,-3],\"type\":\"VEC3\"},"
              "{\"bufferView\":1,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
              "{\"bufferView\":2,\"componentType\":5126,\"count\":3,\"type\":\"VEC2\"},"
              "{\"bufferView\":3,\"componentType\":5125,\"count\":3,\"type\":\"SCALAR\"}],"
              "\"bufferViews\": [{\"buffer\":0,\"byteLength\":40,\"byteOffset\":0,\"target\":34962},"
              "{\"buffer\":0,\"byteLength\":36,\"byteOffset\":40,\"target\":34962},"
              "{\"buffer\":0,\"byteLength\":24,\"byteOffset\":76,\"target\":34962},"
              "{\"buffer\":0,\"byteLength\":12,\"byteOffset\":100,\"target\":34963}],"
              "\"materials\":[{\"doubleSided\":true,\"name\":\"Default\"}],"
              "\"buffers\":[{\"byteLength\":112,\"uri\":\"c.bin\"}]}");
    const std::string bin = ReadFile(dir_.Dir() + "c.bin");
    // Has to be an ASSERT: memcmp below reads 112 bytes from bin, so a shorter file must stop the
    // test here.
    ASSERT_EQ(bin.size(), 112u);
    std::vector<uint8_t> expected;
    auto append = [&expected](const void *data, size_t bytes) {
        const auto *p = static_cast<const uint8_t *>(data);
        expected.insert(expected.end(), p, p + bytes);
    };
    // The same order as the buffer views: positions, normals, texture coordinates, indices, with
    // no padding in between.
    append(vertices.data(), 40);
    append(kNormals.data(), 36);
    append(kUvs.data(), 24);
    append(kIndices.data(), 12);
    EXPECT_EQ(0, std::memcmp(bin.data(), expected.data(), expected.size()));
}

// The name is my "mesh" #1\% once the C++ escapes are resolved. In the uri the space becomes %20,
// the quotes %22, # becomes %23, the backslash %5C and the percent sign %25. The files on disk
// keep the raw name.
TEST_F(ContourWritersTest, GltfNameIsPercentEncodedInTheUriOnly) {
    const std::string name = "my \"mesh\" #1\\%";
    ASSERT_TRUE(SaveMesh2Gltf(kVertices, kNormals, kUvs, kIndices, dir_.Dir(), name));
    const std::string json = ReadFile(dir_.Dir() + name + ".gltf");
    EXPECT_NE(json.find("\"uri\":\"my%20%22mesh%22%20%231%5C%25.bin\""), std::string::npos) << json;
    EXPECT_TRUE(std::filesystem::exists(dir_.Dir() + name + ".bin"));
}

// The .gltf is opened before the .bin. When that first open fails, neither file exists.
TEST_F(ContourWritersTest, GltfFailsWhenEitherFileCannotBeOpened) {
    pt::InjectFault("open", {});
    EXPECT_FALSE(SaveMesh2Gltf(kVertices, kNormals, kUvs, kIndices, dir_.Dir(), "a"));
    EXPECT_TRUE(Logged("SaveMesh2Gltf open the gltf file of the mesh failed!"));
    EXPECT_FALSE(std::filesystem::exists(dir_.Dir() + "a.gltf"));
    EXPECT_FALSE(std::filesystem::exists(dir_.Dir() + "a.bin"));

    // Drops the first fault and its logs, so the second half starts from a clean state.
    pt::Reset();
    // This setting lets the first open through and fails the second, as the .bin message and the
    // existing b.gltf show.
    pt::InjectFault("open", {1, 1, std::nullopt});
    EXPECT_FALSE(SaveMesh2Gltf(kVertices, kNormals, kUvs, kIndices, dir_.Dir(), "b"));
    EXPECT_TRUE(Logged("SaveMesh2Gltf open the .bin file of the mesh failed!"));
    // The .gltf stays on disk after the .bin fails, so callers must go by the return value and not
    // by whether the file exists.
    EXPECT_TRUE(std::filesystem::exists(dir_.Dir() + "b.gltf"));
}

// The writer does not create the directory it is given; a missing one makes the save fail.
TEST_F(ContourWritersTest, GltfIntoAMissingDirectoryFails) {
    EXPECT_FALSE(SaveMesh2Gltf(kVertices, kNormals, kUvs, kIndices, dir_.Dir() + "none/", "c"));
}

}  // namespace
