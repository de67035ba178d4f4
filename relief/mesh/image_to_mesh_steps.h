// The work behind imageTo3dMesh and fontToImage, on plain records: decoding the image file, the
// contour relief and its files, and the font texture.
#ifndef RELIEF_MESH_IMAGE_TO_MESH_STEPS_H
#define RELIEF_MESH_IMAGE_TO_MESH_STEPS_H

#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cstdint>
#include <string>
#include <vector>

#include "relief/mesh/relief_records.h"

// Decodes the image file at `path` (a path or "file://" + path) as RGBA 8888; null on failure.
OH_PixelmapNative *CreateOHPixelmapNative(const std::string &path);

// The pixels of an RGBA 8888 pixel map as packed rows of width × 4 bytes, whatever its row stride.
// False, with an error line, for another format, an empty picture or pixels that cannot be mapped.
bool ReadPackedRgbaRows(OH_PixelmapNative *pixelMap, std::vector<uint8_t> &bytes, uint32_t &width, uint32_t &height);

// Builds the contour relief of the pixel map and writes dir + name + ".gltf", ".bin" and ".obj".
// Releases the pixel map on every path. True, with `result` filled, only when every file was written.
bool ImageToMeshProcessInner(OH_PixelmapNative *pixelMap, const ImageToMeshConfig &config, ImageToMeshResult &result);

// Renders the texture into imageSaveDir + imageFileName + ".png"; the answer names the file when
// the rendering succeeded.
FontToImageResult RenderFontToImage(const FontToImageConfig &config);

#endif
