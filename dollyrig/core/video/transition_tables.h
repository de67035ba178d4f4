// The eased timing of the transitions at 60 frames per second. A slot table gives, per output slot,
// the source picture shown there (steps of 0, 1 or 2); a dim table the brightness (out of 255) of the
// first encoded pictures of a transition.
#ifndef DOLLYRIG_CORE_VIDEO_TRANSITION_TABLES_H
#define DOLLYRIG_CORE_VIDEO_TRANSITION_TABLES_H

#include <cstdint>

namespace OHOS::Media::Camera {

inline constexpr int CBZ_AOD2LOCK_LEN = 60;
inline constexpr int CBZ_AOD2HOME_LEN = 78;
inline constexpr int CBZ_LOCK2AOD_LEN = 36;
inline constexpr int CBZ_HOME2AOD_LEN = 48;
inline constexpr int CBZ_TV_LEN = 90;
inline constexpr int DIM_AOD2LOCK_LEN = 23;
inline constexpr int DIM_AOD2HOME_LEN = 31;
inline constexpr int DIM_LOCK2AOD_LEN = 26;
inline constexpr int DIM_HOME2AOD_LEN = 34;

extern const uint8_t CBZ_AOD2LOCK[CBZ_AOD2LOCK_LEN];
extern const uint8_t CBZ_AOD2HOME[CBZ_AOD2HOME_LEN];
extern const uint8_t CBZ_LOCK2AOD[CBZ_LOCK2AOD_LEN];
extern const uint8_t CBZ_HOME2AOD[CBZ_HOME2AOD_LEN];
extern const uint8_t CBZ_TV[CBZ_TV_LEN];
extern const uint8_t DIM_AOD2LOCK[DIM_AOD2LOCK_LEN];
extern const uint8_t DIM_AOD2HOME[DIM_AOD2HOME_LEN];
extern const uint8_t DIM_LOCK2AOD[DIM_LOCK2AOD_LEN];
extern const uint8_t DIM_HOME2AOD[DIM_HOME2AOD_LEN];

// The length of one of the slot tables above; 0 for any other pointer.
int SlotTableLength(const uint8_t *table);

}  // namespace OHOS::Media::Camera

#endif
