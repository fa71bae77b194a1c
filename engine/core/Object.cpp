// Base of game objects and components: identity, liveness, and the Destroy/Instantiate/Find family.
#include "engine/core/Object.h"

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
// Gives each object its id and liveness token, and carries out destruction and cloning. Destroy
// marks its target and queues it with the application, while DestroyImmediate acts at once. The
// Instantiate overloads all end in Spawn, which clones, places and then wakes the copy; the
// component versions look up their result in the CloneMap used for the cloning.
int NextInstanceId() {
    static int last = 0;
    return ++last;
}
}  // namespace

Object::Object() : id_(NextInstanceId()), alive_(std::make_shared<char>()) {}

// Sharing the source's token would keep handles to the source unexpired after it was freed.
Object::Object(const Object&) : Object() {}

void Object::Destroy(GameObject& object) {
    // A repeated call, or one during teardown, must not queue the object again.
    if (object.destroyQueued_ || object.tornDown_) return;
    object.destroyQueued_ = true;
    Application::Require().QueueDestroy(object);
}

void Object::Destroy(Component& component) {
    if (component.destroyQueued_ || component.destroyHooked_) return;
    component.destroyQueued_ = true;
    Application::Require().QueueDestroy(component);
}

void Object::DestroyImmediate(GameObject& object) { GameObject::Teardown(object); }

void Object::DestroyImmediate(Component& component) { GameObject::RemoveComponentNow(component); }

GameObject& Object::Spawn(const GameObject& original, Transform* parent, bool instantiateInWorldSpace, CloneMap& map,
                          const Vector3* position, const float* rotation) {
    GameObject& copy = GameObject::Clone(original, parent, map);
    Transform& t = copy.transform_;
    // The original's local pose is relative to its own parent, so the world pose is used instead:
    // local x 2 under an unrotated, unscaled parent at x 10 gives the copy 12.
    if (!parent || instantiateInWorldSpace) {
        t.localPosition_ = original.transform_.position();
        t.localRotation_ = original.transform_.rotation();
    }
    if (parent) t.SetParent(parent, instantiateInWorldSpace);
    // Applied after SetParent, so that parenting cannot shift the requested pose. Null means none
    // was requested.
    if (position) t.SetPosition(*position);
    if (rotation) t.SetRotation(*rotation);
    // Placed before it wakes, so Awake and OnEnable see the final transform.
    copy.held_ = false;
    copy.RefreshActivity();
    return copy;
}

GameObject& Object::Instantiate(const GameObject& original) { return Instantiate(original, nullptr, true); }

GameObject& Object::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    CloneMap map;
    return Spawn(original, parent, instantiateInWorldSpace, map, nullptr, nullptr);
}

GameObject& Object::Instantiate(const GameObject& original, Vector3 position, float rotation, Transform* parent) {
    CloneMap map;
    return Spawn(original, parent, false, map, &position, &rotation);
}

Component& Object::InstantiateComponent(const Component& original, Transform* parent, bool instantiateInWorldSpace) {
    CloneMap map;
    Spawn(original.gameObject(), parent, instantiateInWorldSpace, map, nullptr, nullptr);
    // The map dies with this call, but the component belongs to the new object, so the reference
    // stays valid.
    return *map.Find(&original);
}

Component& Object::InstantiateComponent(const Component& original, Vector3 position, float rotation,
                                        Transform* parent) {
    CloneMap map;
    Spawn(original.gameObject(), parent, false, map, &position, &rotation);
    return *map.Find(&original);
}

std::vector<Component*> Object::AllComponents() { return Application::Require().components().Snapshot(); }

void Object::DontDestroyOnLoad(GameObject& object) { Application::Require().sceneManager().DontDestroyOnLoad(object); }

}  // namespace engine
