// The orthographic camera component: what part of the world the frame shows, and its backdrop.
#include "engine/graphics/Camera.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer2D.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Picks the camera to use and converts between screen pixels and world units. Both conversions
// take the output size from pixelSize() and the mapping from view(), which is built anew from the
// transform on each call, so they follow a moved camera at once.
Camera* Camera::main() {
    Camera* untagged = nullptr;
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->CompareTag(kMainCameraTag)) return camera;
        // Remembered only as a fallback, since a tagged camera may still come later in the list.
        if (!untagged) untagged = camera;
    }
    return untagged;
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0.0f)) {
        Log::Warning("[Camera] Orthographic size must be above 0, got " + std::to_string(size));
        return;
    }
    orthographicSize_ = size;
}

OrthographicCamera Camera::view() const {
    const Vector3 position = transform().position();
    return {orthographicSize_, {position.x, position.y}};
}

PixelSize Camera::pixelSize() const {
    if (Renderer2D* renderer = Renderer2D::current()) return renderer->backend().OutputSize();
    if (const InputSystem* input = InputSystem::current()) return input->screenSize();
    return RenderBackend::kDefaultOutputSize;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const PixelSize output = pixelSize();
    // The view counts pixel rows from the top: on an output 1000 high, screen y 100 becomes 900.
    const Vector2 world = view().PixelToWorld({screen.x, static_cast<float>(output.height) - screen.y}, output);
    return {world.x, world.y, transform().position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const PixelSize output = pixelSize();
    const Vector2 pixel = view().WorldToPixel(world, output);
    // Reverses ScreenToWorldPoint, with z as the depth relative to the camera.
    return {pixel.x, static_cast<float>(output.height) - pixel.y, world.z - transform().position().z};
}

}  // namespace engine
