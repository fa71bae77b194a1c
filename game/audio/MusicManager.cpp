// The menu music: loading by id, silent start with a latency-aware fade-in, fades, tape stop, toggle.
#include "game/audio/MusicManager.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/OwnSongs.h"
#include "game/data/SceneData.h"
#include "game/flow/GameStateManager.h"

namespace game {

namespace {

// Keeps one current track on one audio source and decides when it is heard. The load routines
// fetch a clip, name it after its id and pass it to Init, which swaps it in and may call Play.
// Play starts at volume 0 and leaves a watcher coroutine to wait for real progress, answer the
// callback and fade the volume up. Fades go through TweenSource, tagged with the source so that
// KillTweens can clear them. The current clip is static and outlives a manager.
constexpr std::string_view kTag = "[MusicManager] ";
// The watcher's limit for each of its two waits, in game seconds.
constexpr double kPlayTimeOut = 1.0;

// Start and OnDestroy both bind through here, since removal has to name the same owner and handler
// as the registration did.
EventCallback Listener(MusicManager* owner, void (MusicManager::*handler)(const std::any&)) {
    return EventCallback::Bind(owner, handler);
}

bool IsDownloadUrl(std::string_view url) { return url.find("http") != std::string_view::npos; }

}  // namespace

float MusicManager::MaxVolume() { return instance ? instance->maxVolume : 1.0f; }

bool MusicManager::IsPlaying() {
    const engine::AudioSourceComponent* source = instance ? instance->Source() : nullptr;
    return source && source->isPlaying();
}

bool MusicManager::IsOn() {
    const engine::Toggle* toggle = instance ? instance->musicToggle.get() : nullptr;
    return toggle ? toggle->isOn() : true;
}

void MusicManager::Awake() {
    instance = this;
    if (!audioSourceReal) {
        auto* own = GetComponent<engine::AudioSourceComponent>();
        audioSourceReal.Reset(own ? own : &gameObject().AddComponent<engine::AudioSourceComponent>());
    }
    // A clip kept from an earlier run of the process belongs to a closed device and plays nothing.
    if (audioClip && !engine::AudioDevice::IsAlive(audioClip->generation())) audioClip.reset();
}

void MusicManager::Start() {
    RegisterListener(*this, EventID::OnPlaySongDemo, Listener(this, &MusicManager::OnPlayDemoHandler));
    RegisterListener(*this, EventID::StopPlaySongDemo, Listener(this, &MusicManager::OnStopDemo));
    RegisterListener(*this, EventID::OnPlayMusicGameIdle, Listener(this, &MusicManager::OnPlayMusicGameIdle));
    engine::Toggle* toggle = musicToggle.get();
    if (!toggle) return;
    toggle->onValueChanged().AddListener(engine::UIEvent<bool>::Listener::Bind(this, &MusicManager::ToggleMusic));
    // The listener hears changes only, so a toggle that is already off at start must be applied by
    // hand.
    if (!toggle->isOn()) {
        KillTweens();
        if (engine::AudioSourceComponent* source = Source()) source->SetVolume(0.0f);
    }
}

void MusicManager::OnDestroy() {
    // The listeners go with the manager: a post after it is gone must not reach it.
    if (EventDispatcher* bus = EventDispatcher::Existing()) {
        bus->RemoveListener(EventID::OnPlaySongDemo, Listener(this, &MusicManager::OnPlayDemoHandler));
        bus->RemoveListener(EventID::StopPlaySongDemo, Listener(this, &MusicManager::OnStopDemo));
        bus->RemoveListener(EventID::OnPlayMusicGameIdle, Listener(this, &MusicManager::OnPlayMusicGameIdle));
    }
    if (engine::Toggle* toggle = musicToggle.get())
        toggle->onValueChanged().RemoveListener(engine::UIEvent<bool>::Listener::Bind(this, &MusicManager::ToggleMusic));
    KillTweens();
    // A newer manager may have taken over instance in its Awake; the old one must not clear it.
    if (instance == this) instance = nullptr;
}

void MusicManager::OnPlayDemoHandler(const std::any& scene) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, so a
    // wrong type and an empty pointer both end in the warning.
    const auto* entry = std::any_cast<std::shared_ptr<SceneData>>(&scene);
    if (!entry || !*entry) {
        engine::Log::Warning(std::string(kTag) + "OnPlaySongDemo without a song");
        return;
    }
    const SceneData& song = **entry;
    if (!song.songURL.empty()) return;
    CurrentDemoId = song.id.value_or("");
    // For the folder songs/abc and the name abc the id is songs/abc/abc_Inst. It becomes the
    // clip's name, so asking again for a preview that is still current needs no load.
    std::string fileID = song.songFolderDir + "/" + song.songName + "_Inst";
    std::string url = (OwnSongs::FilesRoot(song) / (fileID + ".ogg")).string();
    // An older preview still loading could otherwise finish later and replace the one just asked
    // for.
    if (demoLoad_.IsRunning()) StopCoroutine(demoLoad_);
    demoLoad_ = StartCoroutine(YieldLoadMusic(std::move(fileID), std::move(url), true, nullptr));
}

// With a fade of 0 Stop takes its immediate branch, so the pitch flag has no effect here.
void MusicManager::OnStopDemo(const std::any&) { Stop(nullptr, true, 0.0f); }

void MusicManager::OnPlayMusicGameIdle(const std::any&) { PlayDefault(0.0f); }

// Off brings the volume to 0 but leaves the source running, so the track goes on unheard and can
// come back midway.
void MusicManager::ToggleMusic(bool isOn) {
    if (isOn)
        FadeIn(nullptr, MaxVolume());
    else
        FadeOut(nullptr, 0.5f);
}

void MusicManager::SetCurrentClip(Clip clip) {
    // The same buffer or the same name counts as no change: the old buffer stays and OnClipChanged
    // is silent. A null clip is let through and announces an empty name.
    if (audioClip && clip && (audioClip == clip || audioClip->name() == clip->name())) return;
    audioClip = std::move(clip);
    OnClipChanged.Invoke(audioClip ? audioClip->name() : std::string());
}

void MusicManager::Init(PlayedCallback actionOnDone, Clip clip, bool autoPlay, float) {
    engine::AudioSourceComponent* source = Source();
    if (!source) return;
    // Play merely restarts a source that is playing; stopping it first gives the new clip the full
    // silent start.
    if (audioClip) source->Stop();
    SetCurrentClip(std::move(clip));
    // Reads audioClip, not the argument, which SetCurrentClip may have turned down in favour of
    // the buffer it holds.
    source->SetClip(audioClip);
    if (autoPlay)
        Play(std::move(actionOnDone), 0.0, true, 0.5f);
    else if (actionOnDone)
        actionOnDone(true);
}

void MusicManager::Play(PlayedCallback actionOnDone, double time, bool loop, float fadeTime) {
    engine::AudioSourceComponent* source = Source();
    if (!source) return;
    // On this path the volume and any running fade stay as they are, and actionOnDone is not
    // called.
    if (source->isPlaying()) {
        source->Play();
        return;
    }
    // A fade still running would overwrite the volume and pitch set below.
    KillTweens();
    source->SetTime(time);
    source->SetLoop(loop);
    source->SetVolume(0.0f);
    // A tape stop leaves the pitch near 0, so it is put back here.
    source->SetPitch(1.0f);
    source->Play();
    WaitAudioPlay(std::move(actionOnDone), time, fadeTime);
}

void MusicManager::PlayDefault(float fadeTime) { Init(nullptr, DefaultClip(), true, fadeTime); }

const MusicManager::Clip& MusicManager::DefaultClip() {
    if (!defaultClipDecoding.valid()) return defaultClip;
    try {
        // Blocks until the worker is done and rethrows whatever the decoding threw.
        defaultClip = engine::AudioBuffer::Create(defaultClipDecoding.get());
    } catch (const std::exception& failure) {
        engine::Log::Warning(std::string(kTag) + "No idle track: " + failure.what());
    }
    // Cleared after a failure too, so a broken idle track is tried once and defaultClip keeps what
    // it had.
    defaultClipDecoding = {};
    return defaultClip;
}

void MusicManager::Pause() {
    if (engine::AudioSourceComponent* source = instance ? instance->Source() : nullptr) source->Pause();
}

void MusicManager::UnPause(float fadeTime) {
    engine::AudioSourceComponent* source = instance ? instance->Source() : nullptr;
    if (!source) return;
    if (fadeTime > 0.0f) source->SetVolume(0.0f);
    // With the music off the source still resumes, but no fade starts: a positive fadeTime leaves
    // it at volume 0, otherwise the volume stays as it was.
    if (IsOn()) instance->TweenSource(false, MaxVolume(), fadeTime, false, nullptr, nullptr);
    source->UnPause();
}

void MusicManager::Stop(DoneCallback actionOnDone, bool pitch, float fadeTime) {
    engine::AudioSourceComponent* source = instance ? instance->Source() : nullptr;
    if (!source) return;
    const auto done = [actionOnDone = std::move(actionOnDone)] {
        if (actionOnDone) actionOnDone();
    };
    // A silent source has nothing to fade. Here, as for a source that is not playing, done runs
    // before Stop returns.
    if (fadeTime <= 0.0f || source->volume() <= 0.0f) {
        source->Stop();
        done();
        return;
    }
    if (!source->isPlaying()) {
        done();
        return;
    }
    // A fade-in still running would pull the volume up against this fade.
    instance->KillTweens();
    const engine::ObjectRef<engine::AudioSourceComponent> ref(source);
    auto bend = [ref, pitch] {
        // The pitch copies the volume at each step: at volume 0.4 the track runs at 0.4 of its
        // speed.
        if (engine::AudioSourceComponent* s = ref.get(); s && pitch) s->SetPitch(s->volume());
    };
    auto end = [ref, done] {
        // Stopped before done runs, so music started by the callback is not cut off again.
        if (engine::AudioSourceComponent* s = ref.get()) s->Stop();
        done();
    };
    instance->TweenSource(false, 0.0f, fadeTime, false, std::move(bend), std::move(end));
}

void MusicManager::FadeIn(DoneCallback actionOnDone, float fadeTime) {
    // Running tweens are killed even with the music off; then no fade starts and actionOnDone is
    // not called.
    KillTweens();
    if (IsOn()) TweenSource(false, MaxVolume(), fadeTime, false, nullptr, std::move(actionOnDone));
}

void MusicManager::FadeOut(DoneCallback actionOnDone, float fadeTime) {
    KillTweens();
    TweenSource(false, 0.0f, fadeTime, false, nullptr, std::move(actionOnDone));
}

void MusicManager::SetPitch(float pitch, float timeAnim, DoneCallback actionOnDone, VolumeCallback onUpdate) {
    engine::AudioSourceComponent* source = Source();
    if (!source) return;
    // An immediate pitch change leaves a running volume fade alone; a timed one clears it.
    if (timeAnim > 0.0f) KillTweens();
    const engine::ObjectRef<engine::AudioSourceComponent> ref(source);
    auto step = [ref, onUpdate = std::move(onUpdate)] {
        engine::AudioSourceComponent* s = ref.get();
        if (s && onUpdate && IsOn()) onUpdate(s->volume());
    };
    TweenSource(true, pitch, timeAnim, true, std::move(step), std::move(actionOnDone));
}

void MusicManager::KillTweens() {
    if (engine::TweenManager* manager = engine::TweenManager::current())
        if (const engine::AudioSourceComponent* source = Source()) manager->KillByTarget(source);
}

void MusicManager::TweenSource(bool pitch, float endValue, float seconds, bool unscaled, engine::TweenCallback onUpdate,
                               engine::TweenCallback onComplete) {
    engine::AudioSourceComponent* source = Source();
    if (!source) return;
    // A tween may outlive the component; the reference then gives null and the steps do nothing.
    const engine::ObjectRef<engine::AudioSourceComponent> ref(source);
    auto set = [ref, pitch](float value) {
        engine::AudioSourceComponent* s = ref.get();
        if (!s) return;
        if (pitch)
            s->SetPitch(value);
        else
            s->SetVolume(value);
    };
    engine::TweenManager* manager = engine::TweenManager::current();
    // Both callbacks run before this method returns, so a caller must have finished its own state
    // changes by then.
    if (!manager || seconds <= 0.0f) {
        set(endValue);
        if (onUpdate) onUpdate();
        if (onComplete) onComplete();
        return;
    }
    auto get = [ref, pitch] {
        const engine::AudioSourceComponent* s = ref.get();
        return s ? (pitch ? s->pitch() : s->volume()) : 0.0f;
    };
    // The target is what KillByTarget looks for. Nothing is killed here: callers whose fades must
    // not overlap call KillTweens first.
    engine::Tween tween = manager->To(std::move(get), std::move(set), endValue, seconds).SetTarget(source).SetUpdate(unscaled);
    if (onUpdate) tween.OnUpdate(std::move(onUpdate));
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void MusicManager::WaitAudioPlay(PlayedCallback actionOnDone, double time, float fadeTime) {
    // One watcher at a time: an older one could fade in or answer for a start that has since been
    // replaced.
    if (watcher_.IsRunning()) StopCoroutine(watcher_);
    watcher_ = StartCoroutine(DoWaitAudioPlay(std::move(actionOnDone), time, fadeTime));
}

engine::Routine MusicManager::DoWaitAudioPlay(PlayedCallback actionOnDone, double time, float fadeTime) {
    // The captured reference is to the coroutine's own parameter, which lives in its frame across
    // each co_await.
    const auto answer = [&actionOnDone](bool played) {
        if (actionOnDone) actionOnDone(played);
    };
    double start = engine::Time::time();
    while (!IsPlaying()) {
        // Giving up leaves the volume at the 0 set by Play.
        if (engine::Time::time() - start > kPlayTimeOut) {
            engine::Log::Warning(std::string(kTag) + "Play Music failed!");
            answer(false);
            co_return;
        }
        co_await engine::Wait::NextFrame();
    }
    start = engine::Time::time();
    // The position must pass the starting point by latency: from time 0 with latency 0.2, the fade
    // begins once the source reports more than 0.2 s. The time limit starts afresh for this wait.
    while (!(Source() && Source()->time() > time + latency)) {
        if (engine::Time::time() - start > kPlayTimeOut) {
            engine::Log::Warning(std::string(kTag) + "Play Music -> wait latency failed!");
            answer(false);
            co_return;
        }
        co_await engine::Wait::NextFrame();
    }
    // The start counts as a success even with the music off, when the volume just stays at 0.
    answer(true);
    engine::Log::Info(std::string(kTag) + "Play Music -> " + (audioClip ? audioClip->name() : std::string()) +
                      (IsOn() ? " (music on)" : " (music off)"));
    if (IsOn()) TweenSource(false, MaxVolume(), fadeTime, false, nullptr, nullptr);
}

bool MusicManager::Settled(const LoadedCallback& actionOnDone, const std::string& fileId, bool autoPlay) {
    // An empty id means the idle track, played whatever autoPlay says; actionOnDone is not called.
    if (fileId.empty()) {
        Init(nullptr, DefaultClip(), true, 0.25f);
        return true;
    }
    // For the current clip, success is reported without waiting for the watcher, and autoPlay does
    // not depend on the Idle state as it does in Loaded.
    if (!audioClip || audioClip->name() != fileId) return false;
    if (autoPlay) Play(nullptr, 0.0, true, 0.5f);
    if (actionOnDone) actionOnDone(audioClip, FileStatus::Success);
    return true;
}

FileExtend::Callback<engine::PcmClip> MusicManager::Loaded(LoadedCallback actionOnDone, std::string fileId,
                                                            bool autoPlay) {
    // Holds a bare this, so the manager must still exist when the load ends.
    return [this, actionOnDone = std::move(actionOnDone), fileId = std::move(fileId), autoPlay](
               std::shared_ptr<engine::PcmClip> loaded, FileStatus status) {
        if (!loaded || status != FileStatus::Success) {
            if (actionOnDone) actionOnDone(nullptr, status);
            return;
        }
        Clip clip;
        try {
            // Settled compares this name with later ids, so the clip must carry its id.
            clip = engine::AudioBuffer::Create(std::move(*loaded).Renamed(fileId));
        } catch (const std::exception& failure) {
            engine::Log::Error(std::string(kTag) + fileId + ": " + failure.what());
            if (actionOnDone) actionOnDone(nullptr, FileStatus::Exception);
            return;
        }
        // The state is read when the load ends, not when it was asked for: if the game has left
        // Idle meanwhile, the clip becomes current but is not started.
        const bool play = autoPlay && GameStateManager::CurrentState() == GameState::Idle;
        Init([actionOnDone, clip, status](bool played) {
                 // A start that timed out reports a null clip with the status Success, so
                 // receivers must check both.
                 if (actionOnDone) actionOnDone(played ? clip : nullptr, status);
             },
             clip, play, 0.25f);
    };
}

engine::Routine MusicManager::YieldLoad(LoadedCallback actionOnDone, std::string fileId, std::string fileUrl,
                                        bool autoPlay, bool downloadToPlay) {
    if (Settled(actionOnDone, fileId, autoPlay)) co_return;
    const std::string fileName = fileId + ".ogg";
    const std::filesystem::path localPath = FileExtend::FileNameToPath(fileName);
    auto done = Loaded(std::move(actionOnDone), fileId, autoPlay);
    std::error_code error;
    // The error_code form makes a failed lookup count as not cached instead of throwing.
    const bool cached = std::filesystem::is_regular_file(localPath, error);
    if (fileUrl.empty()) {
        // A file of the data folder, read where it lies.
        if (!cached) {
            done(nullptr, FileStatus::NotFound);
            co_return;
        }
        co_await FileExtend::DOLoadAudioClip(std::move(done), localPath.string(), fileName, false);
    } else if (IsDownloadUrl(fileUrl)) {
        // When downloading is not allowed, the idle track plays instead and the caller still hears
        // NotFound.
        if (!cached && !downloadToPlay) {
            Init(nullptr, DefaultClip(), true, 0.25f);
            done(nullptr, FileStatus::NotFound);
            co_return;
        }
        co_await FileExtend::DOGet<engine::PcmClip>(std::move(done), fileName, std::move(fileUrl));
    } else {
        co_await FileExtend::DOLoadAudioClip(std::move(done), std::move(fileUrl), fileName, true);
    }
}

engine::Routine MusicManager::YieldLoadMusic(std::string fileID, std::string url, bool autoplay, PlayedCallback callback) {
    auto report = [callback = std::move(callback)](Clip clip, FileStatus status) {
        if (callback) callback(clip && status == FileStatus::Success);
    };
    co_await YieldLoad(std::move(report), std::move(fileID), std::move(url), autoplay, false);
}

engine::Routine MusicManager::Load(LoadedCallback actionOnDone, std::string fileId, std::string, bool autoPlay, bool) {
    if (Settled(actionOnDone, fileId, autoPlay)) co_return;
    co_await FileExtend::DOGetRes<engine::PcmClip>(Loaded(std::move(actionOnDone), fileId, autoPlay), "tracks/" + fileId);
}

engine::Routine MusicManager::DoPlay(std::string fileName, bool autoPlay, PlayedCallback onDone) {
    std::shared_ptr<engine::PcmClip> loaded;
    // The lambda writes to a local by reference, which holds because this frame stays alive while
    // the load is awaited.
    co_await FileExtend::DOGetRes<engine::PcmClip>(
        [&loaded](std::shared_ptr<engine::PcmClip> clip, FileStatus status) {
            if (status == FileStatus::Success) loaded = std::move(clip);
        },
        fileName);
    Clip clip;
    try {
        if (loaded) clip = engine::AudioBuffer::Create(std::move(*loaded).Renamed(fileName));
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string(kTag) + fileName + ": " + failure.what());
    }
    // A failed load and a failed buffer creation both end here.
    if (!clip) {
        engine::Log::Warning(std::string(kTag) + "DoPlay: no music " + fileName);
        if (onDone) onDone(false);
        co_return;
    }
    Init(std::move(onDone), std::move(clip), autoPlay, 0.25f);
}

}  // namespace game
