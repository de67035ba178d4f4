// Variable clocks of every device of a multi-layout request. Devices of one size form a group: the first
// one gets a full recommendation, whose outcome binds the others to the same variable clock style or,
// through the linkage flags, to the same ordinary clock style.
#ifndef AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_CLOCK_MULTI_H
#define AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_CLOCK_MULTI_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

// The device kinds of a multi-device request; 0 is a single normal device.
enum DeviceType : int32_t {
    DEVICE_TYPE_MINUS_1 = -1,
    DEVICE_TYPE_0 = 0,
    DEVICE_TYPE_1 = 1,
    DEVICE_TYPE_2 = 2,
    DEVICE_TYPE_4 = 4,
    DEVICE_TYPE_6 = 6,
    DEVICE_TYPE_7 = 7,
};

// The outcome of a size group's first device.
struct LinkageStyleDecision {
    bool hasDecision = false;
    int32_t designType = -1;  // 2: a variable clock, else the ordinary clock result's kind
    int32_t varClockType = 0;
    AestheticTimeResult meshTimeResult;
};

using DeviceInfoPair = std::pair<int32_t, Point>;  // input index, size
// Key "short x long" -> indices into the sorted pairs.
using DeviceSizeGroups = std::map<std::string, std::vector<size_t>>;

class AestheticVariableClockMulti {
public:
    // Fills timeResultList, one result per device.
    void dealAestheticVariableMultiAll(AestheticCompositionData *data);
    // The forced single-device variable clock; writes the first entry of timeResultList.
    void dealAestheticForceChose(AestheticCompositionData *data);

    static AestheticTimeResult dealAestheticClockRecommendOnDevice(DeviceType type, AestheticCompositionData *data,
                                                                   unsigned long deviceIndex,
                                                                   LinkageStyleDecision &decision);
    static AestheticTimeResult fullRecommendForFirstDevice(AestheticCompositionData *device,
                                                           LinkageStyleDecision &decision);
    static AestheticTimeResult adaptVariableClockWithDecision(AestheticCompositionData *device,
                                                              const LinkageStyleDecision &decision);
    static void applyLinkageDecisionToFlags(AestheticCompositionData *device, const LinkageStyleDecision &decision);
    static void dealVarClockForAll(AestheticCompositionData *device, AestheticTimeResult &result);
    static void doVarClockForThinRect(AestheticCompositionData *device, AestheticTimeResult &result);
    static void doVarClockForWideRect(AestheticCompositionData *device, AestheticTimeResult &result);
    static void doVarClockForSquareRect(AestheticCompositionData *device, AestheticTimeResult &result);
    // False when a list read for the device lacks entry `index`.
    static bool copyDeviceAestheticData(const AestheticCompositionData *source, unsigned long index,
                                        std::shared_ptr<AestheticCompositionData> device);
    // One pair per device with both sides at least 1, widest first; one default result per device.
    static void fillDefaultSortDeviceInfoPairs(AestheticCompositionData *data, std::vector<DeviceInfoPair> &pairs);
    static DeviceSizeGroups groupDevicesBySize(const std::vector<DeviceInfoPair> &pairs);
    static std::optional<DeviceType> tryParseDeviceType(int32_t value);
    // The type in force; false (logged) when it is not a multi-device type.
    static bool updateDeviceType(AestheticCompositionData *data, DeviceType &type);
    static AestheticTimeResult getDefaultTimeResult();
};

#endif
