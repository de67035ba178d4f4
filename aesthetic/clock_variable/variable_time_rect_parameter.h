// The three spaces of a variable clock: the device (clock layouts), the image (crop, heads, bodies) and the
// 512 x 512 subject mask. The screen shows the crop; the mask measures use the crop's inner area.
#ifndef AESTHETIC_CLOCK_VARIABLE_VARIABLE_TIME_RECT_PARAMETER_H
#define AESTHETIC_CLOCK_VARIABLE_VARIABLE_TIME_RECT_PARAMETER_H

#include "aesthetic/interface/records/geometry.h"

// The crop shrunk to 10/11 of each side around its centre.
Rect variableInnerArea(const Rect &crop);

struct VariableTimeRectParameter {
    Rect cropRect;
    Rect innerRect;
    Rect innerMaskRect;
    Rect reserved;
    Point imageSize;
    float deviceToMaskScaleX = 0.0f;
    float deviceToMaskScaleY = 0.0f;
    float deviceToInnerScale = 0.0f;
    float deviceToCropScale = 0.0f;
    float maskScaleX = 0.0f;
    float maskScaleY = 0.0f;

    VariableTimeRectParameter() = default;
    // A crop, image or device side below 1 leaves every scale and rectangle zero (logged): every
    // conversion then answers the zero rectangle.
    VariableTimeRectParameter(Rect crop, Point image, Point device);

    Rect convertDeviceRectOnSmallMask(const Rect &rect) const;
    Rect convertSmallMaskRectOnDevice(const Rect &rect) const;
    Rect convertDeviceRectOnImage(const Rect &rect) const;
    Rect convertImageRectOnDevice(const Rect &rect) const;
    Rect convertImageRectOnSmallMask(const Rect &rect) const;
};

#endif
