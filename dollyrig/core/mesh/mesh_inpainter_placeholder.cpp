// Placeholder of the layered-mesh inpainter: it keeps its holder and its stop request; building a mesh
// comes with the inpainter itself.
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

MeshInpainter::MeshInpainter(std::unique_ptr<RGBInpainter> *holder) : holder_(holder) {}

void MeshInpainter::SetTerminate(bool terminate) { terminate_.store(terminate); }

}  // namespace OHOS::Media::Camera
