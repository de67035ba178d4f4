// Refined clock placement for scene photos: the shared base. The style whose best placement covers the
// least of the subject mask wins; without a usable placement a style-12 clock goes to the lower left. The
// default clock of a picture without a salient region comes from the picture hash alone.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_SCENE_REFINED_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_SCENE_REFINED_H

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeSceneReFined {
public:
    // Fills the request's own time result; untouched when nothing fits.
    void dealAestheticTime(AestheticCompositionData *data);
    // The same choice written into `result`.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
    // The style with the smallest first ratio (ties: 14, then 11); above 0.7 the cover placement.
    void dealAestheticTimeForOverlap(AestheticCompositionData *data, const CandidateMap &map,
                                     AestheticTimeResult &result);
    // The last style-12 clock of the request at the bottom of column 0.
    void dealAestheticTimeForSalientWithCover(AestheticCompositionData *data, AestheticTimeResult &result);

    void dealAestheticTimeForTimeType10(AestheticTimeResult &result, Point coordinate, int32_t hashValue);
    void dealAestheticTimeForTimeType11(AestheticTimeResult &result, Point coordinate, int32_t hashValue);
    void dealAestheticTimeForTimeType12(AestheticTimeResult &result, Point coordinate, int32_t hashValue);
    void dealAestheticTimeForTimeType13(AestheticTimeResult &result, Point coordinate, int32_t hashValue);
    void dealAestheticTimeForTimeType14(AestheticTimeResult &result, Point coordinate, int32_t hashValue);
    void dealAestheticTimeForTimeType15(AestheticTimeResult &result, Point coordinate, int32_t hashValue);
    void dealAestheticTimeForTimeType16(AestheticTimeResult &result, Point coordinate, int32_t hashValue);
    void dealAestheticTimeForTimeType17(AestheticTimeResult &result, Point coordinate, int32_t hashValue);

    // The default clock for a picture without a salient region; the hash picks one of the styles 10 to 18.
    AestheticTimeResult dealAestheticTimeWithNoSalient(AestheticTimeInfo timeInfo, int32_t hashValue);
    AestheticTimeResult dealAestheticTimeWithNoSalientForTimeType10(AestheticTimeInfo timeInfo, int32_t hashValue);
    AestheticTimeResult dealAestheticTimeWithNoSalientForTimeType11(AestheticTimeInfo timeInfo, int32_t hashValue);
    AestheticTimeResult dealAestheticTimeWithNoSalientForTimeType14(AestheticTimeInfo timeInfo, int32_t hashValue);
    AestheticTimeResult dealAestheticTimeWithNoSalientForTimeType17(AestheticTimeInfo timeInfo, int32_t hashValue);
    AestheticTimeResult dealAestheticTimeWithNoSalientForTimeType18(AestheticTimeInfo timeInfo, int32_t hashValue);
};

#endif
