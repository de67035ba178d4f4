/*
 * Keeps three window sizes, each enlarged by a margin and rounded up to a multiple of 4, and
 * applies the one that fits the device state to a native window. The setter has to fill a slot
 * before its size is asked for.
 */
#include "dollyrig/core/layout/window_manager.h"

#include "dollyrig/core/layout/layout_geometry.h"

namespace DOLLYRIG_UTILS {

// Slot values other than 1 and 2 land in slot 0.
void DollyrigWindowManager::SetRectangularOriWindowWH(int width, int height, int margin, int slot) {
    const int32_t grownWidth = GetExtensionLength(width, margin, 1.0F);
    const int32_t grownHeight = GetExtensionLength(height, margin, 1.0F);
    if (slot == 1) {
        width1_ = grownWidth;
        height1_ = grownHeight;
    } else if (slot == 2) {
        width2_ = grownWidth;
        height2_ = grownHeight;
    } else {
        width0_ = grownWidth;
        height0_ = grownHeight;
    }
}

// Slot 2 serves type 0 in landscape and slot 1 a folded type 2; other combinations, such as a
// folded type 0 in portrait, use slot 0.
void DollyrigWindowManager::GetOriWinWH(DollyrigDeviceType type, bool isFolded, bool isLand, int &width,
                                        int &height) const {
    if (type == 0 && isLand) {
        width = width2_;
        height = height2_;
    } else if (type == 2 && isFolded) {
        width = width1_;
        height = height1_;
    } else {
        width = width0_;
        height = height0_;
    }
}

void DollyrigWindowManager::SetOriWindowSize(DollyrigDeviceType type, bool isFolded, bool isLand,
                                             OHNativeWindow *window) const {
    int width = 0;
    int height = 0;
    GetOriWinWH(type, isFolded, isLand, width, height);
    OH_NativeWindow_NativeWindowHandleOpt(window, SET_BUFFER_GEOMETRY, width, height);
}

}  // namespace DOLLYRIG_UTILS
