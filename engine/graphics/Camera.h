// The orthographic camera component: what part of the world the frame shows, and its backdrop.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/PixelSize.h"

namespace engine {

// Looks down the z axis from its transform's position; rotation is not applied.
// Screen points are pixels with the origin at the bottom-left, as Input reports them.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first active, enabled camera tagged "MainCamera"; failing that the first active,
    // enabled camera, so a scene with one camera needs no tag. Null when there is none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    // Half the visible height in world units; values not above 0 are refused with a warning.
    void SetOrthographicSize(float size);
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    OrthographicCamera view() const;
    // The running renderer's output, or the input's screen size, or the default portrait size.
    PixelSize pixelSize() const;
    float aspect() const { return OrthographicCamera::Aspect(pixelSize()); }

    // z passes through: the result's z is the camera's z plus the screen point's z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
};

}  // namespace engine
