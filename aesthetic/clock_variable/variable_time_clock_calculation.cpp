// The placement object of one request path.
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"

// Sets up one placement. The composition data is held by pointer, not copied, so it must outlive
// this object; rectParameter_ takes pixelMapInfo before deviceInfo.
VariableTimeClockCalculation::VariableTimeClockCalculation(Rect areaRect, Rect cropRect, Point deviceInfo,
                                                           Point pixelMapInfo, const AestheticCompositionData *data)
    : areaRect_(areaRect),
      cropRect_(cropRect),
      deviceInfo_(deviceInfo),
      pixelMapInfo_(pixelMapInfo),
      data_(data),
      rectParameter_(cropRect, pixelMapInfo, deviceInfo) {}
