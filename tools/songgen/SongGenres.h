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
// Dancehall by the sea: a steady kick under the off-beat snare, chord stabs on the off-beats,
// marimba arpeggios and shakers.
const SongStyle::Genre& Tropical();
// Laid-back hip hop on the Lounge's chords: swung sixteenths, brushed drums, electric piano and a
// fingerpicked string.
const SongStyle::Genre& FolkHop();
// Eighth-note bass and power chords on an acoustic kit, the snare on the backbeat.
const SongStyle::Genre& Rock();
// Two-step breakbeats over a sub bass, with bells shimmering above the pads.
const SongStyle::Genre& DrumAndBass();

}  // namespace game::songgen::genres
