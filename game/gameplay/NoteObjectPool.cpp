// A pool of reusable note objects of one kind.
#include "game/gameplay/NoteObjectPool.h"

#include "game/core/ObjectPoolExtensions.h"
#include "game/gameplay/NoteObject.h"

namespace game {

void NoteObjectPool::Start() {
    if (NoteObject* note = prefab.get()) ObjectPoolExtensions::CreatePool(*note, initialSize);
}

NoteObject* NoteObjectPool::Take(engine::Vector3 position) {
    NoteObject* note = prefab.get();
    if (!note) return nullptr;
    // A template set after Awake still gets its pool.
    ObjectPoolExtensions::CreatePool(*note, 0);
    return &ObjectPoolExtensions::Spawn(*note, nullptr, position);
}

void NoteObjectPool::Return(NoteObject& note) {
    // The shared pool destroys what it did not hand out, so a note returned twice stays pooled.
    if (ObjectPool::instance().IsSpawned(note.gameObject())) ObjectPoolExtensions::Recycle(note);
}

void NoteObjectPool::ReturnAll() {
    if (NoteObject* note = prefab.get()) ObjectPoolExtensions::RecycleAll(*note);
}

std::int32_t NoteObjectPool::CountTaken() const {
    const NoteObject* note = prefab.get();
    return note ? ObjectPoolExtensions::CountSpawned(*note) : 0;
}

}  // namespace game
