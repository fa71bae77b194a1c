// Defaults, fetches on a worker, activation and typed values of the remote configuration.
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/ServerAddress.h"

namespace sdk {

namespace {

constexpr std::string_view kTag = "[RemoteConfig] ";
constexpr auto kPollInterval = std::chrono::milliseconds(2);
constexpr long kTooManyRequests = 429;

std::shared_ptr<FirebaseRemoteConfig>& Instance() {
    static std::shared_ptr<FirebaseRemoteConfig> instance;
    return instance;
}

}  // namespace

FirebaseRemoteConfig* FirebaseRemoteConfig::DefaultInstance() {
    if (!FirebaseApp::IsAvailable()) return nullptr;
    std::shared_ptr<FirebaseRemoteConfig>& instance = Instance();
    if (!instance) {
        const FirebaseOptions& options = FirebaseApp::Options();
        instance = std::make_shared<FirebaseRemoteConfig>(FirebaseApp::DataFolder() / kStoreFileName,
                                                          options.remoteConfigUrl, options.fetchTimeout);
    }
    return instance.get();
}

void FirebaseRemoteConfig::Release() { Instance().reset(); }

FirebaseRemoteConfig::FirebaseRemoteConfig(std::filesystem::path storeFile, std::string server,
                                           std::chrono::milliseconds fetchTimeout)
    : storeFile_(std::move(storeFile)), server_(std::move(server)), fetchTimeout_(fetchTimeout) {
    if (auto stored = RemoteConfigStore::Load(storeFile_)) store_ = std::move(*stored);
    fetchedUnactivated_ = store_.fetched != store_.activated;
}

void FirebaseRemoteConfig::Complete(Completion done, TaskResult result) {
    FirebaseApp::PostToMainThread(
        [self = weak_from_this(), done = std::move(done), result = std::move(result)] {
            if (self.lock() && done) done(result);
        });
}

void FirebaseRemoteConfig::DropMisfits(RemoteTexts& texts, const char* which) {
    std::erase_if(texts, [this, which](const auto& entry) {
        const auto model = defaults_.find(entry.first);
        if (model == defaults_.end()) return false;
        const std::string misfit = MisfitOf(entry.second, model->second);
        if (!misfit.empty())
            engine::Log::Warning(std::string(kTag) + "The " + which + " value of " + entry.first +
                                 " does not fit its default and is dropped: " + misfit);
        return !misfit.empty();
    });
}

void FirebaseRemoteConfig::SetDefaultsAsync(RemoteValues defaults, Completion done) {
    defaults_ = std::move(defaults);
    DropMisfits(store_.fetched, "fetched");
    DropMisfits(store_.activated, "activated");
    Complete(std::move(done), TaskResult::Completed());
}

void FirebaseRemoteConfig::Fail(FetchFailureReason reason) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
}

void FirebaseRemoteConfig::FetchAsync(std::chrono::duration<double> maxCacheAge, Completion done) {
    const auto now = ConfigInfo::Clock::now();
    if (fetching_) {
        info_.lastFetchStatus = LastFetchStatus::Pending;
    } else if (server_.empty()) {
        Fail(FetchFailureReason::NotConfigured);
    } else if (now < info_.throttledEndTime) {
        Fail(FetchFailureReason::Throttled);
    } else if (store_.server == AddressDigest(server_) && store_.fetchTime > ConfigInfo::Clock::time_point{} &&
               now - store_.fetchTime < maxCacheAge) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = store_.fetchTime;
    } else {
        fetching_ = true;
        info_.lastFetchStatus = LastFetchStatus::Pending;
        FirebaseApp::RunInBackground([self = weak_from_this(), url = server_, timeout = fetchTimeout_,
                                      defaults = defaults_, done = std::move(done)](std::stop_token stop) {
            engine::HttpOptions options;
            options.maxBytes = kMaxAnswerBytes;
            options.deadline = timeout;
            engine::HttpRequest request(url, {}, std::move(options));
            while (!request.isDone() && !stop.stop_requested()) std::this_thread::sleep_for(kPollInterval);
            request.Abort();
            Answer answer{request.result(), request.responseCode(), request.error(), {}};
            if (answer.result == engine::HttpResult::Success)
                answer.parsed = RemoteConfigAnswer::Parse(request.text(), defaults);
            return std::function<void()>([self, answer = std::move(answer), done] {
                if (const auto config = self.lock()) config->Finish(answer, done);
            });
        });
        return;
    }
    Complete(std::move(done), TaskResult::Completed());
}

void FirebaseRemoteConfig::Finish(const Answer& answer, const Completion& done) {
    fetching_ = false;
    const auto now = ConfigInfo::Clock::now();
    if (answer.result == engine::HttpResult::Success && answer.parsed.accepted()) {
        store_.server = AddressDigest(server_);
        store_.fetchTime = now;
        store_.fetched = answer.parsed.values;
        store_.Save(storeFile_);
        fetchedUnactivated_ = true;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = now;
    } else if (answer.result == engine::HttpResult::Success) {
        engine::Log::Error(std::string(kTag) + "The answer of " + ShownAddress(server_) + " is refused: " + answer.parsed.problem);
        Fail(FetchFailureReason::Error);
    } else if (answer.responseCode == kTooManyRequests) {
        engine::Log::Error(std::string(kTag) + ShownAddress(server_) + " holds fetches back: " + answer.error);
        info_.throttledEndTime = now + kThrottledFor;
        Fail(FetchFailureReason::Throttled);
    } else {
        engine::Log::Error(std::string(kTag) + "Fetch from " + ShownAddress(server_) + " failed: " + answer.error);
        Fail(FetchFailureReason::Error);
    }
    if (done) done(TaskResult::Completed());
}

void FirebaseRemoteConfig::ActivateAsync(ActivateCompletion done) {
    const bool activated = fetchedUnactivated_;
    if (activated) {
        store_.activated = store_.fetched;
        store_.Save(storeFile_);
        fetchedUnactivated_ = false;
    }
    FirebaseApp::PostToMainThread([self = weak_from_this(), done = std::move(done), activated] {
        if (self.lock() && done) done(TaskResult::Completed(), activated);
    });
}

std::vector<std::string> FirebaseRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store_.activated) keys.push_back(key);
    for (const auto& [key, value] : defaults_)
        if (!store_.activated.contains(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) const {
    if (const auto found = store_.activated.find(key); found != store_.activated.end())
        return {found->second, ValueSource::RemoteValue};
    if (const auto found = defaults_.find(key); found != defaults_.end())
        return {RemoteText(found->second), ValueSource::DefaultValue};
    return {};
}

}  // namespace sdk
