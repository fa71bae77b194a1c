// The buffs of the battle: switched on by their events, counted down in play, all off when the song ends.
#pragma once

// Scene wiring: buffes, set before the object first becomes active (it listens to their events
// from then on).

#include <any>
#include <cstddef>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/EventID.h"
#include "game/flow/GameState.h"
#include "game/gameplay/BuffItem.h"

namespace game {

class BuffManager : public engine::Component {
public:
    static inline BuffManager* instance = nullptr;

    std::vector<BuffItem> buffes;  // scene
    // Index into buffes by eventOn; filled when the manager first runs.
    std::map<EventID, std::size_t> DicBuffesByEventID;

    // std::runtime_error "Cannot found buff '<name>'" when the battle offers no such buff.
    void DoActive(EventID eventID);
    bool IsActive(EventID eventID) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnBuffEvent(const std::any& data);
    void OnStateChanged(GameState current, GameState last, const std::any& data);
    BuffItem* Find(EventID eventID);
};

}  // namespace game
