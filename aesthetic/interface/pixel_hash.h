// The picture hash the application hands back as hashValue, so that choices made by hash stay stable
// for one picture.
#ifndef AESTHETIC_INTERFACE_PIXEL_HASH_H
#define AESTHETIC_INTERFACE_PIXEL_HASH_H

#include <cstddef>
#include <cstdint>
#include <optional>

#include "multimedia/image_framework/image_pixel_map_mdk.h"

constexpr size_t kHashedBytesLimit = 262144;
constexpr uint64_t kHashModulus = 1000000007;

// h = (h x 31 + b) mod 1000000007 over the bytes in memory order, from 0.
uint64_t hashPixelBytes(const uint8_t *bytes, size_t count);

// Bytes the map's store holds: rowSize x height, and half as much again for the YUV formats.
uint64_t pixelBufferBytes(const OhosPixelMapInfos &infos);

// The hash of the first min(buffer size, 262144) bytes of the map; nothing when its pixels cannot be
// read. The pixel access is always released.
std::optional<uint64_t> hashPixelMap(const NativePixelMap *pixelMap);

#endif
