// The shooter's gun: idles on track 0 and plays its shot over it on every hit of the player.
#pragma once

// Scene wiring: skeletonAnimation, the player on the gun's own object (taken from it when unset).

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SkeletonAnimation.h"

namespace game {

class GunAnimController : public engine::Component {
public:
    static constexpr int kIdleTrack = 0;
    static constexpr int kShootTrack = 1;

    engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;  // scene
    std::string gunIdleAnim = "idle";
    std::string gunShootAnim = "action";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnNoteHited(const std::any& data);
    void Play(int track, const std::string& animation, bool loop);
};

}  // namespace game
