// A named object in a scene: active flag, transform, components and children.
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

// Builds, searches, copies and takes apart trees of game objects, and drives their components'
// hooks when activity changes. Scenes own the objects and each object owns its components, while
// the transforms link the tree. Changes of activity go through RefreshActivity, which settles the
// flags and then lets Component::Refresh pick the hooks. Copying and teardown both set held_,
// which makes an object count as inactive whatever its own flag says. Since hooks can destroy
// objects or components, loops that run them hold ObjectRefs and test each one before use.
std::vector<ObjectRef<Component>> ComponentRefs(const GameObject& object) {
    std::vector<ObjectRef<Component>> refs;
    for (Component* c : object.GetAllComponents()) refs.emplace_back(c);
    return refs;
}

template <class Pred>
GameObject* FindActive(GameObject& object, const Pred& pred) {
    // An inactive object rules out its whole subtree, since a child is active only under an active
    // parent.
    if (!object.activeInHierarchy()) return nullptr;
    if (pred(object)) return &object;
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* found = FindActive(t.GetChild(i).gameObject(), pred)) return found;
    return nullptr;
}

template <class Pred>
GameObject* FindActiveAnywhere(const Pred& pred) {
    for (Scene* scene : Application::Require().sceneManager().AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (GameObject* found = FindActive(*root, pred)) return found;
    return nullptr;
}

GameObject* FindByPath(Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    // For "Root/Arm/Hand" the slash is at 4, so rootName is "Root" and the transform search gets
    // "Arm/Hand". Without a slash substr takes the whole path.
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root->activeInHierarchy() ? root : nullptr;
        Transform* found = root->transform().Find(path.substr(slash + 1));
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(Key, std::string name, Scene& scene)
    : name_(std::move(name)), transform_(*this), scene_(&scene) {}

// Defined here, where Component is a complete type, because destroying components_ deletes through
// unique_ptr<Component>.
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    return Application::Require().sceneManager().SceneForNewObjects().CreateGameObject(std::move(name));
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
    GameObject& created = parent.gameObject().scene().CreateGameObject(std::move(name));
    created.transform().SetParent(&parent, false);
    return created;
}

GameObject* GameObject::Find(std::string_view name) {
    // "Player" is looked up at every depth, "/Player" among root objects only. "A/B" also starts
    // at a root, with or without the leading slash.
    const bool rootOnly = !name.empty() && name.front() == '/';
    if (rootOnly) name.remove_prefix(1);
    if (!rootOnly && name.find('/') == std::string_view::npos)
        return FindActiveAnywhere([name](const GameObject& go) { return go.name() == name; });
    for (Scene* scene : Application::Require().sceneManager().AllScenes())
        if (GameObject* found = FindByPath(*scene, name)) return found;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindActiveAnywhere([tag](const GameObject& go) { return go.CompareTag(tag); });
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& c : components_) all.push_back(c.get());
    return all;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Cloner cloner) {
    Component& attached = *component;
    attached.owner_ = this;
    attached.cloner_ = cloner;
    // The component is stored, registered and given its owner before Refresh, because Refresh may
    // run Awake at once and that hook can already use gameObject() or look up its own component.
    // The reference stays good after the move, as only the owning pointer changes hands.
    components_.push_back(std::move(component));
    Application::Require().components().Add(attached);
    attached.registered_ = true;
    attached.Refresh();
}

bool GameObject::ComputeActive() const {
    if (!activeSelf_ || held_) return false;
    // Reads the parent's cached flag instead of walking up, so a parent has to be updated before
    // its children.
    const Transform* parent = transform_.parent();
    return !parent || parent->gameObject().activeInHierarchy_;
}

void GameObject::RefreshActivity() {
    // Flags first for the whole subtree, so hooks see a consistent hierarchy; then the hooks,
    // parent first, each re-checking the state in case an earlier hook changed it.
    std::vector<ObjectRef<GameObject>> changed;
    auto mark = [&changed](auto& self, GameObject& object) -> void {
        const bool now = object.ComputeActive();
        // Children depend on this object only through its flag, so an unchanged value ends the
        // descent. A child switched off by its own activeSelf_ stays inactive when its parent is
        // activated, and nothing below it is visited.
        if (now == object.activeInHierarchy_) return;
        object.activeInHierarchy_ = now;
        changed.emplace_back(object);
        for (Transform* child : object.transform_.children_) self(self, child->gameObject());
    };
    mark(mark, *this);
    for (const auto& ref : changed) {
        if (!ref) continue;
        for (const auto& component : ComponentRefs(*ref))
            if (Component* c = component.get()) c->Refresh();
    }
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : transform_.children_) child->gameObject().CollectSubtree(out);
}

void GameObject::MoveToScene(Scene& scene) {
    if (&scene == scene_) return;
    std::vector<GameObject*> subtree;
    // Collected before anything moves; the whole subtree goes along so that a hierarchy stays
    // within one scene.
    CollectSubtree(subtree);
    Scene& from = *scene_;
    for (GameObject* object : subtree) {
        scene.objects_.emplace(object, from.Release(*object));
        object->scene_ = &scene;
    }
}

void GameObject::DetachFromHierarchy() {
    transform_.Siblings().erase(&transform_);
    transform_.parent_ = nullptr;
}

void GameObject::Teardown(GameObject& root) {
    // Makes a repeated call harmless, for instance when a hook asks for the same root again while
    // it is being torn down.
    if (root.tornDown_) return;
    root.tornDown_ = true;
    root.held_ = true;
    // Runs OnDisable across the whole hierarchy before the first OnDestroy.
    root.RefreshActivity();

    // OnDestroy parent first; repeated in case a hook hung new awake objects under the root.
    bool ranHooks = true;
    while (ranHooks) {
        ranHooks = false;
        std::vector<GameObject*> subtree;
        root.CollectSubtree(subtree);
        std::vector<ObjectRef<GameObject>> objects(subtree.begin(), subtree.end());
        for (const auto& ref : objects) {
            if (!ref) continue;
            ref->tornDown_ = true;
            for (const auto& component : ComponentRefs(*ref)) {
                Component* c = component.get();
                // Later sweeps pass over components that are already done. With one awake
                // component, the first sweep runs its OnDestroy and sets ranHooks, and the second
                // finds nothing left and ends the loop.
                if (!c || c->destroyHooked_) continue;
                c->destroying_ = true;
                c->Refresh();
                c->destroyHooked_ = true;
                if (c->awoken_) {
                    c->Run(Component::Hook::OnDestroy);
                    ranHooks = true;
                }
            }
        }
    }

    root.DetachFromHierarchy();
    std::vector<GameObject*> subtree;
    root.CollectSubtree(subtree);
    Scene& scene = *root.scene_;
    // Walks the parent-first list backwards, so children go before their parents: A, B, C is
    // released as C, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) scene.Release(**it);
}

void GameObject::RemoveComponentNow(Component& component) {
    if (component.destroyHooked_) return;
    component.destroying_ = true;
    component.Refresh();
    // Set before OnDestroy runs, so a nested request to remove the same component returns at the
    // top.
    component.destroyHooked_ = true;
    if (component.awoken_) component.Run(Component::Hook::OnDestroy);
    auto& list = component.owner_->components_;
    // Searched only after the hooks, which may have added or removed components and shifted
    // positions.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    // Taken out of the list first, so the destructor runs on return, when components_ no longer
    // contains the entry. The caller's reference is dead from then on.
    std::unique_ptr<Component> removed = std::move(*it);
    list.erase(it);
}

GameObject& GameObject::CloneTree(const GameObject& original, Scene& scene, CloneMap& map) {
    GameObject& copy = scene.CreateGameObject(original.name_);
    // Holding the copy keeps AttachComponent from waking components before the tree is complete.
    // The copy is returned still held, so its hooks wait until held_ is cleared and the activity
    // refreshed.
    copy.held_ = true;
    copy.RefreshActivity();
    try {
        copy.tag_ = original.tag_;
        copy.activeSelf_ = original.activeSelf_;
        copy.transform_.localPosition_ = original.transform_.localPosition_;
        copy.transform_.localRotation_ = original.transform_.localRotation_;
        copy.transform_.localScale_ = original.transform_.localScale_;
        map.Add(original, copy);
        for (const auto& component : original.components_) {
            if (!component->cloner_)
                throw std::logic_error("[Instantiate] a component of '" + original.name_ + "' cannot be copied");
            std::unique_ptr<Component> duplicate = component->cloner_(*component);
            Component& added = *duplicate;
            copy.AttachComponent(std::move(duplicate), component->cloner_);
            map.Add(*component, added);
        }
        for (const Transform* child : original.transform_.children_) {
            GameObject& childCopy = CloneTree(child->gameObject(), scene, map);
            // The child is hung under the held copy before its own hold is lifted. In the other
            // order it would be a free root for a moment and its components could wake early.
            childCopy.transform_.SetParent(&copy.transform_, false);
            childCopy.held_ = false;
            childCopy.RefreshActivity();
        }
    } catch (...) {
        // Nothing in a half-built copy has woken up, so it goes without hooks.
        Teardown(copy);
        // Each level tears down its own copy and passes the exception on, so a failure in a
        // grandchild removes grandchild, child and root in turn.
        throw;
    }
    return copy;
}

GameObject& GameObject::Clone(const GameObject& original, Transform* parent, CloneMap& map) {
    // The parent only selects the scene here; the copy comes back without being attached to it.
    Scene& scene = parent ? parent->gameObject().scene() : Application::Require().sceneManager().SceneForNewObjects();
    GameObject& copy = CloneTree(original, scene, map);
    copy.name_ += "(Clone)";
    std::vector<GameObject*> subtree;
    copy.CollectSubtree(subtree);
    try {
        // Remapping waits for the full tree, because a component may refer to an object that was
        // copied after it and the map must already hold that pair.
        for (GameObject* object : subtree)
            for (Component* c : object->GetAllComponents()) c->RemapReferences(map);
    } catch (...) {
        Teardown(copy);
        throw;
    }
    return copy;
}

}  // namespace engine
