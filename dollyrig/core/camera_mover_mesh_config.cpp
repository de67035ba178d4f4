// The mesh build's parameters for this device: the photo's added border on single-layout devices, the
// first layout's rectangle on two-layout ones.
#include "dollyrig/core/camera_mover.h"

namespace OHOS::Media::Camera {

BoxRect LayoutBox(DOLLYRIG_UTILS::DollyrigRectInfo const &info) {
    return BoxRect{static_cast<uint16_t>(info.rectY), static_cast<uint16_t>(info.rectX),
                   static_cast<uint16_t>(info.rectY + info.expandHeight),
                   static_cast<uint16_t>(info.rectX + info.expandWidth)};
}

MeshConfig CameraMover::MeshConfigForLayouts() const {
    MeshConfig config;
    const bool twoLayouts = IsTwoLayoutDevice();
    config.border = twoLayouts ? 0 : static_cast<uint16_t>(m_expandSize);
    config.cropBox = twoLayouts ? LayoutBox(m_firstRectInfo) : BoxRect{};
    return config;
}

}  // namespace OHOS::Media::Camera
