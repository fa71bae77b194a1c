// The file service: save files, a download cache in the data folder, and loads of audio, bytes, textures and packaged resources.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Reachability.h"
#include "game/core/FileStatus.h"
#include "game/core/SaveCodec.h"

namespace game {

// Every routine calls its callback exactly once, also when it fails or an exception interrupts
// it, and logs what went wrong; nothing is thrown at the caller. The routines may be started
// on any component and stop with it; Get starts them on `instance`.
//
// File names are joined to the data folder and must stay inside it: save names and download
// names are plain names (no separators, not "." or ".."), the cache names of loads may name a
// subfolder ("a/b.ogg") but no segment may be empty, "." or "..". Others are refused with Fail.
//
// Sources of loads: an http or https URL, or a path on the device (read as a local file); the
// cache file, when present, is read instead. Downloads fetch http and https only. TLS peers
// are verified. Every transfer is bounded by TransferLimits(): past the size cap it fails,
// past the deadline it times out, however steadily it moves. A download is refused when its
// body is empty (NotFound) or, for an audio clip, when the OGG does not reach its end (Fail);
// a refused or failed download leaves nothing at the cache file's path.
class FileExtend : public engine::Component {
public:
    using Bytes = std::vector<std::uint8_t>;
    // What a load of T hands over: bytes and text by value, engine objects shared.
    template <class T>
    using Loaded = std::conditional_t<std::is_same_v<T, Bytes> || std::is_same_v<T, std::string>, T, std::shared_ptr<T>>;
    // (result, status); the result is empty unless the status is Success.
    template <class T>
    using Callback = std::function<void(Loaded<T>, FileStatus)>;
    using PathCallback = std::function<void(std::string, FileStatus)>;
    using SpriteCallback = std::function<void(std::optional<engine::Sprite>)>;

    // Stall limits in game seconds: DOGet's downloads, and audio and texture loads.
    static constexpr float kGetTimeOut = 10.0f;
    static constexpr float kLoadTimeOut = 5.0f;
    // Shorter clips are taken for broken downloads.
    static constexpr double kMinimumClipSeconds = 60.0;
    // The size cap in whole megabytes of 2^20 bytes comes from this variable, else the default.
    static constexpr const char* kDownloadLimitVariable = "GAME_DOWNLOAD_LIMIT_MB";
    static constexpr std::uint64_t kDefaultDownloadLimitMb = 64;
    // Real time one transfer may take in all.
    static constexpr std::chrono::seconds kTransferDeadline{300};

    // Set by the last FileExtend to wake up, cleared when it is destroyed.
    static inline FileExtend* instance = nullptr;
    // The most recent download started by DODownload, while it runs.
    static inline std::weak_ptr<engine::HttpRequest> request;
    // Told the last progress (0..1) of every running transfer once per frame.
    static inline engine::SubscriberList<float> OnProcessChanged;
    // The last value NetworkType gave.
    static inline std::string network;
    // Why the last audio load failed, naming the file and what is wrong with it; cleared when a
    // load starts. Read by the caller's callback, on the main thread, for the player.
    static inline std::string loadError;

    static std::filesystem::path FileNameToPath(std::string_view fileName);

    // The bounds every transfer gets: the size cap, read once at first use, and the deadline.
    // Tests may change them.
    static engine::HttpOptions& TransferLimits();

    // Writes fileName + ".gd" in the data folder all at once (never an old tail behind a
    // shorter save); false, with a "[SaveData] Exception: " line, when it could not.
    template <class T, SaveCodec<T> Codec>
    static bool SaveData(const std::string& fileName, const T& data);
    // Reads fileName + ".gd"; nothing for a missing file, a null root or a failure.
    template <class T, SaveCodec<T> Codec>
    static std::optional<T> LoadData(const std::string& fileName);
    static void DeleteFile(const std::filesystem::path& path);
    // Deletes the file SaveData writes for fileName.
    static void DeleteData(const std::string& fileName);

    // "Mobile", "Wifi" or "Unknow"; also kept in `network`.
    static std::string NetworkType();
    static std::string NetworkType(engine::NetworkReachability reachability);
    // The last three "/" segments of url, for logs; empty when it has fewer.
    static std::string HideUrl(std::string_view url);

    // What a download must hold to be cached: any body but an empty one, or a whole OGG stream
    // (without a length, a connection cut looks like the end of the body).
    enum class CacheCheck { NotEmpty, WholeOgg };

    // Fetches url into the cache file fileName unless it is there already; the callback gets
    // the file's path. timeOut: game seconds without progress before giving up.
    static engine::Routine DODownload(PathCallback callback, std::string fileName, std::string url, float timeOut,
                                      CacheCheck check = CacheCheck::NotEmpty);
    // T: Bytes or engine::PcmClip, read from the cache file, downloaded first when missing.
    template <class T>
    static engine::Routine DOGet(Callback<T> callback, std::string fileName, std::string url);
    // A resource packaged with the game, under the assets folder: T std::string or Bytes from
    // fileName + ".json", + ".txt" or fileName itself (the first that exists), engine::PcmClip
    // from fileName + ".ogg", engine::Texture from fileName + ".png". Missing: NotFound.
    template <class T>
    static engine::Routine DOGetRes(Callback<T> callback, std::string fileName);
    // T: Bytes or engine::PcmClip; a failed load deletes the cache file. Other T: Fail.
    template <class T>
    static engine::Routine DOLoad(Callback<T> callback, std::string url, std::string fileName);
    static engine::Routine DOLoadAudioClip(Callback<engine::PcmClip> callback, std::string url, std::string fileName,
                                           bool deleteIfError);
    static engine::Routine DOLoadBytes(Callback<Bytes> callback, std::string url, std::string fileName,
                                       bool deleteIfError);
    static engine::Routine DOLoadTexture(Callback<engine::Texture> callback, std::string url);
    // The whole texture, pivot at its lower-left corner; nothing on any failure.
    static engine::Routine DOLoadSprite(SpriteCallback callback, std::string url);
    // DOGetRes when url is empty, else DOGet, started on `instance`; nothing without one.
    template <class T>
    static void Get(Callback<T> callback, std::string fileName, std::string url);
    // Aborts the download in `request` if it still runs; that download then ends with Fail.
    // Downloads do not abort one another: a song's two tracks download side by side.
    static void AbortDownload();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    static constexpr bool kResourceType = std::is_same_v<T, std::string> || std::is_same_v<T, Bytes> ||
                                          std::is_same_v<T, engine::PcmClip> || std::is_same_v<T, engine::Texture>;

    template <class T>
    static engine::Routine Refuse(Callback<T> callback);
    template <class T>
    static engine::Routine GetResource(Callback<T> callback, std::string fileName);
    // DOGet's first steps: `path` ends up naming the cached file, or empty with `status` saying why.
    static engine::Routine EnsureCached(std::string fileName, std::string url, CacheCheck check, std::string& path,
                                        FileStatus& status);

    static bool WriteSaveFile(const std::string& fileName, std::string_view bytes);
    static std::optional<std::string> ReadSaveFile(const std::string& fileName);
    static void LogSaveException(const std::string& fileName, std::string_view message);
    static void LogLoadDone(const std::string& fileName);
    static void LogLoadException(const std::string& fileName, std::string_view message);
};

template <class T, SaveCodec<T> Codec>
bool FileExtend::SaveData(const std::string& fileName, const T& data) {
    std::string bytes;
    try {
        bytes = Codec::Encode(data);
    } catch (const std::exception& e) {
        LogSaveException(fileName, e.what());
        return false;
    }
    return WriteSaveFile(fileName, bytes);
}

template <class T, SaveCodec<T> Codec>
std::optional<T> FileExtend::LoadData(const std::string& fileName) {
    const std::optional<std::string> bytes = ReadSaveFile(fileName);
    if (!bytes) return std::nullopt;
    try {
        std::optional<T> data = Codec::Decode(*bytes);
        if (data) LogLoadDone(fileName);
        return data;
    } catch (const std::exception& e) {
        LogLoadException(fileName, e.what());
        return std::nullopt;
    }
}

template <class T>
engine::Routine FileExtend::Refuse(Callback<T> callback) {
    if (callback) callback({}, FileStatus::Fail);
    co_return;
}

template <class T>
engine::Routine FileExtend::DOGet(Callback<T> callback, std::string fileName, std::string url) {
    std::string path;
    FileStatus status = FileStatus::Fail;
    constexpr CacheCheck check = std::is_same_v<T, engine::PcmClip> ? CacheCheck::WholeOgg : CacheCheck::NotEmpty;
    co_await EnsureCached(fileName, std::move(url), check, path, status);
    if (path.empty()) {
        if (callback) callback({}, status);
        co_return;
    }
    co_await DOLoad<T>(std::move(callback), std::move(path), std::move(fileName));
}

template <class T>
engine::Routine FileExtend::DOGetRes(Callback<T> callback, std::string fileName) {
    if constexpr (kResourceType<T>)
        return GetResource<T>(std::move(callback), std::move(fileName));
    else
        return Refuse<T>(std::move(callback));
}

template <class T>
engine::Routine FileExtend::DOLoad(Callback<T> callback, std::string url, std::string fileName) {
    if constexpr (std::is_same_v<T, Bytes>)
        return DOLoadBytes(std::move(callback), std::move(url), std::move(fileName), true);
    else if constexpr (std::is_same_v<T, engine::PcmClip>)
        return DOLoadAudioClip(std::move(callback), std::move(url), std::move(fileName), true);
    else
        return Refuse<T>(std::move(callback));
}

template <class T>
void FileExtend::Get(Callback<T> callback, std::string fileName, std::string url) {
    if (!instance) return;
    if (url.empty())
        instance->StartCoroutine(DOGetRes<T>(std::move(callback), std::move(fileName)));
    else
        instance->StartCoroutine(DOGet<T>(std::move(callback), std::move(fileName), std::move(url)));
}

}  // namespace game
