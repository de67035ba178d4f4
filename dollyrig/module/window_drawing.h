// The preview window: render sizes of each layout's window, putting an RGBA image on the window, the
// first frame, and switching the window between the folded, unfolded, landscape and portrait layouts.
#ifndef DOLLYRIG_MODULE_WINDOW_DRAWING_H
#define DOLLYRIG_MODULE_WINDOW_DRAWING_H

#include <native_window/external_window.h>

#include <cstdint>
#include <optional>

#include "dollyrig/module/dollyrig_records.h"

namespace NAPI_DOLLYRIG {

// The render size of a window grown by the border on each side and scaled by the render scale; the
// unscaled size goes into the window manager's slot.
void SetRealWindow(int windowWidth, int windowHeight, int &renderWidth, int &renderHeight, int slot);

// Puts width x height RGBA pixels (rows of width x 4 bytes) on the window. Rows longer than the
// window's stride and rows past its height are cut. Callers hold g_windowMutex.
void NotifyRender(OHNativeWindow *window, unsigned char *rgba, int width, int height);
int RealseRenderSource(void *mapping, int length, unsigned char *staging);

// Draws the current layout's lock image; nothing without a camera mover or window.
void RenderFirstFrame();
// Gives the window the layout's size and draws its home image (toHome) or the screen state's image.
void HandleScreenStateChange(DollyrigSwitchMode mode, bool toHome);

// Stores the declared device (a flag not given keeps its value), fixes the render scale on first use,
// redraws the fixed image of the screen state and switches the window when a fold or turn changed.
void ApplyDeviceInfo(DollyrigDeviceType type, std::optional<bool> folded, int32_t state, std::optional<bool> land);

}  // namespace NAPI_DOLLYRIG

#endif
