// The genres a song can be written in: chords, grooves and energy, shared by every song of the genre.
#pragma once

#include "tools/songgen/SongStyle.h"

namespace game::songgen::genres {

// Soft pop: half-time feel, long chords, gentle drums.
const SongStyle::Genre& Ballad();
// Four to the floor with off-beat open hats and a pumping octave bass.
const SongStyle::Genre& Dance();
// Driving eighth-note bass under a straight backbeat.
const SongStyle::Genre& Synthwave();
// A calm groove for the menus.
const SongStyle::Genre& Lounge();

}  // namespace game::songgen::genres
