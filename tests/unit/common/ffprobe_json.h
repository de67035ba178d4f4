// ffprobe's view of an MP4 file for the tests that check written videos: streams and packets as JSON.
#ifndef TESTS_UNIT_COMMON_FFPROBE_JSON_H
#define TESTS_UNIT_COMMON_FFPROBE_JSON_H

#include <json/json.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace probe_test {

// `ffprobe -v error -count_packets -show_streams -show_packets -of json`; its exit status in `status`.
inline Json::Value Probe(const std::string &path, int *status) {
    const std::string command = "ffprobe -v error -count_packets -show_streams -show_packets -of json '" + path + "'";
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), pipe.get())) > 0) {
        text.append(chunk, got);
    }
    *status = ::pclose(pipe.release());
    Json::Value root;
    std::istringstream in(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    Json::parseFromStream(builder, in, &root, &errors);
    return root;
}

}  // namespace probe_test

#endif
