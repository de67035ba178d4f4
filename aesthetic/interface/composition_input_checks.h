// Inputs a composition request cannot be computed from: zero screen or image sizes, and a lock-screen
// ratio that is not a positive number. Such a request answers {status: -1}.
#ifndef AESTHETIC_INTERFACE_COMPOSITION_INPUT_CHECKS_H
#define AESTHETIC_INTERFACE_COMPOSITION_INPUT_CHECKS_H

#include <cstdint>

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

// Both sides of the screen and of the image at least 1. Otherwise logs "<step> deviceInfo null" and an
// error line naming the size, and answers false.
bool acceptCompositionSizes(const char *step, const Point &screen, const Point &image);

// With isLockScreen set: false, with an error line, for a ratio that is not finite or not above 0; a
// ratio below 1 is logged and taken as 1. Without the lock screen the ratio is not used: true.
bool acceptLockScreenRatio(AestheticCompositionData *data);

// What the checks above reject, without logging: whether the answer for `screen` is {status: -1}.
bool isCompositionInputRejected(const AestheticCompositionData &data, const Point &screen);

// A crop below 1 pixel in either side cannot fill a screen: a `status` of 0 becomes -1, with an error line
// naming `step` and the crop's size. Such crops come from screens of extreme aspect ratio.
void refuseEmptyCrop(int32_t &status, const Rect &crop, const char *step);

#endif
