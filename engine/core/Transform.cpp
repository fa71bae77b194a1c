// Position, z rotation and scale of a game object, relative to its parent, and the hierarchy itself.
#include "engine/core/Transform.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Converts points between an object's own space and world space by walking the parent links, and
// edits the tree those links form. Going out, each level scales, rotates, then offsets; coming
// back, the steps are undone in reverse, starting at the root. World values are computed on
// request and not stored, so moving a parent shows at once in its descendants. Siblings() picks
// the list a transform sits in, the parent's children or the scene's roots, and the editing
// methods depend on parent_ matching that list.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale flattens the axis; reading back through it gives 0 rather than infinity.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

}  // namespace

std::weak_ptr<const void> Transform::aliveToken() const { return owner_.aliveToken(); }

Vector3 Transform::ToParentSpace(Vector3 local) const {
    // With scale 2, rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2),
    // then (5, 2).
    return Rotate(Vector3::Scale(local, localScale_), localRotation_) + localPosition_;
}

Vector3 Transform::FromParentSpace(Vector3 inParent) const {
    // Undoes ToParentSpace backwards: offset off first, then the turn, then the scale. Any other
    // order gives a different point once rotation or uneven scale is involved.
    const Vector3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
    return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
            SafeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    for (const Transform* t = this; t; t = t->parent_) local = t->ToParentSpace(local);
    return local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Links only lead upwards, but the inverse has to start at the root, so the chain is collected
    // first and then read from its far end.
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) world = (*it)->FromParentSpace(world);
    return world;
}

Vector3 Transform::TransformDirection(Vector3 local) const { return Rotate(local, rotation()); }

void Transform::SetPosition(Vector3 position) {
    // localPosition_ is measured in the parent's space, so the world point is brought into that
    // space; a root's local and world positions are the same.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

float Transform::rotation() const {
    float total = 0.0f;
    for (const Transform* t = this; t; t = t->parent_) total += t->localRotation_;
    return total;
}

// Angles add up along the chain, so the parent's total is taken off: for 90 in the world under a
// parent at 30, 60 is stored.
void Transform::SetRotation(float degrees) { localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.0f); }

Vector3 Transform::lossyScale() const {
    Vector3 scale = Vector3::one();
    for (const Transform* t = this; t; t = t->parent_) scale = Vector3::Scale(scale, t->localScale_);
    return scale;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

ObjectSet<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : owner_.scene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf also counts the transform itself, so one test covers both cases. A loop in the
    // links would keep every walk up the parents from ending.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("[Transform] '" + owner_.name() + "' cannot become a child of itself or of its own child");
        return;
    }
    // Read before parent_ changes, since all three are computed through the current parent.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Siblings() follows parent_, so the removal has to come before the new parent is set and the
    // insertion after it.
    Siblings().erase(this);
    parent_ = parent;
    if (parent) owner_.MoveToScene(parent->owner_.scene());
    Siblings().push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Scales multiply along the chain, so dividing by the parent's gives the local one: world
        // 6 under a parent of 2 stores 3.
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    owner_.RefreshActivity();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("[Transform] child index " + std::to_string(index) + " out of range on '" +
                                owner_.name() + "'");
    return *children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const { return static_cast<int>(Siblings().index_of(this)); }

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // Taken out first, so the index means the final place among the others. With three siblings,
    // index 5 is clamped to 2, the last place.
    siblings.erase(this);
    siblings.insert(static_cast<std::size_t>(Mathf::Clamp(index, 0, static_cast<int>(siblings.size()))), this);
}

// The size still counts this transform and is one too high after the removal; the clamp in
// SetSiblingIndex brings it back to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Transform* Transform::Find(std::string_view path) const {
    Transform* found = nullptr;
    const Transform* current = this;
    // Each pass takes one name off the path and goes down one level. The first child with that
    // name is followed without trying later namesakes, and a missing name ends the search with
    // null, as does an empty path.
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        found = nullptr;
        for (Transform* child : current->children_)
            if (child->owner_.name() == name) {
                found = child;
                break;
            }
        current = found;
    }
    return found;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
