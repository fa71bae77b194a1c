// A screen-space UI canvas: lays out and draws the graphics below it, and finds the one under the pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/PixelSize.h"
#include "engine/graphics/Renderer2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

// A root canvas (one with no canvas above it) covers the whole output and draws its branch,
// parents before children and siblings in order; root canvases are drawn by sortingOrder,
// lower first. A canvas below another one is drawn in place as part of it. A RectMask2D clips
// the branch below it to its rectangle (its bounds, when turned). A CanvasScaler on
// the same object sets the scale; without one a canvas unit is one pixel. While enabled, a
// canvas keeps one overlay pass with the current Renderer2D, ordered by sortingOrder.
class Canvas : public Component {
public:
    Canvas() = default;
    // A copy starts unregistered: the overlay belongs to the original.
    Canvas(const Canvas& other);
    ~Canvas() override;
    Canvas& operator=(const Canvas&) = delete;

    // The canvases enabled on active objects, in the order they were created; kept as they are
    // enabled and disabled, so the pointer's search every frame never walks every component.
    static std::vector<Canvas*> Enabled();

    // A graphic as the hierarchy places it in this pass.
    struct Element {
        Graphic* graphic = nullptr;
        RectTransform::Placement placement;
        Rect rect;
        CanvasGroup::Effect groups;
        // Canvas units; set below a RectMask2D, which clips drawing and hits alike.
        std::optional<Rect> clip;
    };

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // Rises with each registration with the renderer: of equal orders the higher one is drawn
    // later, on top. 0 while not registered.
    std::uint64_t overlaySequence() const { return renderer_ ? overlay_.id : 0; }

    bool isRootCanvas() const;
    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

    // The output this canvas is drawn on: the current renderer's, else the one of the last pass
    // (the default output size before the first).
    PixelSize pixelSize() const;
    // Output pixels per canvas unit.
    float scaleFactor() const;
    CanvasSpace space() const;
    // The canvas size in canvas units.
    Vector2 size() const { return space().size(); }

    // A screen pixel (pointer and touch positions, bottom-left origin) in canvas units; the
    // screen may differ from the output in size, as a window on a high-density display does.
    Vector2 ScreenToCanvasPoint(Vector2 screenPixel) const;

    // Lays out the branch and draws it through the cache's backend; nothing for a canvas that is
    // not a root or is inactive.
    void Render(TextureCache& textures);
    // Size fitters and layout groups below, each object's fitters then groups, parents first;
    // every pass does this before drawing.
    void ForceUpdateLayout();
    // Active, enabled graphics in drawing order.
    std::vector<Element> Elements() const;
    // The top-most raycast target under a canvas point, through groups that block raycasts.
    Graphic* Raycast(Vector2 canvasPoint) const;

protected:
    void Awake() override { RectTransform::Of(gameObject()); }
    void OnEnable() override;
    // A renderer made after the canvas was enabled is joined here, before its first pass.
    void LateUpdate() override { Register(); }
    void OnDisable() override;

private:
    void Register();
    void Unregister();
    static void LayOut(GameObject& object);
    // What a branch hands down to its children.
    struct Branch {
        RectTransform::Placement at;
        Rect rect;
        CanvasGroup::Effect groups;
        std::optional<Rect> clip;
    };
    static void Collect(const GameObject& object, Branch branch, std::vector<Element>& out);

    int sortingOrder_ = 0;
    PixelSize output_ = RenderBackend::kDefaultOutputSize;
    Renderer2D* renderer_ = nullptr;
    OverlayToken overlay_{};
};

}  // namespace engine
