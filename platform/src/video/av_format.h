// The key-value store behind OH_AVFormat, and typed reads for the codec and muxer.
#ifndef PLATFORM_SRC_VIDEO_AV_FORMAT_H
#define PLATFORM_SRC_VIDEO_AV_FORMAT_H

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "multimedia/player_framework/native_avformat.h"

struct OH_AVFormat {
    std::map<std::string, std::variant<int32_t, int64_t, double, std::string>, std::less<>> values;
};

namespace platform::video {

// A value set with exactly that type; nullopt when absent or of another type.
template <typename T>
std::optional<T> FormatValue(const OH_AVFormat &format, const char *key) {
    const auto found = format.values.find(key);
    if (found == format.values.end() || !std::holds_alternative<T>(found->second)) {
        return std::nullopt;
    }
    return std::get<T>(found->second);
}

}  // namespace platform::video

#endif
