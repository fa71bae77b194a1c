// The gun's idle and shot animations.
#include "game/gameplay/GunAnimController.h"

#include <stdexcept>

#include "engine/core/CloneMap.h"
#include "game/core/EventDispatcher.h"

namespace game {

namespace {

EventCallback HitListener(GunAnimController* owner, void (GunAnimController::*handler)(const std::any&)) {
    return EventCallback::Bind(owner, handler);
}

}  // namespace

void GunAnimController::Awake() {
    if (!skeletonAnimation) skeletonAnimation.Reset(GetComponent<engine::SkeletonAnimation>());
}

void GunAnimController::OnEnable() {
    RegisterListener(*this, EventID::OnNoteHited, HitListener(this, &GunAnimController::OnNoteHited), DispatcherType::Normal);
    Play(kIdleTrack, gunIdleAnim, true);
}

void GunAnimController::OnDisable() {
    if (EventDispatcher* bus = EventDispatcher::Existing())
        bus->RemoveListener(EventID::OnNoteHited, HitListener(this, &GunAnimController::OnNoteHited));
}

// A shot played once would hold its last frame over the idle for good; it gives way when done.
void GunAnimController::Update() {
    engine::SkeletonAnimation* player = skeletonAnimation.get();
    if (!player) return;
    if (const engine::TrackEntry* shot = player->GetCurrent(kShootTrack); shot && shot->isComplete()) player->ClearTrack(kShootTrack);
}

void GunAnimController::OnNoteHited(const std::any&) { Play(kShootTrack, gunShootAnim, false); }

void GunAnimController::Play(int track, const std::string& animation, bool loop) {
    engine::SkeletonAnimation* player = skeletonAnimation.get();
    if (!player) return;
    try {
        player->SetAnimation(track, animation, loop);
    } catch (const std::invalid_argument&) {
        // A gun without the animation keeps what it shows.
    }
}

void GunAnimController::RemapReferences(const engine::CloneMap& map) { map.Remap(skeletonAnimation); }

}  // namespace game
