// The lane art: tap notes, lane markers, hold pieces and the hit splash of each lane.
#pragma once

#include <vector>

#include "tools/artgen/ArtJob.h"
#include "tools/artgen/Raster.h"

namespace game::artgen {

class NoteArt {
public:
    static constexpr int kNoteSize = 144;
    static constexpr int kSplashSize = 256;
    static constexpr int kSplashFrames = 5;

    // Light grey shading under a dark edge, so the lane colour the game tints it with shows through.
    static Raster Note(int lane);
    // The lane marker at rest (grey) and pressed (lit in the lane's colour, a little smaller).
    static Raster Receptor(int lane, bool pressed);
    // White, to be tinted: a bar piece and the rounded end of a hold.
    static Raster HoldPiece();
    static Raster HoldEnd();
    // A burst of the lane's colour, frame 0 to kSplashFrames - 1.
    static Raster Splash(int lane, int frame);

    // Everything above (notes/..., fx/...).
    static void AddJobs(std::vector<ArtJob>& jobs);
};

}  // namespace game::artgen
