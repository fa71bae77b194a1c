// Position, z rotation and scale of a game object, relative to its parent, and the hierarchy itself.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ObjectSet.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// The world is 2D: rotation is one angle about z in degrees (counter-clockwise); z of a
// position orders depth and is only offset and scaled by parents, never rotated.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    std::weak_ptr<const void> aliveToken() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    // Inline: every note reads its own and its lane marker's each frame.
    Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void SetPosition(Vector3 position);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    float rotation() const;
    void SetRotation(float degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    // Product of the scales up the chain (exact while no rotated parent scales unevenly).
    Vector3 lossyScale() const;

    // Between this transform's local space and world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Rotation only, for directions.
    Vector3 TransformDirection(Vector3 local) const;
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world position, rotation and scale by default. The object moves to the parent's
    // scene. Parenting to itself or to one of its children is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range outside [0, childCount).
    Transform& GetChild(int index) const;
    // Among the parent's children, or among the scene's root objects for a root.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'; inactive children count.
    Transform* Find(std::string_view path) const;
    // True for the transform itself and for any of its descendants.
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Object;

    ObjectSet<Transform*>& Siblings() const;
    Vector3 ToParentSpace(Vector3 local) const;
    Vector3 FromParentSpace(Vector3 inParent) const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    // Many notes come and go under one pool: leaving must not cost the length of the list.
    ObjectSet<Transform*> children_;
    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
