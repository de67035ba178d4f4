/*
 * Turns an image file into relief files and a character into a PNG, with no JavaScript values
 * involved. For the relief, the file is decoded to an RGBA pixel map, its rows are copied into a
 * packed vector, and that vector feeds the mesher whose arrays go to the glTF and OBJ writers. The
 * pixel map changes owner on the way: the decoding function hands it to its caller, and the
 * meshing function takes it over and releases it. The steps share no state beyond their arguments.
 */
#include "relief/mesh/image_to_mesh_steps.h"

#include <multimedia/image_framework/image/image_source_native.h>

#include <cstring>
#include <memory>
#include <vector>

#include "relief/mesh/contour_mesh_writers.h"
#include "relief/mesh/font_generator.h"
#include "relief/mesh/mesh_utils.h"
#include "relief/mesh/relief_log.h"
#include "relief/triangulation/image_to_mesh.h"

namespace {

constexpr uint32_t kRgbaBytesPerPixel = 4;

// Lets a unique_ptr release the pixel map on every return. A unique_ptr does not call its deleter
// for a null pointer, so an empty handle is harmless.
struct PixelMapRelease {
    void operator()(OH_PixelmapNative *pixelMap) const { OH_PixelmapNative_Release(pixelMap); }
};
using PixelMapHandle = std::unique_ptr<OH_PixelmapNative, PixelMapRelease>;

}  // namespace

bool ReadPackedRgbaRows(OH_PixelmapNative *pixelMap, std::vector<uint8_t> &bytes, uint32_t &width, uint32_t &height) {
    // The starting values matter: GetImageInfo reports no failure and simply leaves them alone, so
    // an unreadable pixel map arrives at the check below with an unknown format and zero size, and
    // is refused there.
    struct {
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t rowStride = 0;
        int32_t pixelFormat = PIXEL_FORMAT_UNKNOWN;
    } layout;
    MeshUtils::GetImageInfo(pixelMap, layout.width, layout.height, layout.rowStride, layout.pixelFormat);
    RK_LOGI("image width: %{public}d, height: %{public}d, stride: %{public}d.", static_cast<int>(layout.width),
            static_cast<int>(layout.height), static_cast<int>(layout.rowStride));
    // Four bytes a pixel come from the format, not from stride / width, which padding would inflate.
    const size_t rowBytes = size_t{layout.width} * kRgbaBytesPerPixel;
    // A stride shorter than the packed row would make the copy below take bytes of the next row
    // and run past the end of the last one. A width of 3 needs 12 bytes, so a stride of 16 passes
    // with 4 bytes of padding and a stride of 8 is refused.
    if (layout.pixelFormat != PIXEL_FORMAT_RGBA_8888 || layout.width == 0 || layout.height == 0 ||
        layout.rowStride < rowBytes) {
        RK_LOGE("ImageToMeshProcessInner needs RGBA_8888 rows, pixel format: %{public}d.", layout.pixelFormat);
        return false;
    }
    void *address = nullptr;
    const Image_ErrorCode code = OH_PixelmapNative_AccessPixels(pixelMap, &address);
    if (code != IMAGE_SUCCESS || address == nullptr) {
        RK_LOGE("AccessPixels fail! errorCode: %{public}d.", code);
        return false;
    }
    bytes.resize(rowBytes * layout.height);
    const auto *rows = static_cast<const uint8_t *>(address);
    for (uint32_t row = 0; row < layout.height; ++row) {
        // Source and target advance by different amounts. With width 3 and stride 16, row 2 is
        // read from offset 32 and written to offset 24, which drops the padding.
        std::memcpy(bytes.data() + row * rowBytes, rows + size_t{row} * layout.rowStride, rowBytes);
    }
    // Ends the access opened above. The address must not be used after this, so it has to follow
    // the last row copy.
    OH_PixelmapNative_UnaccessPixels(pixelMap);
    width = layout.width;
    height = layout.height;
    return true;
}

// The caller owns the returned pixel map and must release it.
OH_PixelmapNative *CreateOHPixelmapNative(const std::string &path) {
    // The image call takes a non-const char pointer, hence the writable copy. The length passed
    // with it is path.size(), which leaves out the terminator added here.
    std::vector<char> uri(path.begin(), path.end());
    uri.push_back('\0');
    OH_ImageSourceNative *source = nullptr;
    Image_ErrorCode code = OH_ImageSourceNative_CreateFromUri(uri.data(), path.size(), &source);
    if (code != IMAGE_SUCCESS) {
        RK_LOGE("OH_ImageSourceNative_CreateFromUri fail! %{public}d", code);
        return nullptr;
    }
    OH_DecodingOptions *options = nullptr;
    OH_PixelmapNative *pixelMap = nullptr;
    code = OH_DecodingOptions_Create(&options);
    // When the options cannot be created, code keeps that error, decoding is skipped, and the
    // check after the release of the source reports it. The source is thus released on both
    // outcomes.
    if (code == IMAGE_SUCCESS) {
        // ReadPackedRgbaRows accepts no other format, so the decoder is asked for this one
        // whatever the file holds.
        OH_DecodingOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
        code = OH_ImageSourceNative_CreatePixelmap(source, options, &pixelMap);
        OH_DecodingOptions_Release(options);
    }
    OH_ImageSourceNative_Release(source);
    if (code != IMAGE_SUCCESS) {
        RK_LOGE("OH_ImageSourceNative_CreatePixelmap fail! %{public}d", code);
        return nullptr;
    }
    return pixelMap;
}

bool ImageToMeshProcessInner(OH_PixelmapNative *pixelMap, const ImageToMeshConfig &config, ImageToMeshResult &result) {
    RK_LOGI("enter ImageToMeshProcessInner.");
    PixelMapHandle handle(pixelMap);
    if (!handle) {
        return false;
    }
    std::vector<uint8_t> bytes;
    uint32_t width = 0;
    uint32_t height = 0;
    if (!ReadPackedRgbaRows(handle.get(), bytes, width, height)) {
        return false;
    }
    // The pixels now live in bytes, so the native picture can go before meshing starts. Otherwise
    // both copies would stay in memory until the function returns.
    handle.reset();

    // The vector is moved into the mesher, so bytes must not be read after this line.
    kzo::mlw::ImageToMeshImpl mesher(std::move(bytes), width, height, kRgbaBytesPerPixel);
    mesher.SetXYStep(config.xyStep);
    mesher.SetZStep(config.zStep);
    mesher.SetThickness(config.thickness);
    mesher.SetExpand(config.expand2d, config.expand3dFace, config.expand3dSide);
    mesher.SetSmoothStep(config.smoothStep);
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<uint32_t> indices;
    std::vector<float> uvs;
    kzo::mlw::Vector3 modelSize;
    mesher.Export3dMesh(vertices, normals, indices, config.meshSize, modelSize);
    mesher.CalculateUV(uvs);
    if (vertices.empty() && normals.empty() && indices.empty() && uvs.empty()) {
        RK_LOGE("image2MeshImpl Failed! Export3dMesh return empty data");
        return false;
    }
    if (!SaveMesh2Gltf(vertices, normals, uvs, indices, config.meshSaveDir, config.meshFileName)) {
        RK_LOGE("SaveMesh2Gltf fail!");
        return false;
    }
    // Directory and name are joined without a separator, so meshSaveDir must already end in "/",
    // the form CheckFilePath produces. "/out/" and "cup" give "/out/cup.gltf". This path is set
    // before the OBJ file is written, so after a false return result can be partly filled and must
    // not be used.
    result.gltfSavePath = config.meshSaveDir + config.meshFileName + ".gltf";
    const std::string objPath = config.meshSaveDir + config.meshFileName + ".obj";
    if (!SaveMesh2Obj(vertices, normals, indices, objPath)) {
        RK_LOGE("SaveMesh2Obj fail!");
        return false;
    }
    result.objSavePath = objPath;
    result.modelSizeX = modelSize.x;
    result.modelSizeY = modelSize.y;
    result.modelSizeZ = modelSize.z;
    result.result = true;
    return true;
}

FontToImageResult RenderFontToImage(const FontToImageConfig &config) {
    const std::string outPath = config.imageSaveDir + config.imageFileName + ".png";
    const FontTextureParams params{config.fontWidth, config.fontHeight, config.fontPosX, config.fontPosY,
                                   config.fontSize};
    FontGenerator generator;
    FontToImageResult result;
    result.result = generator.GetFontTexturePixels(params, config.character, config.ttfPath, outPath);
    // The path is given only for a rendering that succeeded, so a caller never receives the name
    // of a file that failed to render.
    result.imageSavePath = result.result ? outPath : std::string();
    return result;
}
