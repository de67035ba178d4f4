// The unscaled window size of each layout slot (0 portrait, unfolded or only layout; 1 folded;
// 2 landscape), so the preview window gets its own size back after a scaled preview.
#ifndef DOLLYRIG_CORE_LAYOUT_WINDOW_MANAGER_H
#define DOLLYRIG_CORE_LAYOUT_WINDOW_MANAGER_H

#include <native_window/external_window.h>

#include <cstdint>

#include "dollyrig/module/dollyrig_records.h"

namespace DOLLYRIG_UTILS {

class DollyrigWindowManager {
public:
    // Stores width + 2 margin and height + 2 margin, each raised to a multiple of 4, in slot 1 or 2;
    // any other slot value means slot 0.
    void SetRectangularOriWindowWH(int width, int height, int margin, int slot);
    // Slot 2 for a phone in landscape, slot 1 for a folded large foldable, slot 0 otherwise.
    void GetOriWinWH(DollyrigDeviceType type, bool isFolded, bool isLand, int &width, int &height) const;
    // Gives the window the size of the slot that GetOriWinWH chooses.
    void SetOriWindowSize(DollyrigDeviceType type, bool isFolded, bool isLand, OHNativeWindow *window) const;

private:
    int32_t width0_ = 0;
    int32_t height0_ = 0;
    int32_t width1_ = 0;
    int32_t height1_ = 0;
    int32_t width2_ = 0;
    int32_t height2_ = 0;
};

}  // namespace DOLLYRIG_UTILS

#endif
