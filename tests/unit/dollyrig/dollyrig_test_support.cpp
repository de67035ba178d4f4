#include "dollyrig_test_support.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace dollyrig_test {

namespace fs = std::filesystem;

namespace {

// OpenCV keeps allocations from its load until the process ends; once the binding closes the library its
// frames can no longer be named and LeakSanitizer cannot tell them from ours. Keeping each OpenCV file
// mapped (RTLD_NODELETE, the binding's own mode otherwise) lets the report name it, so the program's
// suppressions set those aside. The binding's later dlopen of the same file gets this handle.
void PinOpencvFile(const std::string &path) {
    if (path.find("libopencv_") != std::string::npos && fs::exists(path)) {
        dlopen(path.c_str(), RTLD_LAZY | RTLD_GLOBAL | RTLD_NODELETE);  // the handle is kept on purpose
    }
}

// The repository's own copies, used by every test that keeps the default root.
const bool g_repositoryOpencvPinned = [] {
    for (const char *name : {"imgproc", "core"}) {
        PinOpencvFile(std::string(DOLLYRIG_REPOSITORY_DEVICE_ROOT) + "/system/lib64/chipset-sdk/libopencv_" + name +
                      ".z.so");
    }
    return true;
}();

}  // namespace

ScratchDeviceRoot::ScratchDeviceRoot() {
    char pattern[] = "/tmp/dollyrig-root-XXXXXX";
    if (mkdtemp(pattern) != nullptr) {
        root_ = pattern;
    }
    const char *previous = getenv("DEVICE_ROOT");
    hadPrevious_ = previous != nullptr;
    previous_ = hadPrevious_ ? previous : "";
    setenv("DEVICE_ROOT", root_.c_str(), 1);
}

ScratchDeviceRoot::~ScratchDeviceRoot() {
    if (hadPrevious_) {
        setenv("DEVICE_ROOT", previous_.c_str(), 1);
    } else {
        unsetenv("DEVICE_ROOT");
    }
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void ScratchDeviceRoot::MakeDir(const std::string &fixedDir) const { fs::create_directories(root_ + fixedDir); }

void ScratchDeviceRoot::Copy(const std::string &from, const std::string &fixedPath) const {
    fs::create_directories(fs::path(root_ + fixedPath).parent_path());
    fs::copy_file(from, root_ + fixedPath, fs::copy_options::overwrite_existing);
    PinOpencvFile(root_ + fixedPath);
}

void ScratchDeviceRoot::HardLink(const std::string &from, const std::string &fixedPath) const {
    fs::create_directories(fs::path(root_ + fixedPath).parent_path());
    std::error_code failed;
    fs::create_hard_link(from, root_ + fixedPath, failed);
    if (failed) {
        fs::copy_file(from, root_ + fixedPath, fs::copy_options::overwrite_existing);
        PinOpencvFile(root_ + fixedPath);  // a copy is a second library to the loader
    }
}

void ScratchDeviceRoot::Write(const std::string &fixedPath, const std::string &text) const {
    fs::create_directories(fs::path(root_ + fixedPath).parent_path());
    std::ofstream(root_ + fixedPath) << text;
}

std::string RepositoryDeviceRoot() { return DOLLYRIG_REPOSITORY_DEVICE_ROOT; }

std::string RealOpencvLibrary(const std::string &name) {
    return fs::canonical(RepositoryDeviceRoot() + "/system/lib64/chipset-sdk/libopencv_" + name + ".z.so").string();
}

void PlaceOpencv(const ScratchDeviceRoot &root, const std::string &sdk) {
    for (const char *name : {"imgproc", "core"}) {
        root.HardLink(RealOpencvLibrary(name), "/system/lib64/" + sdk + "/libopencv_" + std::string(name) + ".z.so");
    }
}

}  // namespace dollyrig_test
