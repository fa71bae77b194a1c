// The remote configuration stand-in: defaults, values fetched over HTTP, activation, typed values.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/firebase/ConfigInfo.h"
#include "sdk/firebase/ConfigValue.h"
#include "sdk/firebase/RemoteConfigAnswer.h"
#include "sdk/firebase/RemoteConfigStore.h"
#include "sdk/firebase/RemoteValue.h"
#include "sdk/firebase/TaskResult.h"

namespace engine {
enum class HttpResult;
}

namespace sdk {

// A fetch GETs the configured address, whose answer is one JSON object of key -> value (see
// RemoteConfigAnswer). Fetched values take effect only when activated; the fetched and the
// activated values are kept in kStoreFileName in the data folder, so the last activated ones
// are in force at the next start until newer ones are activated.
// Every completion runs on the main thread in a later frame.
class FirebaseRemoteConfig : public std::enable_shared_from_this<FirebaseRemoteConfig> {
public:
    static constexpr std::string_view kStoreFileName = "remote_config.json";
    static constexpr std::uint64_t kMaxAnswerBytes = 1 << 20;
    // How long the service holds fetches back after the server said "too many requests".
    static constexpr std::chrono::minutes kThrottledFor{1};

    using Completion = std::function<void(const TaskResult&)>;
    using ActivateCompletion = std::function<void(const TaskResult&, bool activated)>;

    // None until the platform's dependency check has answered Available; made with the
    // platform's options on first use after that.
    static FirebaseRemoteConfig* DefaultInstance();

    // Stored values that do not read in their default's kind are dropped with a warning.
    void SetDefaultsAsync(RemoteValues defaults, Completion done);
    // Values fetched from the same server less than maxCacheAge ago answer without a request.
    // A fetch while another runs completes at once with the last fetch status Pending.
    void FetchAsync(std::chrono::duration<double> maxCacheAge, Completion done);
    // done(..., false) when there was nothing new to activate.
    void ActivateAsync(ActivateCompletion done);

    const ConfigInfo& Info() const { return info_; }
    // The keys with an activated or a default value.
    std::vector<std::string> Keys() const;
    ConfigValue GetValue(std::string_view key) const;

    FirebaseRemoteConfig(std::filesystem::path storeFile, std::string server, std::chrono::milliseconds fetchTimeout);

private:
    friend class FirebaseApp;

    struct Answer {
        engine::HttpResult result;
        long responseCode = 0;
        std::string error;
        RemoteConfigAnswer parsed;
    };

    static void Release();
    // The completion on the main thread, when the service still exists.
    void Complete(Completion done, TaskResult result);
    void Finish(const Answer& answer, const Completion& done);
    void Fail(FetchFailureReason reason);
    void DropMisfits(RemoteTexts& texts, const char* which);

    std::filesystem::path storeFile_;
    std::string server_;
    std::chrono::milliseconds fetchTimeout_;
    RemoteConfigStore store_;
    RemoteValues defaults_;
    ConfigInfo info_;
    bool fetching_ = false;
    bool fetchedUnactivated_ = false;
};

}  // namespace sdk
