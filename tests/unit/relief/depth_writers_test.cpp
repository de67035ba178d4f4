/*
 * Writes reliefs to a temporary folder and reads the files back, checking the OBJ text, the glTF
 * document and its binary buffer against the mesher's own numbers. The fixture supplies either a
 * relief taken through the whole pipeline or a single hand-made triangle whose values reach the
 * writer unchanged. Small strict parsers turn the files back into numbers and report any line they
 * do not expect. The failure tests rely on the fixed order in which SaveMesh2Obj writes its files:
 * those before the failing one stay, and the rest must not exist. The last tests cover number
 * formatting alone and under a locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <locale>

#include "platform/testing.h"
#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/number_format.h"
#include "relief_test_support.h"

namespace {

namespace pt = platform::testing;
using relief_test::MakeBump;
using relief_test::ReadFile;
using relief_test::ReadLines;
using relief_test::TempDir;

// Two triangles for each of the six sides, with corners numbered from 1. Corners 1 to 4 form one
// quad and 5 to 8 the opposite one. The second is wound the other way (5 7 6 against 1 2 3), so
// that the two sides face in opposite directions.
const char *const kBoxFaces[12] = {"f 1 2 3", "f 1 3 4", "f 1 4 8", "f 1 8 5", "f 1 5 6", "f 1 6 2",
                                   "f 2 6 7", "f 2 7 3", "f 3 7 8", "f 3 8 4", "f 5 7 6", "f 5 8 7"};

// Indices stay 1-based as in the file. The raw face lines are kept as well, so that box faces can
// be compared as text, including their order and winding.
struct ObjFile {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::array<long, 3>> faces;
    std::vector<std::string> faceLines;
};

// The fields of a line split at single blanks.
std::vector<std::string> Fields(const std::string &line) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Two blanks in a row produce an empty field: "v  1" splits into "v", "" and "1". A doubled or
    // trailing blank thus changes the field count and the line is rejected by ParseObj.
    for (size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1) {
        fields.push_back(line.substr(start, blank - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

// The whole text is one finite number.
bool ParseNumber(const std::string &text, double &value) {
    if (text.empty()) {
        return false;
    }
    size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception &) {
        return false;
    }
    // std::stod stops at the first character it cannot use and also accepts "nan" and "inf".
    // Comparing the consumed length rejects text such as "1.5x", and the finite check rejects the
    // other two.
    return used == text.size() && std::isfinite(value);
}

// Only "v x y z" and "f a b c" lines with finite numbers and indices 1 to the vertex count.
ObjFile ParseObj(const std::string &path) {
    // The checks here do not stop the parse, so one bad file reports all of its faulty lines and
    // the caller still gets what was read.
    ObjFile obj;
    for (const std::string &line : ReadLines(path)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() == 4 && fields[0] == "v") {
            std::array<double, 3> v{};
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(ParseNumber(fields[i + 1], v[i])) << line;
            }
            EXPECT_TRUE(obj.faces.empty()) << "vertex after faces: " << line;
            obj.vertices.push_back(v);
        } else if (fields.size() == 4 && fields[0] == "f") {
            std::array<long, 3> face{};
            for (int i = 0; i < 3; ++i) {
                // Digits only: this rules out signs and the "1/1/1" form with texture and normal
                // indices.
                EXPECT_EQ(fields[i + 1].find_first_not_of("0123456789"), std::string::npos) << line;
                face[i] = std::stol(fields[i + 1]);
                EXPECT_GE(face[i], 1);
            }
            obj.faces.push_back(face);
            obj.faceLines.push_back(line);
        } else {
            ADD_FAILURE() << path << ": unexpected line \"" << line << "\"";
        }
    }
    // The upper limit is checked once the whole file is read, when the vertex count is final.
    for (const auto &face : obj.faces) {
        for (long index : face) {
            EXPECT_LE(index, static_cast<long>(obj.vertices.size()));
        }
    }
    return obj;
}

// The numbers of a glTF accessor bound, such as "max":[1,2,3].
std::vector<std::string> BoundNumbers(const std::string &gltf, const std::string &key) {
    const size_t start = gltf.find("\"" + key + "\":[");
    // A missing key gives an empty list, which the callers catch by asserting three numbers.
    if (start == std::string::npos) {
        return {};
    }
    // The four extra characters are the two quotes, the colon and the bracket: "max" with its 3
    // letters puts the first number 7 characters after the match.
    const size_t first = start + key.size() + 4;
    const size_t end = gltf.find(']', first);
    std::vector<std::string> numbers;
    size_t at = first;
    // A comma past the closing bracket belongs to later JSON and ends the loop, as does finding
    // none. For [1,2,3] the loop takes 1 and 2, and the line after it takes the 3.
    for (size_t comma; (comma = gltf.find(',', at)) < end; at = comma + 1) {
        numbers.push_back(gltf.substr(at, comma - at));
    }
    numbers.push_back(gltf.substr(at, end - at));
    return numbers;
}

class DepthWritersTest : public ::testing::Test {
protected:
    // The tests read the platform's log and inject faults, so each starts from a reset state and
    // not from what the previous one left behind.
    void SetUp() override { pt::Reset(); }

    // The steps run in pipeline order, each working on the mesh the one before left. The mesher is
    // passed in rather than returned because the fatal assertion needs a void function. That
    // assertion leaves only this helper, so the calling test carries on.
    static void BuildRelief(DepthToMeshImpl &mesher, float zPos = 10.0f, float fov = 1.0f) {
        ASSERT_TRUE(mesher.SetCameraInfo(4.6f, 11.4f, zPos, fov));
        mesher.GenerateMesh(MakeBump(300, 200), 300, 200);
        mesher.SimplifyMesh(5000, 7.0f);
        mesher.SmoothMesh(4);
        mesher.AddFixedBorder();
        mesher.TransformMesh();
    }

    // A mesher framed by the default camera holding the one triangle a, b, c.
    static void OneTriangle(DepthToMeshImpl &mesher, const DepthToMeshImpl::Vec3f &a, const DepthToMeshImpl::Vec3f &b,
                            const DepthToMeshImpl::Vec3f &c, float modelWidth = 2.0f) {
        // The camera still has to be set, because SaveMesh2Obj writes the back plane and boxes
        // along with the mesh. The vertices skip every processing step, so the test knows exactly
        // which numbers are to be written.
        ASSERT_TRUE(mesher.SetCameraInfo(4.6f, 11.4f, 10.0f, 1.0f));
        mesher.modelWidth = modelWidth;
        mesher.vertices.resize(3);
        mesher.vertices[0].position = a;
        mesher.vertices[1].position = b;
        mesher.vertices[2].position = c;
        DepthToMeshImpl::Triangle triangle;
        triangle.vertexIds = {0, 1, 2};
        mesher.triangles.push_back(triangle);
    }

    // Listed in the order the files are written. The failure tests use a position in this list as
    // the number of files that must already exist.
    static std::vector<std::string> Endings() {
        std::vector<std::string> endings = {"_mesh.obj", ".gltf", ".bin"};
        for (int i = 0; i < 6; ++i) {
            endings.push_back("_box" + std::to_string(i) + ".obj");
        }
        return endings;
    }
};

TEST_F(DepthWritersTest, WritesTheReliefItsBoxesAndTheBackPlane) {
    TempDir dir;
    DepthToMeshImpl mesher;
    BuildRelief(mesher);
    ASSERT_TRUE(mesher.SaveMesh2Obj(dir.Dir(), "a"));
    for (const std::string &ending : Endings()) {
        EXPECT_TRUE(std::filesystem::exists(dir.Dir() + "a" + ending)) << ending;
    }

    const ObjFile relief = ParseObj(dir.Dir() + "a_mesh.obj");
    EXPECT_EQ(relief.vertices.size(), mesher.vertices.size());
    EXPECT_EQ(relief.faces.size(), mesher.triangles.size());
    // OBJ counts vertices from 1, the mesher from 0.
    EXPECT_EQ(relief.faces[0][0], mesher.triangles[0].vertexIds[0] + 1);

    for (int i = 0; i < 6; ++i) {
        const ObjFile box = ParseObj(dir.Dir() + "a_box" + std::to_string(i) + ".obj");
        ASSERT_EQ(box.vertices.size(), 8u);
        EXPECT_EQ(box.faceLines, std::vector<std::string>(std::begin(kBoxFaces), std::end(kBoxFaces)));
    }

    // zPos 10, fov 1: the near plate spans z 5.4 to 6.0, the back plane lies at -1.4.
    const ObjFile box0 = ParseObj(dir.Dir() + "a_box0.obj");
    // The depths follow from the camera: 10 - 4.6 = 5.4 and 10 - 11.4 = -1.4. Both plates are 0.6
    // thick and extend away from the space between them, one to 6.0 and the other to -2.0.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(box0.vertices[i][2], 5.4, 1e-5);
        EXPECT_NEAR(box0.vertices[i + 4][2], 6.0, 1e-5);
    }
    const ObjFile box1 = ParseObj(dir.Dir() + "a_box1.obj");
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(box1.vertices[i][2], -1.4, 1e-5);
        EXPECT_NEAR(box1.vertices[i + 4][2], -2.0, 1e-5);
    }
}

TEST_F(DepthWritersTest, BackPlaneBufferHoldsTheQuadItsNormalsAndTwoTriangles) {
    TempDir dir;
    DepthToMeshImpl mesher;
    BuildRelief(mesher);
    ASSERT_TRUE(mesher.SaveMesh2Obj(dir.Dir(), "plane"));
    const std::string bin = ReadFile(dir.Dir() + "plane.bin");
    // Four positions and four normals of three 4-byte floats take 96 bytes, and six 4-byte indices
    // take 24 more. This is also why the indices are read from offset 96.
    ASSERT_EQ(bin.size(), 120u);
    float floats[24];
    std::memcpy(floats, bin.data(), sizeof(floats));
    uint32_t indices[6];
    std::memcpy(indices, bin.data() + 96, sizeof(indices));
    const float e = floats[0];
    const float f = floats[1];
    // Similar triangles: half the model's height, seen at the model's distance from the camera, is
    // scaled up to the distance of the back plane, 11.4.
    const float expectedF = mesher.modelHeight / 2.0f * (11.4f / (mesher.cameraPos - mesher.modelPos));
    EXPECT_NEAR(f, expectedF, 1e-5);
    EXPECT_NEAR(e, f * 300.0f / 200.0f, 1e-4);
    // The half extents come from the file's first corner, which was checked against the camera
    // above. The other corners must mirror it exactly, without a tolerance.
    const float quad[4][2] = {{e, f}, {-e, f}, {-e, -f}, {e, -f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(floats[3 * i], quad[i][0]);
        EXPECT_EQ(floats[3 * i + 1], quad[i][1]);
        EXPECT_NEAR(floats[3 * i + 2], -1.4f, 1e-6);
        EXPECT_EQ(floats[12 + 3 * i], 0.0f);
        EXPECT_EQ(floats[12 + 3 * i + 1], 0.0f);
        EXPECT_EQ(floats[12 + 3 * i + 2], 1.0f);
    }
    EXPECT_EQ(std::vector<uint32_t>(indices, indices + 6), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));

    const std::string gltf = ReadFile(dir.Dir() + "plane.gltf");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(gltf.rfind(R"({"asset":{"generator":"generated by Tarnvale","version":"2.0"},"scene":0,)", 0), 0u);
    EXPECT_EQ(gltf.find('\n'), std::string::npos);
    // The generator text itself contains blanks, so the search starts after its last word, 8
    // letters, and the closing quote. From there on the JSON must be compact.
    EXPECT_EQ(gltf.find(' ', gltf.find("Tarnvale") + 9), std::string::npos);
    EXPECT_NE(gltf.find(R"("buffers":[{"byteLength":120,"uri":"plane.bin"}]})"), std::string::npos);
    // The bounds read back as exactly the data's floats.
    const std::vector<std::string> max = BoundNumbers(gltf, "max");
    const std::vector<std::string> min = BoundNumbers(gltf, "min");
    ASSERT_EQ(max.size(), 3u);
    ASSERT_EQ(min.size(), 3u);
    const float expectedMax[3] = {e, f, floats[2]};
    const float expectedMin[3] = {-e, -f, floats[8]};
    for (int i = 0; i < 3; ++i) {
        // Exact equality requires the bounds to be written with enough digits to restore the
        // float. Six digits, as used in the OBJ files, could leave a bound slightly inside the
        // data.
        EXPECT_EQ(std::stof(max[i]), expectedMax[i]) << max[i];
        EXPECT_EQ(std::stof(min[i]), expectedMin[i]) << min[i];
    }
}

TEST_F(DepthWritersTest, BoxesAreGrownByHalfAboutTheirQuadCentres) {
    std::array<DepthToMeshImpl::Vec3f, 8> corners = {
        {{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {3, 1, 5}, {3, -1, 5}, {1, -1, 5}, {1, 1, 5}}};
    // Each group of four is scaled about its own centre. The second is centred on x = 2, so 3
    // becomes 2 + 1 * 1.5 = 3.5 and 1 becomes 0.5; scaling about the origin would give 4.5 and
    // 1.5. Depth stays, since all four corners of a quad share it.
    DepthToMeshImpl::ScalePoints(corners, 1.5f);
    EXPECT_EQ(corners[0].x, 1.5f);
    EXPECT_EQ(corners[2].y, -1.5f);
    EXPECT_EQ(corners[0].z, 0.0f);
    EXPECT_EQ(corners[4].x, 3.5f);
    EXPECT_EQ(corners[6].x, 0.5f);
    EXPECT_EQ(corners[6].z, 5.0f);
}

TEST_F(DepthWritersTest, OneTriangleMeshIsThreeVertexLinesAndOneFace) {
    TempDir dir;
    DepthToMeshImpl mesher;
    // The values cover the format's cases: rounding to six digits, a small number in exponent
    // form, whole numbers without a point, and 100000, whose six digits still fit without an
    // exponent.
    OneTriangle(mesher, {0.5f, -1.2345678f, 1e-7f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 100000.0f});
    ASSERT_TRUE(mesher.SaveMesh2Obj(dir.Dir(), ""));
    EXPECT_EQ(ReadFile(dir.Dir() + "_mesh.obj"), "v 0.5 -1.23457 1e-07\nv 1 0 0\nv 0 1 100000\nf 1 2 3\n");
}

// NaN and the infinities have no text in OBJ or JSON: a relief or a frame holding one writes no file.
TEST_F(DepthWritersTest, ValuesThatAreNotFiniteFailTheWriteBeforeTheirFile) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *what;
        DepthToMeshImpl::Vec3f vertex;
        float modelWidth;
        const char *message;
        size_t filesBefore;  // files of Endings() written before the refused one
    };
    // An infinite model width does not touch the vertices, so the mesh file is written first and
    // only the back plane is refused. That is why one file exists in the last case and none in the
    // others.
    const Case cases[] = {
        {"NaN vertex",
         {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
         2.0f,
         "DepthToMeshImpl the mesh holds a value that is not finite!",
         0},
        {"infinite vertex", {0.0f, -inf, 0.0f}, 2.0f, "DepthToMeshImpl the mesh holds a value that is not finite!", 0},
        {"infinite frame",
         {0.0f, 0.0f, 0.0f},
         inf,
         "DepthToMeshImpl the back plane holds a value that is not finite!",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The first two cases expect the same message, so a line left from the first would let the
        // second pass without logging anything.
        pt::ClearLogs();
        TempDir dir;
        DepthToMeshImpl mesher;
        OneTriangle(mesher, c.vertex, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, c.modelWidth);
        EXPECT_FALSE(mesher.SaveMesh2Obj(dir.Dir(), "a"));
        bool logged = false;
        for (const auto &line : pt::Logs()) {
            logged |= line.text == c.message && line.level == 6;
        }
        EXPECT_TRUE(logged) << c.message;
        const std::vector<std::string> endings = Endings();
        for (size_t i = 0; i < endings.size(); ++i) {
            // Checks both sides: files before the refused one exist, while the refused one and all
            // later ones do not, not even empty.
            EXPECT_EQ(std::filesystem::exists(dir.Dir() + "a" + endings[i]), i < c.filesBefore) << endings[i];
        }
    }
}

TEST_F(DepthWritersTest, NoMeshWritesNothing) {
    TempDir dir;
    DepthToMeshImpl mesher;
    EXPECT_FALSE(mesher.SaveMesh2Obj(dir.Dir(), "a"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));
    bool logged = false;
    for (const auto &line : pt::Logs()) {
        logged |= line.text == "DepthToMeshImpl no mesh.";
    }
    EXPECT_TRUE(logged);
}

TEST_F(DepthWritersTest, AnyFileThatCannotBeOpenedFailsTheWriteAndKeepsTheFilesBefore) {
    const std::vector<std::string> endings = Endings();
    // One message for each of the first three files; the six boxes share a single one, chosen
    // below for any later position.
    const std::vector<std::string> messages = {
        "DepthToMeshImpl open the file of the mesh failed!",
        "DepthToMeshImpl open the file of the back plane failed!",
        "DepthToMeshImpl open the binary file of the back plane failed!",
    };
    for (size_t failing = 0; failing < endings.size(); ++failing) {
        SCOPED_TRACE(endings[failing]);
        pt::Reset();
        TempDir dir;
        DepthToMeshImpl mesher;
        BuildRelief(mesher);
        // The first value is the number of opens let through before one is refused. With failing
        // at 2, the mesh and the .gltf are written and the .bin is refused.
        pt::InjectFault("open", {static_cast<int>(failing), 1, std::nullopt});
        EXPECT_FALSE(mesher.SaveMesh2Obj(dir.Dir(), "a"));
        for (size_t i = 0; i < endings.size(); ++i) {
            EXPECT_EQ(std::filesystem::exists(dir.Dir() + "a" + endings[i]), i < failing) << endings[i];
        }
        const std::string expected =
            failing < messages.size() ? messages[failing] : "DepthToMeshImpl open the file of the box failed!";
        bool logged = false;
        for (const auto &line : pt::Logs()) {
            logged |= line.text == expected && line.level == 6;
        }
        EXPECT_TRUE(logged) << expected;
    }
}

TEST_F(DepthWritersTest, MissingDirectoryFailsTheWrite) {
    DepthToMeshImpl mesher;
    BuildRelief(mesher);
    EXPECT_FALSE(mesher.SaveMesh2Obj("/nonexistent-relief-dir/", "a"));
}

TEST(NumberFormatTest, StreamFormatIsSixSignificantDigitsAndRoundTripNine) {
    std::ostringstream text;
    UseStreamNumberFormat(text);
    text << 0.5f << ' ' << -1.2345678f << ' ' << 1e-7f << ' ' << 1234567.0f;
    EXPECT_EQ(text.str(), "0.5 -1.23457 1e-07 1.23457e+06");
    // Nine significant digits are enough to tell any two floats apart, so parsing the text gives
    // back the same value. The list includes the largest finite float and a very small one.
    for (float value : {0.1f, -1.3999996f, 3.4028235e38f, 1e-30f, 9.4f}) {
        EXPECT_EQ(std::stof(FormatRoundTrip(value)), value);
    }
    // Precision is an upper limit: a short value is not padded or given stray digits.
    EXPECT_EQ(FormatRoundTrip(0.5f), "0.5");
}

TEST(NumberFormatTest, FilesUseAPointUnderACommaLocale) {
    // The spelling of locale names differs between systems, so several are tried. A successful
    // setlocale call also switches the C library's number functions, which the C++ locale set
    // below does for streams.
    const char *names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char *found = nullptr;
    for (const char *name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        GTEST_SKIP() << "no comma locale installed";
    }
    // Streams take the global locale when they are constructed, so it has to be in place before
    // SaveMesh2Obj opens its files.
    const std::locale previous = std::locale::global(std::locale(found));
    TempDir dir;
    DepthToMeshImpl mesher;
    mesher.modelWidth = 1.0f;
    ASSERT_TRUE(mesher.SetCameraInfo(4.6f, 11.4f, 10.0f, 1.0f));
    mesher.vertices.resize(3);
    mesher.vertices[0].position = {0.25f, 1.5f, -2.75f};
    DepthToMeshImpl::Triangle triangle;
    triangle.vertexIds = {0, 1, 2};
    mesher.triangles.push_back(triangle);
    const bool written = mesher.SaveMesh2Obj(dir.Dir(), "c");
    // Both locales go back before anything is asserted. A failed assertion leaves the test at once
    // and would otherwise pass the comma locale on to later tests, and std::stod in ParseNumber
    // reads according to it too.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadLines(dir.Dir() + "c_mesh.obj")[0], "v 0.25 1.5 -2.75");
    EXPECT_EQ(FormatRoundTrip(0.25f), "0.25");
    // Three numbers per bound, each with a point: a decimal comma would split them.
    const std::string gltf = ReadFile(dir.Dir() + "c.gltf");
    for (const char *key : {"max", "min"}) {
        const std::vector<std::string> numbers = BoundNumbers(gltf, key);
        ASSERT_EQ(numbers.size(), 3u) << gltf;
        for (const std::string &number : numbers) {
            double value = 0.0;
            EXPECT_TRUE(ParseNumber(number, value)) << number;
        }
    }
}

}  // namespace
