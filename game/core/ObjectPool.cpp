// Spawning, recycling and counting of pooled copies.
#include "game/core/ObjectPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace game {

ObjectPool& ObjectPool::instance() {
    if (instance_) return *instance_;
    if (ObjectPool* found = engine::Object::FindObjectOfType<ObjectPool>()) return *found;
    engine::GameObject& object = engine::GameObject::Create("ObjectPool");
    return object.AddComponent<ObjectPool>();
}

void ObjectPool::Awake() {
    instance_ = this;
    if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void ObjectPool::CreateStartupPools() {
    if (startupPoolsCreated) return;
    startupPoolsCreated = true;
    for (const StartupPool& pool : startupPools) CreatePool(pool.prefab, pool.size);
}

void ObjectPool::CreatePool(engine::GameObject* prefab, int initialSize) {
    if (!prefab || pooledObjects.contains(prefab)) return;
    auto& idle = pooledObjects[prefab];
    // Copies of an inactive template stay asleep until spawned.
    const bool wasActive = prefab->activeSelf();
    prefab->SetActive(false);
    for (int i = 0; i < initialSize; ++i)
        idle.emplace_back(&engine::Object::Instantiate(*prefab, &transform()));
    prefab->SetActive(wasActive);
}

engine::GameObject& ObjectPool::Place(engine::GameObject& obj, engine::Transform* parent, engine::Vector3 position,
                                      float rotation) {
    engine::Transform& t = obj.transform();
    t.SetParent(parent, false);
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(engine::Vector3::one());
    obj.SetActive(true);
    return obj;
}

engine::GameObject& ObjectPool::Spawn(engine::GameObject& prefab, engine::Transform* parent, engine::Vector3 position,
                                      float rotation) {
    const auto pool = pooledObjects.find(&prefab);
    if (pool == pooledObjects.end()) return Place(engine::Object::Instantiate(prefab), parent, position, rotation);

    engine::GameObject* obj = nullptr;
    auto& idle = pool->second;
    while (!obj && !idle.empty()) {
        obj = idle.front().get();
        idle.erase(idle.begin());
    }
    if (!obj) obj = &engine::Object::Instantiate(prefab);
    Place(*obj, parent, position, rotation);
    spawnedObjects[obj->GetInstanceID()] = {engine::ObjectRef<engine::GameObject>(obj), &prefab};
    return *obj;
}

void ObjectPool::Recycle(engine::GameObject& obj) {
    const auto entry = spawnedObjects.find(obj.GetInstanceID());
    if (entry != spawnedObjects.end()) {
        Recycle(obj, *entry->second.prefab);
        return;
    }
    obj.transform().SetParent(&transform(), false);
    engine::Object::Destroy(obj);
}

void ObjectPool::Recycle(engine::GameObject& obj, engine::GameObject& prefab) {
    if (const auto pool = pooledObjects.find(&prefab); pool != pooledObjects.end())
        pool->second.emplace_back(&obj);
    spawnedObjects.erase(obj.GetInstanceID());
    obj.transform().SetParent(&transform(), false);
    obj.SetActive(false);
}

void ObjectPool::RecycleAll(engine::GameObject& prefab) {
    std::vector<engine::GameObject*> inUse;
    for (engine::GameObject* obj : GetSpawned(prefab, inUse)) Recycle(*obj, prefab);
}

void ObjectPool::RecycleAll() {
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> inUse;
    for (const auto& [id, entry] : spawnedObjects)
        if (engine::GameObject* obj = entry.copy.get()) inUse.emplace_back(obj, entry.prefab);
    for (const auto& [obj, prefab] : inUse) Recycle(*obj, *prefab);
}

bool ObjectPool::IsSpawned(const engine::GameObject& obj) const { return spawnedObjects.contains(obj.GetInstanceID()); }

int ObjectPool::CountPooled(const engine::GameObject& prefab) const {
    const auto pool = pooledObjects.find(&prefab);
    if (pool == pooledObjects.end()) return 0;
    return static_cast<int>(std::count_if(pool->second.begin(), pool->second.end(), [](const auto& ref) { return ref.get(); }));
}

int ObjectPool::CountSpawned(const engine::GameObject& prefab) const {
    return static_cast<int>(std::count_if(spawnedObjects.begin(), spawnedObjects.end(), [&](const auto& entry) {
        return entry.second.prefab == &prefab && entry.second.copy.get();
    }));
}

int ObjectPool::CountAllPooled() const {
    int count = 0;
    for (const auto& [prefab, idle] : pooledObjects) count += CountPooled(*prefab);
    return count;
}

std::vector<engine::GameObject*>& ObjectPool::GetPooled(const engine::GameObject& prefab,
                                                        std::vector<engine::GameObject*>& list, bool appendList) const {
    if (!appendList) list.clear();
    if (const auto pool = pooledObjects.find(&prefab); pool != pooledObjects.end())
        for (const auto& ref : pool->second)
            if (engine::GameObject* obj = ref.get()) list.push_back(obj);
    return list;
}

std::vector<engine::GameObject*>& ObjectPool::GetSpawned(const engine::GameObject& prefab,
                                                         std::vector<engine::GameObject*>& list, bool appendList) const {
    if (!appendList) list.clear();
    for (const auto& [id, entry] : spawnedObjects)
        if (entry.prefab == &prefab)
            if (engine::GameObject* obj = entry.copy.get()) list.push_back(obj);
    return list;
}

std::vector<engine::GameObject*> ObjectPool::GetPooledByName(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    try {
        const engine::Transform& pool = transform();
        for (int i = 0; i < pool.childCount(); ++i) {
            engine::GameObject& child = pool.GetChild(i).gameObject();
            if (child.name().find(name) != std::string::npos) found.push_back(&child);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GetPooledByName throw exception: ") + e.what() + "  ");
    }
    return found;
}

engine::Routine ObjectPool::RemovePooledByName(std::string name) {
    co_await engine::Wait::Seconds(0.05);
    int realObjects = 0;
    for (engine::GameObject* obj : GetPooledByName(name)) {
        obj->transform().SetParent(nullptr);
        engine::Object::Destroy(*obj);
        ++realObjects;
    }
    int pools = 0;
    for (auto it = pooledObjects.begin(); it != pooledObjects.end();) {
        if (it->first->name().find(name) != std::string::npos) {
            it = pooledObjects.erase(it);
            ++pools;
        } else {
            ++it;
        }
    }
    engine::Log::Info("--RemovePooledByName '" + name + "' realObj: " + std::to_string(realObjects) +
                      "   poolObj: " + std::to_string(pools));
}

}  // namespace game
