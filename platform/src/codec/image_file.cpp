#include <fcntl.h>
#include <hilog/log.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "image_codec.h"
#include "pixel/native_call.h"
#include "registry.h"

namespace platform::codec {
namespace {

Image_ErrorCode Refuse(const std::string &path, const std::string &reason, std::string &error,
                       int code = IMAGE_BAD_SOURCE) {
    std::string shown;  // a NUL would cut the log line short
    for (char c : path) {
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    error = "cannot read " + shown + ": " + reason;
    LogPlatform(LOG_ERROR, "image source %{public}s", error.c_str());
    return ToImageCode(code, IMAGE_BAD_SOURCE);
}

// Closes the descriptor on every path out of ReadImageFile.
struct FileCloser {
    int fd;
    ~FileCloser() { close(fd); }
};

}  // namespace

Image_ErrorCode ReadImageFile(const std::string &path, std::vector<uint8_t> &bytes, std::string &error) {
    if (const auto fault = FaultHit("open", IMAGE_BAD_SOURCE)) {
        return Refuse(path, "injected open fault", error, *fault);
    }
    // open() would stop at a NUL and read another file than the one named.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return Refuse(path, "the path is empty or holds a NUL byte", error);
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Refuse(path, std::strerror(errno), error);
    }
    FileCloser closer{fd};
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        return Refuse(path, std::strerror(errno), error);
    }
    if (!S_ISREG(status.st_mode)) {
        return Refuse(path, "not a regular file", error);
    }
    if (status.st_size == 0) {
        return Refuse(path, "the file is empty", error);
    }
    // No picture a store can hold comes from a larger file.
    if (static_cast<uint64_t>(status.st_size) > kMaxStoreBytes) {
        return Refuse(path, "the file is larger than 1 GiB", error);
    }
    std::vector<uint8_t> content(static_cast<size_t>(status.st_size));
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t got = read(fd, content.data() + done, content.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Refuse(path, std::strerror(errno), error);
        }
        if (got == 0) {
            break;  // the file shrank while being read
        }
        done += static_cast<size_t>(got);
    }
    content.resize(done);
    if (content.empty()) {
        return Refuse(path, "the file is empty", error);
    }
    bytes = std::move(content);
    return IMAGE_SUCCESS;
}

}  // namespace platform::codec
