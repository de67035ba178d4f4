#include <string>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/record_log.h"

void AestheticTimeInfo::print(const std::string &name) const {
    logRect(("AestheticTimeInfo areaRect: " + name).c_str(), areaRect);
    AC_LOGI(
        "AestheticTimeInfo name: %s, unitWidth: %d, unitHeight: %d hasComponents: %d, isSignAndVisible: %{public}d , "
        "clocks size : %lu",
        name.c_str(), unitWidth, unitHeight, hasComponents ? 1 : 0, isSignAndVisible ? 1 : 0,
        static_cast<unsigned long>(clocks.size()));
    logPoint(("AestheticTimeInfo curClock.coordinate: " + name).c_str(), currentLockInfo.coordinate);
}
