// The menu music: the idle track and song previews on one source, started silently and faded in
// once really playing, stopped with a tape-stop fade, muted by the music toggle.
#pragma once

#include <any>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Toggle.h"
#include "game/core/FileExtend.h"
#include "game/core/FileStatus.h"

namespace game {

// Scene wiring: defaultClip (the idle track, "tracks/idle"), musicToggle (optional; without one
// the music is on), audioSourceReal (the object's own source when unset).
// The song of a battle is not played here: the screen flow pauses, resumes and stops this music
// around it.
class MusicManager : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioBuffer>;
    using PlayedCallback = std::function<void(bool)>;
    using LoadedCallback = std::function<void(Clip, FileStatus)>;
    using DoneCallback = std::function<void()>;
    using VolumeCallback = std::function<void(float)>;

    engine::ObjectRef<engine::AudioSourceComponent> audioSourceReal;
    Clip defaultClip;                                // scene
    // The idle track while a worker still decodes it (start-up does not wait for it); it becomes
    // defaultClip when the default is first played, waiting for the worker only if it must.
    std::shared_future<engine::PcmClip> defaultClipDecoding;
    engine::ObjectRef<engine::Toggle> musicToggle;  // scene
    float maxVolume = 1.0f;

    static inline MusicManager* instance = nullptr;
    static inline Clip audioClip;
    static inline float latency = 0.0f;
    static inline std::string CurrentDemoId;
    // Told the name of each new current clip (empty for none).
    static inline engine::SubscriberList<const std::string&> OnClipChanged;

    // maxVolume of the manager, 1 without one.
    static float MaxVolume();
    static bool IsPlaying();
    // The toggle's state; true without a toggle or a manager.
    static bool IsOn();

    void Init(PlayedCallback actionOnDone, Clip clip, bool autoPlay, float fadeTime);
    // Starts silently; the volume rises to MaxVolume over fadeTime once the source has played
    // past time + latency. On a playing source only restarts the clip.
    void Play(PlayedCallback actionOnDone, double time, bool loop, float fadeTime);
    void PlayDefault(float fadeTime);
    // These need a manager; without one they do nothing.
    static void Pause();
    static void UnPause(float fadeTime);
    // With pitch, the pitch follows the falling volume: a tape stop.
    static void Stop(DoneCallback actionOnDone, bool pitch, float fadeTime);
    void FadeIn(DoneCallback actionOnDone, float fadeTime);
    void FadeOut(DoneCallback actionOnDone, float fadeTime);
    // On real time; onUpdate hears the volume at each step while the music is on.
    void SetPitch(float pitch, float timeAnim, DoneCallback actionOnDone, VolumeCallback onUpdate);

    // fileUrl: empty for a file of the data folder, an http(s) address (cached; a missing cache
    // file is downloaded only with downloadToPlay), or a path on the device.
    engine::Routine YieldLoad(LoadedCallback actionOnDone, std::string fileId, std::string fileUrl, bool autoPlay,
                              bool downloadToPlay);
    engine::Routine YieldLoadMusic(std::string fileID, std::string url, bool autoplay, PlayedCallback callback);
    // The packaged clip "tracks/" + fileId; the other two arguments are not used.
    engine::Routine Load(LoadedCallback actionOnDone, std::string fileId, std::string fileUrl, bool autoPlay,
                         bool downloadToPlay);
    // The packaged clip of that resource name; onDone(false) when there is none.
    engine::Routine DoPlay(std::string fileName, bool autoPlay, PlayedCallback onDone);
    void WaitAudioPlay(PlayedCallback actionOnDone, double time, float fadeTime);
    engine::Routine DoWaitAudioPlay(PlayedCallback actionOnDone, double time, float fadeTime);

    // Payload: the song's catalogue entry (std::shared_ptr<SceneData>); only packaged songs
    // have a preview.
    void OnPlayDemoHandler(const std::any& scene);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const Clip& DefaultClip();
    void OnStopDemo(const std::any&);
    void OnPlayMusicGameIdle(const std::any&);
    void ToggleMusic(bool isOn);

    engine::AudioSourceComponent* Source() const { return audioSourceReal.get(); }
    void SetCurrentClip(Clip clip);
    void KillTweens();
    // Tweens the source's volume or pitch; without a tween manager or time it lands at once.
    void TweenSource(bool pitch, float endValue, float seconds, bool unscaled, engine::TweenCallback onUpdate,
                     engine::TweenCallback onComplete);
    // The completion of a load: the clip named fileId made current, played when asked and idle.
    FileExtend::Callback<engine::PcmClip> Loaded(LoadedCallback actionOnDone, std::string fileId, bool autoPlay);
    // The first steps of YieldLoad and Load: true when they settled the request.
    bool Settled(const LoadedCallback& actionOnDone, const std::string& fileId, bool autoPlay);

    engine::Coroutine demoLoad_;
    engine::Coroutine watcher_;
};

}  // namespace game
