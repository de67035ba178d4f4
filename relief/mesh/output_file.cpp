#include "relief/mesh/output_file.h"

#include <fcntl.h>
#include <platform/fault_point.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "relief/mesh/number_format.h"

namespace {

constexpr mode_t kOutputFileMode = 0644;
constexpr int kNameAttempts = 100;

// ".<name>.<pid>.<n>.tmp" in the target's folder: the rename stays on one file system.
std::string TemporaryBeside(const std::string &target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + "." +
           std::to_string(attempt) + ".tmp";
}

}  // namespace

OutputName::~OutputName() {
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
    }
}

int OutputName::create(const std::string &target) {
    if (platform::ShouldFail("open")) {
        return -1;
    }
    // A device or a pipe at the target is written as it is: renaming over it would replace it.
    struct stat existing {};
    if (lstat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        target_ = target;
        return open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    }
    for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = TemporaryBeside(target, attempt);
        const int fd = open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kOutputFileMode);
        if (fd >= 0) {
            target_ = target;
            temporary_ = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

bool OutputName::commit() {
    if (temporary_.empty()) {
        // Written in place (a device or a pipe), or never created.
        return !target_.empty();
    }
    const bool renamed = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!renamed) {
        unlink(temporary_.c_str());
    }
    temporary_.clear();
    return renamed;
}

bool OpenOutputFile(OutputFile &file, const std::string &path, std::ios_base::openmode mode) {
    const int fd = file.name.create(path);
    if (fd < 0) {
        return false;
    }
    close(fd);
    // The temporary is this call's own file (made exclusively just above), so opening it by name is safe.
    file.open(file.name.path(), mode | std::ios_base::out | std::ios_base::trunc);
    if (!file.is_open()) {
        return false;
    }
    UseStreamNumberFormat(file);
    return true;
}

bool CloseOutputFile(OutputFile &file) {
    file.close();
    if (file.fail()) {
        return false;
    }
    return file.name.commit();
}
