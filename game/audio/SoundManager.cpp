// Short sound effects by name, indexed from a packaged folder and played on sound objects.
#include "game/audio/SoundManager.h"

#include <exception>
#include <filesystem>
#include <future>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/OggDecoder.h"
#include "engine/platform/AppPaths.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Plays short effects by name from an index of decoded clips. The index is filled from the asset
// folder at start if asked, and by Play for a name it does not hold yet. Play checks the toggle
// and finds the clip, then PlayTemp takes an idle object from the pool or PlayClipAt makes one
// that removes itself. Play needs a live manager, but the index can outlast one, so Awake clears
// stale entries.
constexpr std::string_view kClipSuffix = ".ogg";

engine::UIEvent<bool>::Listener ToggleHandler(SoundManager* owner) {
    return engine::UIEvent<bool>::Listener::Bind(owner, &SoundManager::ToggleSound);
}

// Effect names are plain names inside the folder.
bool IsPlainName(std::string_view name) {
    // LoadOne joins the name to soundPath, so a separator or a bare .. would lead out of that
    // folder.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

std::shared_ptr<const engine::AudioBuffer> Decode(const fs::path& file) {
    return engine::AudioBuffer::Create(engine::OggDecoder::DecodePcmFile(file));
}

}  // namespace

float SoundManager::Volume() { return instance ? instance->soundVolume : 0.65f; }

bool SoundManager::IsOn() {
    const engine::Toggle* toggle = instance ? instance->soundToggle.get() : nullptr;
    return toggle ? toggle->isOn() : true;
}

std::string SoundManager::TAG() { return instance ? "[SoundManager] " : ""; }

void SoundManager::Awake() {
    instance = this;
    if (!parrentTransform) parrentTransform.Reset(&transform());
    // Clips indexed in an earlier run of the process belong to a closed device and play nothing.
    std::erase_if(allSounds, [](const auto& entry) {
        // Removing them also frees their names, which LoadAllSounds would otherwise skip as
        // already loaded.
        return !entry.second || !engine::AudioDevice::IsAlive(entry.second->generation());
    });
}

void SoundManager::Start() {
    // Comes before the intro sound, so that Play can find it in the index without reading the disk
    // again.
    if (loadAllSoundsAtStart) LoadAllSounds("");
    if (engine::Toggle* toggle = soundToggle.get())
        toggle->onValueChanged().AddListener(ToggleHandler(this));
    else
        engine::Log::Warning(TAG() + " soundToggle NULL");
    if (!soundIntro.empty() && IsOn()) Play(soundIntro);
}

void SoundManager::OnDestroy() {
    if (engine::Toggle* toggle = soundToggle.get()) toggle->onValueChanged().RemoveListener(ToggleHandler(this));
    if (instance == this) instance = nullptr;
}

void SoundManager::LoadAllSounds(std::string_view path) {
    const std::string folder(path.empty() ? std::string_view(soundPath) : path);
    std::error_code error;
    fs::directory_iterator entries(engine::AppPaths::AssetsFolder() / folder, error);
    if (error) {
        engine::Log::Error("[LoadAllSounds] " + folder + " is not correct!?");
        return;
    }
    // Decoded side by side, since start-up waits for them; uploaded here, on the main thread.
    std::vector<std::pair<std::string, std::future<engine::PcmClip>>> decoding;
    for (const auto& entry : entries) {
        // Subfolders and other file types are passed over; sfx_click.ogg is indexed as sfx_click.
        if (!entry.is_regular_file(error) || entry.path().extension() != kClipSuffix) continue;
        std::string name = entry.path().stem().string();
        if (allSounds.contains(name)) continue;
        // The async policy starts the work on another thread at once; the default policy could put
        // it off until get().
        decoding.emplace_back(std::move(name), std::async(std::launch::async, [file = entry.path()] {
                                  return engine::OggDecoder::DecodePcmFile(file);
                              }));
    }
    for (auto& [name, clip] : decoding) {
        try {
            // get() waits for its file and rethrows a decoding failure, so a bad file costs only
            // its own effect.
            allSounds.emplace(name, engine::AudioBuffer::Create(clip.get()));
        } catch (const std::exception& failure) {
            engine::Log::Warning(TAG() + failure.what());
        }
    }
}

std::shared_ptr<const engine::AudioBuffer> SoundManager::LoadOne(std::string_view fileName) const {
    if (!IsPlainName(fileName)) return nullptr;
    fs::path file = engine::AppPaths::AssetsFolder() / soundPath / fileName;
    // Appended rather than replacing an extension, so a name with a dot survives: hit.2 gives
    // hit.2.ogg.
    file += kClipSuffix;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return nullptr;
    try {
        return Decode(file);
    } catch (const std::exception& failure) {
        engine::Log::Warning(TAG() + failure.what());
        return nullptr;
    }
}

void SoundManager::Play(std::string_view fileName) {
    if (!instance || fileName.empty() || !IsOn()) return;
    auto found = allSounds.find(fileName);
    // A clip loaded here joins the index, so later calls need no disk. A name that fails is tried
    // again at each call.
    if (found == allSounds.end())
        if (auto clip = instance->LoadOne(fileName)) found = allSounds.emplace(std::string(fileName), std::move(clip)).first;
    if (found == allSounds.end()) {
        engine::Log::Warning(TAG() + " There is no sound file with the name [" + std::string(fileName) +
                             "] in any of the Resources folders.\n Check that the spelling of the fileName (without the "
                             "extension) is correct or if the file exists in under a Resources folder");
        return;
    }
    PlayTemp(found->second, false, {});
}

void SoundManager::PlayTemp(const std::shared_ptr<const engine::AudioBuffer>& clip, bool setPos, engine::Vector3 pos) {
    SoundObj* chosen = nullptr;
    for (const auto& pooled : soundObjList) {
        SoundObj* object = pooled.get();
        engine::AudioSourceComponent* source = object ? object->aSource.get() : nullptr;
        if (!source || source->isPlaying()) continue;
        // An idle object already holding the clip wins, otherwise the first idle one. With A busy,
        // B idle on hit and C idle on click, a request for click takes C and one for pop takes B.
        if (source->clip() == clip) {
            chosen = object;
            break;
        }
        if (!chosen) chosen = object;
    }
    if (!chosen) {
        PlayClipAt(clip, setPos, pos);
        return;
    }
    if (setPos) chosen->transform().SetPosition(pos);
    engine::AudioSourceComponent& source = *chosen->aSource;
    // Kept on the source so that the next request for this clip can match it in the loop above.
    source.SetClip(clip);
    source.PlayOneShot(clip, Volume());
}

void SoundManager::PlayClipAt(const std::shared_ptr<const engine::AudioBuffer>& clip, bool setPos, engine::Vector3 pos) {
    const std::string name = "TempAudio - " + (clip ? clip->name() : std::string());
    engine::Transform* parent = instance ? instance->Parent() : nullptr;
    engine::GameObject& object = parent ? engine::GameObject::Create(name, *parent) : engine::GameObject::Create(name);
    if (setPos) object.transform().SetPosition(pos);
    SoundObj& sound = object.AddComponent<SoundObj>();
    // Needs SoundObj to have its source by the time AddComponent returns.
    engine::AudioSourceComponent& source = *sound.aSource;
    source.SetVolume(Volume());
    source.SetClip(clip);
    source.Play();
    // A clip of 1.5 s keeps the object for 1.5 s; a null clip gives a delay of 0.
    sound.DestroyAfter(clip ? static_cast<float>(clip->length()) : 0.0f);
}

void SoundManager::InitSoundObjTempList() {
    // Adds to the pool without clearing it: with soundObjTempList at 4, a second call brings it to
    // 8. While the pool is empty, PlayTemp makes a new object for each sound.
    for (int i = 0; i < soundObjTempList; ++i) {
        engine::Transform* parent = Parent();
        engine::GameObject& object = parent ? engine::GameObject::Create("SoundObj", *parent) : engine::GameObject::Create("SoundObj");
        soundObjList.emplace_back(&object.AddComponent<SoundObj>());
    }
}

void SoundManager::ToggleSound(bool isOn) {
    // Play asks IsOn itself, so the click is heard only if the toggle already holds its new value
    // when it reports.
    if (isOn) Play("sfx_click");
}

void SoundManager::TestComboSound() {
    // Goes straight to PlayTemp, so the sound toggle is not consulted.
    for (const auto& [name, clip] : allSounds) PlayTemp(clip, false, {});
}

engine::Transform* SoundManager::Parent() const { return parrentTransform.get(); }

}  // namespace game
