// A screen-space UI canvas: lays out and draws the graphics below it, and finds the one under the pointer.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

namespace {

// The axis-aligned box around a placed rectangle.
Rect BoundsOf(const RectTransform::Placement& at, const Rect& local) {
    // Once the rectangle is turned, any of its four corners can be the outermost one on an axis,
    // so two opposite corners would not be enough.
    const Vector2 corners[] = {at.ToCanvas({local.x, local.y}), at.ToCanvas({local.x, local.yMax()}),
                               at.ToCanvas({local.xMax(), local.yMax()}), at.ToCanvas({local.xMax(), local.y})};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Shared by all canvases and kept sorted by instance ID; being local to the function, the list is
// built on first use, whichever caller comes first.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Forget(Canvas* canvas) { std::erase(EnabledCanvases(), canvas); }

}  // namespace

Canvas::Canvas(const Canvas& other) : Component(other), sortingOrder_(other.sortingOrder_), output_(other.output_) {}

// The list holds plain pointers, so a canvas has to take itself out before it goes.
Canvas::~Canvas() { Forget(this); }

// Returns a copy, so canvases may be enabled or disabled while a caller walks the result.
std::vector<Canvas*> Canvas::Enabled() { return EnabledCanvases(); }

void Canvas::OnEnable() {
    std::vector<Canvas*>& canvases = EnabledCanvases();
    // The search keeps a canvas from being listed twice; the insertion point keeps the IDs
    // ascending, so a canvas enabled again returns to its old place rather than the end.
    if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) {
        const auto later = std::upper_bound(canvases.begin(), canvases.end(), GetInstanceID(),
                                            [](int id, const Canvas* other) { return id < other->GetInstanceID(); });
        canvases.insert(later, this);
    }
    Register();
}

void Canvas::OnDisable() {
    Forget(this);
    Unregister();
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    // The renderer is given the order only when the overlay is added, so a registered canvas has
    // to leave and join again. An unregistered one passes the new order on at its next Register.
    if (renderer_) {
        Unregister();
        Register();
    }
}

void Canvas::Register() {
    Renderer2D* renderer = Renderer2D::current();
    // LateUpdate calls this every frame, so an unchanged renderer, or still none, must not add a
    // second overlay.
    if (renderer == renderer_) return;
    // The renderer registered with is gone (only one runs at a time): its overlay went with it.
    renderer_ = renderer;
    if (!renderer_) return;
    overlay_ = renderer_->AddOverlay([this, renderer](RenderBackend&) { Render(renderer->textures()); }, sortingOrder_);
}

void Canvas::Unregister() {
    // The stored pointer is only compared until it proves to be the current renderer; one that has
    // been replaced is never called through, just forgotten.
    if (renderer_ && renderer_ == Renderer2D::current()) renderer_->RemoveOverlay(overlay_);
    renderer_ = nullptr;
}

PixelSize Canvas::pixelSize() const {
    if (Renderer2D* renderer = Renderer2D::current()) return renderer->backend().OutputSize();
    return output_;
}

CanvasSpace Canvas::space() const {
    const PixelSize output = pixelSize();
    const auto* scaler = GetComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    return CanvasSpace(output, scaler && scaler->enabled() ? scaler->ScaleFactorFor(output) : 1.0f);
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screenPixel) const {
    const CanvasSpace canvas = space();
    const InputSystem* input = InputSystem::current();
    const PixelSize screen = input ? input->screenSize() : canvas.output();
    // With a screen of 800 by 600 and an output of 1600 by 1200, pixel (100, 50) becomes (200,
    // 100). A screen without size skips this step, which would divide by 0.
    if (screen.width > 0 && screen.height > 0) {
        screenPixel = {screenPixel.x * static_cast<float>(canvas.output().width) / static_cast<float>(screen.width),
                       screenPixel.y * static_cast<float>(canvas.output().height) / static_cast<float>(screen.height)};
    }
    return canvas.FromScreen(screenPixel);
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // The search begins at the parent because one begun on this object would find this canvas
    // itself.
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

float Canvas::scaleFactor() const { return space().scaleFactor(); }

void Canvas::Render(TextureCache& textures) {
    // A canvas below another one registers an overlay too, but its pass ends here: the root's walk
    // already draws its graphics, and they would otherwise appear twice.
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    output_ = textures.backend().OutputSize();
    // Has to come before Elements, which reads the rectangles that layout may change.
    ForceUpdateLayout();
    const CanvasDraw draw(textures, space());
    RenderBackend& backend = textures.backend();
    std::optional<Rect> clip;
    for (const Element& element : Elements()) {
        // Each clip already includes the masks above it, so at most one is pushed at a time: the
        // old one is popped before the next goes on. Neighbours with an equal clip share a single
        // push.
        if (element.clip != clip) {
            if (clip) backend.PopClip();
            clip = element.clip;
            if (clip) backend.PushClip(draw.space().ToPixelRect(*clip));
        }
        Color color = element.graphic->color() * element.graphic->tint();
        color.a *= element.groups.alpha;
        element.graphic->Draw(draw, element.placement, element.rect, color);
    }
    if (clip) backend.PopClip();
}

void Canvas::ForceUpdateLayout() {
    if (isActiveAndEnabled()) LayOut(gameObject());
}

void Canvas::LayOut(GameObject& object) {
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>())
        if (fitter->enabled()) fitter->Fit();
    for (HorizontalOrVerticalLayoutGroup* group : object.GetComponents<HorizontalOrVerticalLayoutGroup>())
        if (group->enabled()) group->Rebuild();
    const Transform& node = object.transform();
    // Children come after their parent's groups, so a nested fitter or group works from the
    // rectangle its parent has just been given.
    for (int i = 0; i < node.childCount(); ++i) {
        GameObject& child = node.GetChild(i).gameObject();
        if (child.activeInHierarchy()) LayOut(child);
    }
}

std::vector<Canvas::Element> Canvas::Elements() const {
    std::vector<Element> elements;
    if (!isActiveAndEnabled()) return elements;
    const Transform* parent = transform().parent();
    // The walk starts at this canvas, so groups on the objects above it are folded in first. Those
    // on the canvas's own object are left to Collect, or their alpha would count twice.
    const CanvasGroup::Effect above = parent ? CanvasGroup::EffectOn(parent->gameObject()) : CanvasGroup::Effect{};
    const RectTransform& rect = rectTransform();
    Collect(gameObject(), {rect.placement(), rect.rect(), above, std::nullopt}, elements);
    return elements;
}

void Canvas::Collect(const GameObject& object, Branch branch, std::vector<Element>& out) {
    // The branch is passed by value, so what this object changes reaches its children but not its
    // siblings. An alpha of 0.5 below another 0.5 gives them 0.25.
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) branch.groups = group->Apply(branch.groups);
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->enabled()) out.push_back({graphic, branch.at, branch.rect, branch.groups, branch.clip});
    // Comes after the object's own graphics are added, so a mask clips its children but not the
    // graphics beside it. Nested masks narrow the clip to the area they share.
    if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        const Rect bounds = BoundsOf(branch.at, branch.rect);
        branch.clip = branch.clip ? Rect::Intersection(*branch.clip, bounds) : bounds;
    }
    const Transform& node = object.transform();
    for (int i = 0; i < node.childCount(); ++i) {
        const GameObject& child = node.GetChild(i).gameObject();
        // A branch that is not laid out by rectangles is not part of the UI.
        const auto* childRect = child.GetComponent<RectTransform>();
        if (!child.activeInHierarchy() || !childRect) continue;
        const auto [childAt, childLocal] = childRect->PlaceIn(branch.at, branch.rect);
        Collect(child, {childAt, childLocal, branch.groups, branch.clip}, out);
    }
}

Graphic* Canvas::Raycast(Vector2 canvasPoint) const {
    const std::vector<Element> elements = Elements();
    // Walks the drawing order backwards, so the first hit is the graphic drawn last, on top.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->graphic->raycastTarget() || !it->groups.blocksRaycasts) continue;
        if (it->clip && !it->clip->Contains(canvasPoint)) continue;
        const auto local = it->placement.ToLocal(canvasPoint);
        if (local && it->graphic->HitsLocalPoint(*local, it->rect)) return it->graphic;
    }
    return nullptr;
}

}  // namespace engine
