// Ready-made copies of often shown objects, grouped by the template they were made from.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace game {

enum class StartupPoolMode { Awake = 0, Start = 1, CallManually = 2 };

struct StartupPool {
    int size = 0;
    engine::GameObject* prefab = nullptr;
};

// Templates are objects kept for copying (usually inactive). A copy handed out by Spawn is
// "in use" until recycled; idle copies wait inactive under the pool object.
// The pool outlives the scenes whose templates it serves: once a template is destroyed its pool
// goes, with every copy made from it, idle or in use, in the pool's next update.
class ObjectPool : public engine::Component {
public:
    std::vector<StartupPool> startupPools;
    StartupPoolMode startupPoolMode = StartupPoolMode::Awake;

    // The pool; the first one in the scene when none is registered, else a new one.
    static ObjectPool& instance();

    void CreateStartupPools();
    void CreatePool(engine::GameObject* prefab, int initialSize);
    engine::GameObject& Spawn(engine::GameObject& prefab, engine::Transform* parent = nullptr,
                              engine::Vector3 position = engine::Vector3::zero(), float rotation = 0);
    void Recycle(engine::GameObject& obj);
    void Recycle(engine::GameObject& obj, engine::GameObject& prefab);
    void RecycleAll(engine::GameObject& prefab);
    void RecycleAll();
    bool IsSpawned(const engine::GameObject& obj) const;
    int CountPooled(const engine::GameObject& prefab) const;
    int CountSpawned(const engine::GameObject& prefab) const;
    int CountAllPooled() const;
    // Adds to `list` (cleared first unless `appendList`) and returns it.
    std::vector<engine::GameObject*>& GetPooled(const engine::GameObject& prefab, std::vector<engine::GameObject*>& list,
                                                bool appendList = false) const;
    std::vector<engine::GameObject*>& GetSpawned(const engine::GameObject& prefab, std::vector<engine::GameObject*>& list,
                                                 bool appendList = false) const;
    std::vector<engine::GameObject*> GetPooledByName(const std::string& name) const;
    engine::Routine RemovePooledByName(std::string name);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Pool {
        engine::ObjectRef<engine::GameObject> prefab;
        // Idle copies, handed out oldest first; they may have been destroyed elsewhere and are skipped.
        std::deque<engine::ObjectRef<engine::GameObject>> idle;
    };
    struct InUse {
        engine::ObjectRef<engine::GameObject> copy;
        // Null once the template is destroyed, so a template made at its address never matches.
        engine::ObjectRef<engine::GameObject> prefab;
    };

    engine::GameObject& Place(engine::GameObject& obj, engine::Transform* parent, engine::Vector3 position, float rotation);
    // Drops the pools of destroyed templates, destroying their copies, and forgets destroyed copies.
    void ReleaseDeadTemplates();

    // Keyed by the template's instance id, never by its address: a template of a later scene can
    // be made where a destroyed one lived, and must not inherit its copies.
    std::map<int, Pool> pooledObjects;
    // Keyed by the copy's instance id, which is never reused.
    std::map<int, InUse> spawnedObjects;
    // Every template copies were handed out from, by instance id: the update looks for the death
    // of these few rather than going through every copy in use.
    std::map<int, engine::ObjectRef<engine::GameObject>> lenders_;
    // The fewest copies in use since the last sweep for copies destroyed elsewhere.
    std::size_t inUseLow_ = 0;
    bool startupPoolsCreated = false;

    static inline ObjectPool* instance_ = nullptr;
};

}  // namespace game
