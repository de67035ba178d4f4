// OH_ResourceManager_*: the application's raw files, read from the device's raw file folder.
#include "rawfile/raw_file_manager.h"

#include <hilog/log.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/device_path.h"
#include "registry.h"

// Carries no data, because the folder is fixed; OpenRawFile only requires the handle to be
// non-null.
struct NativeResourceManager {};

// Owns the open stream. The size is measured once at opening, so asking for it later does not move
// the read position.
struct RawFile {
    std::FILE *file = nullptr;
    long size = 0;
};

namespace {

constexpr const char *kRawFileFolder = "/data/storage/el1/bundle/entry/resources/rawfile/";

// A name inside the folder: not empty, not absolute, no ".." part (the resolver refuses those too).
bool IsPlainRelativeName(const std::string &name) { return !name.empty() && name.front() != '/'; }

}  // namespace

extern "C" {

NativeResourceManager *OH_ResourceManager_InitNativeResourceManager(napi_env env, napi_value jsResMgr) {
    // The optional is tested for presence, so an armed fault fails the call even when its code is
    // 0.
    if (platform::FaultHit("OH_ResourceManager_InitNativeResourceManager", 0)) {
        return nullptr;
    }
    napi_valuetype type = napi_undefined;
    // Evaluated left to right: napi_typeof runs only with a non-null environment and value, and
    // `type` is judged only after it succeeded.
    if (env == nullptr || jsResMgr == nullptr || napi_typeof(env, jsResMgr, &type) != napi_ok || type != napi_object) {
        return nullptr;
    }
    try {
        return new NativeResourceManager();
    } catch (const std::exception &) {
        return nullptr;
    }
}

void OH_ResourceManager_ReleaseNativeResourceManager(NativeResourceManager *resMgr) { delete resMgr; }

RawFile *OH_ResourceManager_OpenRawFile(const NativeResourceManager *mgr, const char *fileName) {
    // A hit at "open" short-circuits, so that call is not counted at the second fault point.
    if (platform::FaultHit("open", 0) || platform::FaultHit("OH_ResourceManager_OpenRawFile", 0)) {
        return nullptr;
    }
    if (mgr == nullptr || fileName == nullptr || !IsPlainRelativeName(fileName)) {
        return nullptr;
    }
    std::string whyNot;
    const auto path = platform::ResolveDevicePath(std::string(kRawFileFolder) + fileName, &whyNot);
    if (!path) {
        return nullptr;
    }
    std::FILE *file = std::fopen(path->c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    // The -1 stays if the seek fails, and ftell also answers -1 on failure, so one test covers
    // both. Seeking back makes the first read start at byte 0.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        size = std::ftell(file);
    }
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    try {
        return new RawFile{file, size};
    } catch (const std::exception &) {
        // No RawFile took the stream over, so it must be closed here.
        std::fclose(file);
        return nullptr;
    }
}

int OH_ResourceManager_ReadRawFile(const RawFile *rawFile, void *buf, size_t length) {
    if (platform::FaultHit("OH_ResourceManager_ReadRawFile", 0) || rawFile == nullptr || buf == nullptr) {
        return 0;
    }
    // Continues where the previous read stopped. For a 10-byte file and a length of 4, successive
    // calls return 4, 4, 2 and then 0.
    const size_t read = std::fread(buf, 1, length, rawFile->file);
    return static_cast<int>(read);
}

long OH_ResourceManager_GetRawFileSize(RawFile *rawFile) {
    if (platform::FaultHit("OH_ResourceManager_GetRawFileSize", 0) || rawFile == nullptr) {
        return 0;
    }
    return rawFile->size;
}

void OH_ResourceManager_CloseRawFile(RawFile *rawFile) {
    if (rawFile == nullptr) {
        return;
    }
    std::fclose(rawFile->file);
    delete rawFile;
}

}  // extern "C"
