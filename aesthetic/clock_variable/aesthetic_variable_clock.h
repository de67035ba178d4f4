// The variable clock of one screen: the forced current clock, the single-clock layering case, and the
// placement search, either by the subject's balance or by where the subject lies in the clock area.
#ifndef AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_CLOCK_H
#define AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_CLOCK_H

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_variable/variable_time_rect_parameter.h"
#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/composition_data.h"

// Set by the caller of the by-subject entry.
struct VarClockRecommendExtendParam {
    bool useCustomRatio = false;
    float subjectRatio = 0.0f;  // share of the screen width below which a subject counts as small
};

// The subject measured in the upper and lower halves of the clock area; widths in mask pixels.
struct AestheticVarSubjectInfo {
    bool topValid = false;
    bool bottomValid = false;
    int32_t topW = 0;
    int32_t bottomW = 0;
    bool isTop = false;     // wholly in the top third of the screen
    bool isBottom = false;  // wholly in the bottom third of the screen
};

class AestheticVariableClock {
public:
    // The chosen variable clock; the caller takes it only when its status is 0.
    AestheticTimeResult dealAestheticVariableClock(AestheticCompositionData *data);
    // The placement branch chosen by the subject's size and position; the caller cleans the request first.
    AestheticTimeResult dealAestheticVarClockBySubject(AestheticCompositionData *data,
                                                       const VarClockRecommendExtendParam &param);

    static AestheticVarSubjectInfo computeSubjectInfo(AestheticCompositionData *data,
                                                      const VariableTimeRectParameter &rectParam,
                                                      const VarClockRecommendExtendParam &param);
    static AestheticTimeResult routeBranchToRecommend(AestheticCompositionData *data,
                                                      const VarClockRecommendExtendParam &param,
                                                      VariableTimeRectParameter rectParam,
                                                      AestheticVarSubjectInfo subject, BalanceInfo balance);
    // Grows `box` (smallest x and y, largest x and y plus one) by the subject bytes (above 125) of
    // `region`, clipped to the 512 x 512 mask.
    static void scanMaskBoundingBox(const unsigned char *mask, const Rect &region, RectPoint &box);

    // The request's first clock as it stands: status 0, layer 0, no layering.
    static AestheticTimeResult forcedCurrentClock(const AestheticCompositionData *data);
    // The request's only clock scored on the all-digits layer with the 0.95 overlap bound; layer 0 when it
    // cannot be layered.
    static AestheticTimeResult singleClockDofResult(const AestheticCompositionData *data);
    // One clock, without height rule: the single-clock layering case applies.
    static bool isSingleClockDofScene(const AestheticCompositionData *data);
    // The subject's balance in the crop, starting from the middle column and row.
    static BalanceInfo requestBalance(const AestheticCompositionData *data);
    // Every side of the crop, the image and the device is at least 1; else one error line names them.
    static bool hasMeasurableSizes(const AestheticCompositionData *data, const char *caller);
};

#endif
