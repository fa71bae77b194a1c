// The shooter mode's pieces: a toy blaster seen from behind, at rest and firing, and the aim marker.
#pragma once

#include <vector>

#include "tools/artgen/ArtJob.h"
#include "tools/artgen/Raster.h"

namespace game::artgen {

class ShooterArt {
public:
    static constexpr int kGunWidth = 300;
    static constexpr int kGunHeight = 380;
    static constexpr int kIdleFrames = 3;
    static constexpr int kActionFrames = 3;
    static constexpr int kAimSize = 160;

    // The blaster pointing up the screen, bobbing gently over the idle frames.
    static Raster GunIdle(int frame);
    // Kicked back by a shot, the muzzle flash fading over the frames.
    static Raster GunAction(int frame);
    // A round target marker.
    static Raster Aim();

    // shooter/gun_idle_<f>.png, shooter/gun_action_<f>.png and shooter/aim.png.
    static void AddJobs(std::vector<ArtJob>& jobs);
};

}  // namespace game::artgen
