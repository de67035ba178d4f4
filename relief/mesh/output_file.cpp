#include "relief/mesh/output_file.h"

#include <platform/fault_point.h>

#include "relief/mesh/number_format.h"

bool OpenOutputFile(std::ofstream &stream, const std::string &path, std::ios_base::openmode mode) {
    if (platform::ShouldFail("open")) {
        return false;
    }
    stream.open(path, mode | std::ios_base::out | std::ios_base::trunc);
    if (!stream.is_open()) {
        return false;
    }
    UseStreamNumberFormat(stream);
    return true;
}

bool CloseOutputFile(std::ofstream &stream) {
    stream.close();
    return !stream.fail();
}
