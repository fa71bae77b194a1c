// Spawning, recycling and counting of pooled copies.
#include "game/core/ObjectPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace game {

namespace {

// Lends out copies of template objects and puts returned ones to sleep for reuse instead of
// destroying them. A template's pool, keyed by instance ID, holds its idle copies; Spawn moves one
// from there into spawnedObjects and Recycle moves it back. CreatePool has to come before Spawn
// for this: without a pool, Spawn makes plain copies that are not tracked. References go dead when
// objects are destroyed elsewhere, so readers skip dead ones and Update clears up after lost
// templates.
int CountAlive(const std::deque<engine::ObjectRef<engine::GameObject>>& refs) {
    return static_cast<int>(std::count_if(refs.begin(), refs.end(), [](const auto& ref) { return ref.get(); }));
}

}  // namespace

ObjectPool& ObjectPool::instance() {
    if (instance_) return *instance_;
    // Covers a pool that exists but has not set instance_ yet, so no second one is made.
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

void ObjectPool::Update() { ReleaseDeadTemplates(); }

void ObjectPool::OnDestroy() {
    // A pool that woke later has taken over instance_, and the older one must not clear it.
    if (instance_ == this) instance_ = nullptr;
}

void ObjectPool::CreateStartupPools() {
    if (startupPoolsCreated) return;
    startupPoolsCreated = true;
    for (const StartupPool& pool : startupPools) CreatePool(pool.prefab, pool.size);
}

void ObjectPool::CreatePool(engine::GameObject* prefab, int initialSize) {
    // A second call for the same template does nothing, so its size is ignored. A size of 0 still
    // makes a pool, which fills as copies are recycled.
    if (!prefab || pooledObjects.contains(prefab->GetInstanceID())) return;
    Pool& pool = pooledObjects[prefab->GetInstanceID()];
    pool.prefab.Reset(prefab);
    // Copies of an inactive template stay asleep until spawned.
    const bool wasActive = prefab->activeSelf();
    prefab->SetActive(false);
    for (int i = 0; i < initialSize; ++i)
        pool.idle.emplace_back(&engine::Object::Instantiate(*prefab, &transform()));
    prefab->SetActive(wasActive);
}

engine::GameObject& ObjectPool::Place(engine::GameObject& obj, engine::Transform* parent, engine::Vector3 position,
                                      float rotation) {
    engine::Transform& t = obj.transform();
    t.SetParent(parent, false);
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    // Undoes any scaling from an earlier use; the template's own scale is not kept either.
    t.SetLocalScale(engine::Vector3::one());
    // Comes last so that a sleeping copy wakes with its parent and pose already set.
    obj.SetActive(true);
    return obj;
}

engine::GameObject& ObjectPool::Spawn(engine::GameObject& prefab, engine::Transform* parent, engine::Vector3 position,
                                      float rotation) {
    const auto pool = pooledObjects.find(prefab.GetInstanceID());
    if (pool == pooledObjects.end()) return Place(engine::Object::Instantiate(prefab), parent, position, rotation);

    engine::GameObject* obj = nullptr;
    auto& idle = pool->second.idle;
    // Idle copies destroyed elsewhere leave dead references, which are dropped here until a live
    // one turns up. Taking from the front while Recycle adds at the back reuses the copy that has
    // rested longest.
    while (!obj && !idle.empty()) {
        obj = idle.front().get();
        idle.pop_front();
    }
    // An empty pool grows: with 2 idle copies, a third Spawn makes a new one, and once all are
    // recycled the pool holds 3.
    if (!obj) obj = &engine::Object::Instantiate(prefab);
    Place(*obj, parent, position, rotation);
    spawnedObjects[obj->GetInstanceID()] = {engine::ObjectRef<engine::GameObject>(obj), engine::ObjectRef<engine::GameObject>(prefab)};
    // Remembers the template apart from its pool, so its death is noticed even after
    // RemovePooledByName has dropped the pool.
    lenders_.try_emplace(prefab.GetInstanceID(), &prefab);
    return *obj;
}

void ObjectPool::Recycle(engine::GameObject& obj) {
    const auto entry = spawnedObjects.find(obj.GetInstanceID());
    if (entry != spawnedObjects.end()) {
        if (engine::GameObject* prefab = entry->second.prefab.get()) {
            // The overload erases this entry, so `entry` must not be used after the call.
            Recycle(obj, *prefab);
            return;
        }
        // Its template is gone: no pool will hand the copy out again.
        spawnedObjects.erase(entry);
    }
    // Also reached by copies that are not tracked, such as those Spawn made without a pool: they
    // are destroyed, not kept.
    obj.transform().SetParent(&transform(), false);
    engine::Object::Destroy(obj);
}

void ObjectPool::Recycle(engine::GameObject& obj, engine::GameObject& prefab) {
    if (const auto pool = pooledObjects.find(prefab.GetInstanceID()); pool != pooledObjects.end())
        pool->second.idle.emplace_back(&obj);
    spawnedObjects.erase(obj.GetInstanceID());
    obj.transform().SetParent(&transform(), false);
    obj.SetActive(false);
}

void ObjectPool::RecycleAll(engine::GameObject& prefab) {
    std::vector<engine::GameObject*> inUse;
    // GetSpawned fills a separate list first because Recycle erases from spawnedObjects, which
    // must not change while it is walked.
    for (engine::GameObject* obj : GetSpawned(prefab, inUse)) Recycle(*obj, prefab);
}

void ObjectPool::RecycleAll() {
    std::vector<engine::GameObject*> inUse;
    for (const auto& [id, entry] : spawnedObjects)
        if (engine::GameObject* obj = entry.copy.get()) inUse.push_back(obj);
    for (engine::GameObject* obj : inUse) Recycle(*obj);
}

bool ObjectPool::IsSpawned(const engine::GameObject& obj) const { return spawnedObjects.contains(obj.GetInstanceID()); }

int ObjectPool::CountPooled(const engine::GameObject& prefab) const {
    const auto pool = pooledObjects.find(prefab.GetInstanceID());
    return pool == pooledObjects.end() ? 0 : CountAlive(pool->second.idle);
}

int ObjectPool::CountSpawned(const engine::GameObject& prefab) const {
    return static_cast<int>(std::count_if(spawnedObjects.begin(), spawnedObjects.end(), [&](const auto& entry) {
        return entry.second.prefab == &prefab && entry.second.copy.get();
    }));
}

int ObjectPool::CountAllPooled() const {
    int count = 0;
    for (const auto& [id, pool] : pooledObjects) count += CountAlive(pool.idle);
    return count;
}

std::vector<engine::GameObject*>& ObjectPool::GetPooled(const engine::GameObject& prefab,
                                                        std::vector<engine::GameObject*>& list, bool appendList) const {
    if (!appendList) list.clear();
    if (const auto pool = pooledObjects.find(prefab.GetInstanceID()); pool != pooledObjects.end())
        for (const auto& ref : pool->second.idle)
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
        // Searches the pool object's direct children rather than the idle lists, so a copy spawned
        // under another parent is not found.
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
        // Destruction waits for the end of the frame; detaching now keeps a later search in the
        // same frame from finding the copy again. The list is a snapshot, so the children may
        // change here.
        obj->transform().SetParent(nullptr);
        engine::Object::Destroy(*obj);
        ++realObjects;
    }
    int pools = 0;
    for (auto it = pooledObjects.begin(); it != pooledObjects.end();) {
        const engine::GameObject* prefab = it->second.prefab.get();
        if (prefab && prefab->name().find(name) != std::string::npos) {
            // From here Spawn makes untracked copies of this template until CreatePool is called
            // for it again.
            it = pooledObjects.erase(it);
            ++pools;
        } else {
            ++it;
        }
    }
    engine::Log::Info("--RemovePooledByName '" + name + "' realObj: " + std::to_string(realObjects) +
                      "   poolObj: " + std::to_string(pools));
}

void ObjectPool::ReleaseDeadTemplates() {
    for (auto it = pooledObjects.begin(); it != pooledObjects.end();) {
        if (it->second.prefab) {
            ++it;
            continue;
        }
        for (const auto& ref : it->second.idle)
            if (engine::GameObject* copy = ref.get()) engine::Object::Destroy(*copy);
        it = pooledObjects.erase(it);
    }
    // A dead template forces the sweep below at once, so its copies in use are destroyed without
    // waiting for the doubling.
    const bool lenderDied = std::erase_if(lenders_, [](const auto& entry) { return !entry.second; }) > 0;
    // Copies destroyed elsewhere only take room: they are swept out once the copies in use have
    // doubled since the fewest, so a frame costs no walk over all of them.
    inUseLow_ = std::min(inUseLow_, spawnedObjects.size());
    // With a low of 10, nothing is swept at 20 entries; at 21 the walk runs, and if all 21 are
    // live the low becomes 21 and the next walk waits for 43.
    if (!lenderDied && spawnedObjects.size() <= 2 * inUseLow_) return;
    std::erase_if(spawnedObjects, [](const auto& entry) {
        engine::GameObject* copy = entry.second.copy.get();
        if (copy && !entry.second.prefab) engine::Object::Destroy(*copy);
        return !copy || !entry.second.prefab;
    });
    inUseLow_ = spawnedObjects.size();
}

}  // namespace game
