// JavaScript pixel-map objects: a per-env class "PixelMap", tagged with libplatform's type tag and
// wrapping {store, cached old handle, released}. Callers are on the env's JavaScript thread.
#ifndef PLATFORM_SRC_PIXEL_PIXEL_MAP_JS_H
#define PLATFORM_SRC_PIXEL_PIXEL_MAP_JS_H

#include <node_api.h>

#include "pixel_store.h"
#include "platform/export.h"

namespace platform {

// A new JavaScript pixel map over `store` (shared, not copied); nullptr on failure.
PLATFORM_API napi_value WrapPixelStore(napi_env env, PixelStoreRef store);

// The store of a live JavaScript pixel map; nullptr for other values and released maps.
PLATFORM_API PixelStoreRef UnwrapPixelStore(napi_env env, napi_value value);

// The older interface's handle cached in a live JavaScript pixel map, made at first use; it keeps the
// store until the object's finaliser. nullptr for other values and released maps.
PLATFORM_API NativePixelMap_ *CachedOldHandle(napi_env env, napi_value value);

}  // namespace platform

#endif
