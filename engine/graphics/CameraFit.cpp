// Keeps a world area in view whatever the screen's shape.
#include "engine/graphics/CameraFit.h"

#include <algorithm>

#include "engine/graphics/Camera.h"

namespace engine {

void CameraFit::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    const float aspect = camera ? camera->aspect() : 0.0f;
    if (!camera || !(aspect > 0.0f) || !(width > 0.0f) || !(height > 0.0f)) return;
    camera->SetOrthographicSize(std::max(height * 0.5f, width * 0.5f / aspect));
}

}  // namespace engine
