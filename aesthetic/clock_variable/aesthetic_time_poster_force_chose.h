// The forced poster choice: the caller fixed where the clock stands and asks only which poster style to
// show there.
#ifndef AESTHETIC_CLOCK_VARIABLE_AESTHETIC_TIME_POSTER_FORCE_CHOSE_H
#define AESTHETIC_CLOCK_VARIABLE_AESTHETIC_TIME_POSTER_FORCE_CHOSE_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticTimePosterForceChose {
public:
    // forceChoose with a current clock at a cell of non-negative column and row.
    static bool isSwitchStyleScene(const AestheticCompositionData *data);
    // Every style is a mirror style (201-209, 261-272); true for an empty list.
    static bool isAllStyleInMirrorStyle(const AestheticCompositionData *data);
    // The styles without head or body cover at `coordinate` stay in `clocks`; answers the first of them.
    static int32_t forceChooseClockTypeInMirrorStyle(AestheticCompositionData *data, Point coordinate,
                                                     std::vector<Clock> &clocks);
    // The styles aligned on the subject's side leave `clocks`; answers the first left.
    static int32_t forceChooseClockTypeWithLocation(AestheticCompositionData *data, std::vector<Clock> &clocks);
    // Status 0 at the current clock's cell; never fails.
    static AestheticTimeResult dealAestheticMeshPosterForceChose(AestheticCompositionData *data);
};

#endif
