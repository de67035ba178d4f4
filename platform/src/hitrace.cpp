// Trace sections: a per-thread stack whose starts and finishes go to the call log.
#include <hitrace/trace.h>

#include <string>
#include <vector>

#include "registry.h"

namespace {

thread_local std::vector<std::string> t_sections;

}  // namespace

extern "C" {

void OH_HiTrace_StartTrace(const char *name) {
    try {
        std::string section = name == nullptr ? "" : name;
        platform::RecordCall("OH_HiTrace_StartTrace", "name=" + section, 0);
        t_sections.push_back(std::move(section));
    } catch (...) {
    }
}

void OH_HiTrace_FinishTrace(void) {
    try {
        if (t_sections.empty()) {
            return;
        }
        platform::RecordCall("OH_HiTrace_FinishTrace", "name=" + t_sections.back(), 0);
        t_sections.pop_back();
    } catch (...) {
    }
}

}  // extern "C"
