#include "aesthetic/interface/records/record_log.h"

#include "aesthetic/interface/aesthetic_log.h"

void logRect(const char *name, const Rect &rect) {
    AC_LOGI("Rect name: %{public}s, x: %{public}d, y: %{public}d, width: %{public}d, height: %{public}d ", name, rect.x,
            rect.y, rect.width, rect.height);
}

void logPoint(const char *name, const Point &point) {
    AC_LOGI("Point name: %{public}s, x: %{public}d, y: %{public}d, score: %{public}f", name, point.x, point.y,
            point.score);
}
