// Short sound effects by name: the clips of one packaged folder indexed at start, each effect
// played once on a sound object of its own, silenced by the sound toggle.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBuffer.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundObj.h"

namespace game {

// Scene wiring: soundToggle (the sound setting; without one the effects stay on and a
// warning is logged at start), parrentTransform (the object's own place when unset).
class SoundManager : public engine::Component {
public:
    bool loadAllSoundsAtStart = true;
    std::string soundPath = "Sounds";
    std::string soundIntro = "sfx_intro";
    float soundVolume = 0.65f;
    engine::ObjectRef<engine::Toggle> soundToggle;  // scene
    int soundObjTempList = 10;
    engine::ObjectRef<engine::Transform> parrentTransform;

    static inline SoundManager* instance = nullptr;
    static inline std::map<std::string, std::shared_ptr<const engine::AudioBuffer>, std::less<>> allSounds;
    static inline std::vector<engine::ObjectRef<SoundObj>> soundObjList;

    // soundVolume of the manager, 0.65 without one.
    static float Volume();
    static bool IsOn();
    static std::string TAG();

    // Indexes every clip of the packaged folder (soundPath when empty) under its file name;
    // names already indexed keep their clip.
    void LoadAllSounds(std::string_view path);
    static void Play(std::string_view fileName);
    void UIPlay(const std::string& fileName) { Play(fileName); }
    static void PlayTemp(const std::shared_ptr<const engine::AudioBuffer>& clip, bool setPos, engine::Vector3 pos);
    static void PlayClipAt(const std::shared_ptr<const engine::AudioBuffer>& clip, bool setPos, engine::Vector3 pos);
    void InitSoundObjTempList();
    void ToggleSound(bool isOn);
    void TestComboSound();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The clip named in the packaged folder, or null.
    std::shared_ptr<const engine::AudioBuffer> LoadOne(std::string_view fileName) const;
    engine::Transform* Parent() const;
};

}  // namespace game
