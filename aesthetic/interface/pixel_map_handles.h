// Shared owners of platform pixel-map objects; each deleter logs and releases its object.
#ifndef AESTHETIC_INTERFACE_PIXEL_MAP_HANDLES_H
#define AESTHETIC_INTERFACE_PIXEL_MAP_HANDLES_H

#include <memory>

#include "aesthetic/interface/records/effect_requests.h"
#include "multimedia/image_framework/image/pixelmap_native.h"

using InitOptionsHandle = std::shared_ptr<OH_Pixelmap_InitializationOptions>;

// Owns `pixelMap` (null gives an empty handle). Should the owner itself not be made, the map is released
// at once and the failure passed on.
PixelMapNativeHandle wrapPixelMapNative(OH_PixelmapNative *pixelMap);
InitOptionsHandle wrapInitOptions(OH_Pixelmap_InitializationOptions *options);

#endif
