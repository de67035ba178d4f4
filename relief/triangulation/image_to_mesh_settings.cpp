// The numbers a caller sets on the contour mesher, checked before any work: the layer count is the
// thickness over the z step taken as unsigned, a negative scale would turn the relief inside out, and
// every factor reaches the written files, which have no text for NaN or an infinity.
#include <cmath>

#include "relief/mesh/relief_log.h"
#include "relief/triangulation/image_to_mesh.h"

namespace kzo::mlw {

bool ImageToMeshImpl::SettingsUsable(float meshSize) const {
    struct Setting {
        const char *name;
        float value;
        bool usable;
        const char *rule;
    };
    const Setting settings[] = {
        {"thickness", thickness, std::isfinite(thickness) && thickness > 0.0f, "finite and above 0"},
        {"expand2d", expand2d, std::isfinite(expand2d), "finite"},
        {"expand3dFace", expand3dFace, std::isfinite(expand3dFace), "finite"},
        {"expand3dSide", expand3dSide, std::isfinite(expand3dSide), "finite"},
        {"meshSize", meshSize, std::isfinite(meshSize) && meshSize >= 0.0f, "finite and not negative"},
    };
    for (const Setting &setting : settings) {
        if (!setting.usable) {
            RK_LOGE("ImageToMeshImpl Export3dMesh refused %{public}s %{public}f: it must be %{public}s.", setting.name,
                    setting.value, setting.rule);
            return false;
        }
    }
    return true;
}

}  // namespace kzo::mlw
