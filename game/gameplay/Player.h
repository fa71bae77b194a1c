// Hit judgement of the player's lanes: which live note a touch or a held finger takes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class NoteObject;
class Song;

class Player : public engine::Component {
public:
    // Set when the component is created, cleared when it is destroyed.
    static inline Player* instance = nullptr;
    // Milliseconds; the rating scale of a hit. Reset to 300 when a Player is created.
    static inline float safeZoneOffset = 300.0f;
    // Milliseconds added to a hit's timing difference. Reset to 0 when a Player is created.
    static inline float inputOffset = 0.0f;
    // Key names of the lanes Left, Down, Up, Right; their count bounds the lane index.
    static inline const std::vector<std::string> primaryKeyCodes{"Left", "Down", "Up", "Right"};
    static inline const std::vector<std::string> secondaryKeyCodes{"A", "S", "W", "D"};

    engine::ObjectRef<Song> song;
    float buttonSizeRadius = 1.0f;
    // Extra reach per unit of chart speed.
    float hitzoneOffset = 0.3f;
    // Seconds; the hold re-check does not wait for it.
    float inputCoolDown = 0.05f;

    // Judges lane `index` once: a new press (firstTouch) tries the lane's oldest tap note, a
    // held finger the oldest hold piece within reach. At most one note is hit.
    void OnInputNoteHoldHandler(std::int32_t index, bool firstTouch);
    // Whether the note, where it is at this frame's song clock, is within reach of the
    // player's strum line.
    bool CanHitNote(const NoteObject* noteObject) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
