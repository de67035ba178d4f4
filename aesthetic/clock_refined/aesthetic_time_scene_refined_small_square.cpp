// The one clock of small square screens, for every kind of photo: animals take the small-square animal
// clock, every other photo the small-square human clock with its depth-of-field styles.
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_small_square.h"

#include "aesthetic/clock_refined/aesthetic_time_animal_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr int32_t kAnimalSegmentClass = 2;

bool isAnimalPhoto(const AestheticCompositionData &data) {
    const SegEffectResult &seg = data.metadata.segInfo;
    return data.metadata.imageType == IMAGE_TYPE_ANIMAL || (seg.status == 0 && seg.imageType.x == kAnimalSegmentClass);
}

}  // namespace

void AestheticTimeSceneReFinedSmallSquare::dealAestheticTime(AestheticCompositionData *data,
                                                             AestheticTimeResult &result) {
    if (data == nullptr) {
        return;
    }
    if (isAnimalPhoto(*data)) {
        AC_LOGI("AestheticTimeSceneReFinedSmallSquare, animal");
        AestheticTimeAnimalReFinedSmallSquare().dealAestheticTime(data, result);
        return;
    }
    AestheticTimeHumanReFinedSmallSquare().dealAestheticTime(data, result);
}
