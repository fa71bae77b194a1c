// Set-up of the Firebase services, the remote configuration fetch, readers, events and properties.
#include "game/services/FirebaseManager.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/DateTime.h"
#include "game/core/KeepFirstInstance.h"
#include "game/services/EventNaming.h"
#include "game/services/EventValue.h"
#include "game/services/ServiceUrl.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseMessaging.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace game {

namespace {

using engine::Log;

constexpr std::string_view kNull = "[Firebase] NULL";
constexpr std::string_view kFetchTag = "[Firebase] DoFetchRemoteData";

std::string Name(FirebaseStatus status) { return std::string(FirebaseStatusName(status)); }

// The prefix takes 18 characters, so the 32-character limit in NormalizeEventName leaves 14 for
// the status name.
std::string FetchEvent(FirebaseStatus status) { return "DoFetchRemoteData_" + Name(status); }

// Goes through LogEvent, so these progress events are dropped too while analytics is not
// initialized.
void SendEvent(const std::string& name) { FirebaseManager::LogEvent(name, std::nullopt); }

// The service keeps the time without a zone, as UTC.
std::string TimeText(std::chrono::system_clock::time_point time) {
    // Converts the clock time to an age and subtracts that from the current UTC time. A future
    // time has a negative age: a throttle ending 60 seconds from now gives -60000 ms, which moves
    // the result 60 seconds ahead.
    const auto ago = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now() - time);
    return engine::DateTime::UtcNow().AddMilliseconds(-ago.count()).ToString();
}

std::optional<sdk::ConfigValue> PresentValue(std::string_view key) {
    const sdk::FirebaseRemoteConfig* config = sdk::FirebaseRemoteConfig::DefaultInstance();
    if (!config) return std::nullopt;
    sdk::ConfigValue value = config->GetValue(key);
    // A static value means the key has neither a fetched value nor a default. Treating it as
    // absent lets each reader return its own fallback instead of the service's built-in one.
    if (value.source == sdk::ValueSource::StaticValue) return std::nullopt;
    return value;
}

// The reader's answer for a present key, or `absent`; a value that cannot be read is logged.
template <class T, class Read>
T ReadRemote(std::string_view reader, std::string_view key, T absent, Read read) {
    // Exceptions stop here, so a value of the wrong type costs the caller only the fallback. A
    // configuration that does not exist yet also ends in `absent`.
    try {
        if (const std::optional<sdk::ConfigValue> value = PresentValue(key)) return read(*value);
    } catch (const std::exception& e) {
        Log::Error("[Firebase] " + std::string(reader) + " " + std::string(key) + ": " + e.what());
    }
    return absent;
}

sdk::EventParameter ToEventParameter(const AnalyticsParameter& parameter) {
    sdk::EventValue value = ToEventValue(parameter.value);
    // Only texts of the game's own are normalised, not the text form of a boolean.
    if (std::holds_alternative<std::string>(parameter.value)) value = NormalizeParameterText(std::get<std::string>(value));
    return {NormalizeParameterName(parameter.name), std::move(value)};
}

// Tells the fetch's caller once; later reports are dropped.
class FetchReport {
public:
    explicit FetchReport(FirebaseManager::FetchCallback callback)
        : callback_(std::make_shared<FirebaseManager::FetchCallback>(std::move(callback))) {}
    void operator()(FirebaseStatus status) const {
        // The callback is taken out before it runs, so a report made from inside it finds nothing
        // left to call. An empty callback is simply ignored.
        if (auto callback = std::exchange(*callback_, nullptr)) callback(status);
    }

private:
    // Shared by all copies of the report, so one captured in an asynchronous callback knows when
    // another copy has already reported.
    std::shared_ptr<FirebaseManager::FetchCallback> callback_;
};

void OnActivated(const FetchReport& report) {
    const sdk::FirebaseRemoteConfig* config = sdk::FirebaseRemoteConfig::DefaultInstance();
    // The activation callback in OnFetched catches this and reports UnkownError.
    if (!config) throw std::runtime_error("RemoteConfig DefaultInstance NULL");
    Log::Info(std::string(kFetchTag) + " Remote data loaded and ready (last fetch time " + TimeText(config->Info().fetchTime) +
              ").");
    for (const std::string& key : config->Keys()) Log::Info(key + ": " + config->GetValue(key).StringValue());
    report(FirebaseStatus::Success);
}

void OnFetched(const sdk::TaskResult& task, const FetchReport& report) {
    // A canceled fetch is reported as Faulted as well; the state name in the log tells the two
    // apart.
    if (!task.IsCompleted()) {
        for (const sdk::TaskFailure& failure : task.failures) Log::Error(failure.message);
        const std::string message = task.failures.empty() ? std::string() : task.failures.front().message;
        Log::Error(std::string(kFetchTag) + " Fetch " + std::string(sdk::TaskStateName(task.state)) + " " + message);
        report(FirebaseStatus::Faulted);
        return;
    }
    Log::Info(std::string(kFetchTag) + " Fetch completed successfully!");
    sdk::FirebaseRemoteConfig* config = sdk::FirebaseRemoteConfig::DefaultInstance();
    if (!config) throw std::runtime_error("RemoteConfig DefaultInstance NULL");
    const sdk::ConfigInfo& info = config->Info();
    // A completed task only says that the fetch ended. Whether it brought data is read from the
    // configuration's own record.
    switch (info.lastFetchStatus) {
        case sdk::LastFetchStatus::Success:
            // Once DoFetchRemoteData has given up and set TimeOut, late values are neither
            // activated nor reported. The status must therefore be Fetching before FetchAsync is
            // called.
            if (FirebaseManager::RemoteStatus == FirebaseStatus::Fetching) {
                config->ActivateAsync([report](const sdk::TaskResult&, bool) {
                    // Activation can finish after OnFetched has returned, when the catch around
                    // that call no longer covers it.
                    try {
                        OnActivated(report);
                    } catch (const std::exception& e) {
                        Log::Error(std::string(kFetchTag) + " Exception: " + e.what());
                        report(FirebaseStatus::UnkownError);
                    }
                });
            }
            return;
        case sdk::LastFetchStatus::Failure:
            // Throttling shares the TimeOut status with a fetch that took too long, so the caller
            // can tell them apart only by the log.
            switch (info.lastFetchFailureReason) {
                case sdk::FetchFailureReason::Throttled:
                    Log::Error(std::string(kFetchTag) + " LastFetchStatus.Failure: Throttled -> until " +
                               TimeText(info.throttledEndTime));
                    report(FirebaseStatus::TimeOut);
                    return;
                case sdk::FetchFailureReason::Error:
                    Log::Error(std::string(kFetchTag) + " LastFetchStatus.Failure:  Error -> Unknown reason");
                    report(FirebaseStatus::UnkownError);
                    return;
                default:
                    Log::Error(std::string(kFetchTag) + " LastFetchStatus.Failure: " +
                               std::string(sdk::FetchFailureReasonName(info.lastFetchFailureReason)));
                    report(FirebaseStatus::UnAvailable);
                    return;
            }
        case sdk::LastFetchStatus::Pending:
            Log::Error(std::string(kFetchTag) + " Latest Fetch call still pending.");
            report(FirebaseStatus::Pending);
            return;
    }
}

}  // namespace

FirebaseManager& FirebaseManager::Create() {
    engine::GameObject& object = engine::GameObject::Create("FirebaseManager");
    // The manager must outlast scene changes, because its OnDestroy removes the message handlers
    // and disposes the Firebase app.
    engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<FirebaseManager>();
}

void FirebaseManager::Awake() { KeepFirstInstance(instance, *this); }

void FirebaseManager::Start() {
    // Without defaults the remote configuration part of the check is skipped, so this start sets
    // up analytics and messaging only.
    if (initAtStart) StartCoroutine(DoCheckStatus(std::nullopt, kStartTimeOut));
}

void FirebaseManager::OnDestroy() {
    // A duplicate being destroyed must not remove the handlers or dispose the app that the
    // registered manager still uses.
    if (instance != this) return;
    sdk::FirebaseMessaging::RemoveTokenReceived(sdk::FirebaseMessaging::TokenHandler::Function(&OnTokenReceived));
    sdk::FirebaseMessaging::RemoveMessageReceived(sdk::FirebaseMessaging::MessageHandler::Function(&OnMessageReceived));
    sdk::FirebaseApp::Dispose();
    instance = nullptr;
}

// With no manager the answer is Faulted, so callers need no separate check for its existence.
FirebaseStatus FirebaseManager::Status() { return instance ? *instance->status_ : FirebaseStatus::Faulted; }

// Checks the dependencies, then sets up analytics, remote configuration when defaults are given,
// and messaging. Only a failed dependency check ends it early; a failure in one service leaves the
// next to be tried. Each wait has the full timeOut to itself, and with defaults there are four, so
// a timeOut of 5 can stretch to about 20 in all.
engine::Routine FirebaseManager::DoCheckStatus(std::optional<RemoteDefaults> remoteDefaultConfig, double timeOut) {
    if (!instance) {
        Log::Error(kNull);
        co_return;
    }
    // The callback below holds its own share of the status, so an answer arriving after the
    // manager is destroyed still has a valid place to write.
    const std::shared_ptr<FirebaseStatus> status = instance->status_;
    *status = FirebaseStatus::Checking;
    Log::Info("[Firebase] CheckDependencies: Checking");
    sdk::FirebaseApp::CheckAndFixDependenciesAsync([status](sdk::DependencyStatus result) {
        const std::string text = "[Firebase] CheckDependencies: " + std::string(sdk::DependencyStatusName(result));
        // A negative answer is only logged and leaves the status at Checking, so the wait below
        // then ends through timeOut.
        if (result != sdk::DependencyStatus::Available) {
            Log::Error(text);
            return;
        }
        *status = FirebaseStatus::Available;
        Log::Info(text);
    });
    double elapsed = 0.0;
    while (*status == FirebaseStatus::Checking && elapsed < timeOut) {
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // An answer after the timeout can still set Available, but this run is over by then and the
    // services are set up only by another check.
    if (*status != FirebaseStatus::Available) co_return;

    try {
        AnalyticStatus = FirebaseStatus::Initialing;
        Log::Info("[Firebase] Analytics Initialing");
        sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
        // LogEvent and SetUser drop their calls until this status is reached.
        AnalyticStatus = FirebaseStatus::Initialized;
        Log::Info("[Firebase] Analytics Initialized");
    } catch (const std::exception& e) {
        Log::Error(std::string("[Firebase] Analytics ") + e.what());
        AnalyticStatus = FirebaseStatus::UnkownError;
    }

    if (remoteDefaultConfig && !remoteDefaultConfig->empty()) {
        DefaultRemoteConfig = std::move(*remoteDefaultConfig);
        RemoteStatus = FirebaseStatus::Initialing;
        Log::Info("[Firebase] RemoteConfig Initialing");
        elapsed = 0.0;
        bool told = false;
        // The configuration instance may not exist at once, so it is polled each frame; `told`
        // keeps the log to one line.
        while (!sdk::FirebaseRemoteConfig::DefaultInstance() && elapsed < timeOut) {
            if (!std::exchange(told, true)) Log::Info("[Firebase] RemoteConfig DefaultInstance NULL");
            co_await engine::Wait::NextFrame();
            elapsed += engine::Time::deltaTime();
        }
        try {
            sdk::FirebaseRemoteConfig* config = sdk::FirebaseRemoteConfig::DefaultInstance();
            // Thrown so that a missing instance takes the same Faulted path as a failure of the
            // call itself.
            if (!config) throw std::runtime_error("DefaultInstance NULL");
            // Success turns RemoteStatus into Completed, the value DoFetchRemoteData waits for
            // before it fetches.
            config->SetDefaultsAsync(DefaultRemoteConfig, [](const sdk::TaskResult& task) {
                RemoteStatus = LogTaskCompletion(task, "[Firebase] RemoteConfig SetDefaultsAsync");
            });
        } catch (const std::exception& e) {
            RemoteStatus = FirebaseStatus::Faulted;
            Log::Error(std::string("[Firebase] RemoteConfig ") + e.what());
        }
        elapsed = 0.0;
        // Running out of time leaves the status at Initialing, and a late callback can still
        // settle it.
        while (RemoteStatus == FirebaseStatus::Initialing && elapsed < timeOut) {
            co_await engine::Wait::NextFrame();
            elapsed += engine::Time::deltaTime();
        }
    }

    try {
        MessageStatus = FirebaseStatus::Initialing;
        Log::Info("[Firebase] Messaging Initialing");
        // Once, however often the check runs.
        const auto token = sdk::FirebaseMessaging::TokenHandler::Function(&OnTokenReceived);
        const auto message = sdk::FirebaseMessaging::MessageHandler::Function(&OnMessageReceived);
        // Removing first clears a registration left by an earlier check; otherwise each further
        // check would add one more call per message.
        sdk::FirebaseMessaging::RemoveTokenReceived(token);
        sdk::FirebaseMessaging::RemoveMessageReceived(message);
        sdk::FirebaseMessaging::AddTokenReceived(token);
        sdk::FirebaseMessaging::AddMessageReceived(message);
        sdk::FirebaseMessaging::RequestPermissionAsync([](const sdk::TaskResult& task) {
            MessageStatus = LogTaskCompletion(task, "[Firebase] Messaging RequestPermissionAsync");
        });
        Log::Info("[Firebase] Messaging Initialized");
    } catch (const std::exception& e) {
        MessageStatus = FirebaseStatus::Faulted;
        Log::Error(std::string("[Firebase] Messaging ") + e.what());
    }
    elapsed = 0.0;
    // The permission answer may take as long as the player does. When the time runs out only this
    // routine ends, and the callback still sets MessageStatus later.
    while (MessageStatus == FirebaseStatus::Initialing && elapsed < timeOut) {
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

// Turns a task's state into the status that the waiting loops test. A task in none of the three
// states gives Initialing, which keeps those loops waiting.
FirebaseStatus FirebaseManager::LogTaskCompletion(const sdk::TaskResult& task, const std::string& operation) {
    if (task.IsCanceled()) {
        Log::Warning(operation + " Canceled");
        return FirebaseStatus::Canceled;
    }
    if (task.IsFaulted()) {
        Log::Error(operation + " Encounted an error");
        for (const sdk::TaskFailure& failure : task.failures)
            Log::Error(failure.firebaseError ? "Error." + *failure.firebaseError + ": " + failure.message : failure.message);
        return FirebaseStatus::Faulted;
    }
    if (task.IsCompleted()) {
        Log::Info(operation + " Completed");
        return FirebaseStatus::Completed;
    }
    return FirebaseStatus::Initialing;
}

// Waits for the defaults, checks the connection, starts the fetch and then polls RemoteStatus.
// That status decides between answer and timeout: whichever moves it away from Fetching first
// makes the report, and the other one finds it changed and stays out.
engine::Routine FirebaseManager::DoFetchRemoteData(FetchCallback callback, double cacheExpirationHours, double timeOut) {
    Log::Info(kFetchTag);
    const FetchReport report(std::move(callback));
    if (!instance) {
        Log::Error(kNull);
        report(FirebaseStatus::Faulted);
        co_return;
    }
    SendEvent(FetchEvent(FirebaseStatus::Checking));
    double elapsed = 0.0;
    // Only Completed ends this wait early. With any other status the time runs out and the fetch
    // is tried anyway.
    while (elapsed < timeOut && RemoteStatus != FirebaseStatus::Completed) {
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime();
    }

    if (!IsConnected()) {
        Log::Error(std::string(kFetchTag) + " NoInternet");
        RemoteStatus = FirebaseStatus::NoInternet;
        report(FirebaseStatus::NoInternet);
        SendEvent(FetchEvent(FirebaseStatus::NoInternet));
        co_return;
    }

    // Must be set before FetchAsync, because both OnFetched and the callback below act on an
    // answer only while the status is Fetching.
    RemoteStatus = FirebaseStatus::Fetching;
    SendEvent(FetchEvent(FirebaseStatus::Fetching));
    FetchAsync(
        [report](FirebaseStatus reported) {
            // After a timeout the status is no longer Fetching, so a late answer leaves it alone
            // and only sends an event with the status as it stands.
            if (RemoteStatus == FirebaseStatus::Fetching) {
                RemoteStatus = reported;
                report(reported);
            }
            SendEvent(FetchEvent(RemoteStatus));
        },
        cacheExpirationHours);

    // The clock restarts for the answer, so the whole call can last up to about twice timeOut.
    elapsed = 0.0;
    while (elapsed < timeOut && RemoteStatus == FirebaseStatus::Fetching) {
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The callback has already set the status and told the caller, so nothing is left to do.
    if (RemoteStatus != FirebaseStatus::Fetching) co_return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", elapsed);
    Log::Error(std::string(kFetchTag) + " TimeOut " + seconds);
    // Set before the report, so the caller's callback already sees TimeOut and a later answer is
    // turned away.
    RemoteStatus = FirebaseStatus::TimeOut;
    report(FirebaseStatus::TimeOut);
    SendEvent(FetchEvent(FirebaseStatus::TimeOut));
}

void FirebaseManager::FetchAsync(FetchCallback callback, double cacheExpirationHours) {
    const FetchReport report(std::move(callback));
    try {
        sdk::FirebaseRemoteConfig* config = sdk::FirebaseRemoteConfig::DefaultInstance();
        if (!config) throw std::runtime_error("RemoteConfig DefaultInstance NULL");
        // An expiration of zero makes cached values count as stale, so a debug run asks the server
        // each time.
        const double hours = isDebugMode ? 0.0 : cacheExpirationHours;
        // The 3600 ratio makes the unit one hour, and the double keeps fractions: 0.5 means 30
        // minutes.
        config->FetchAsync(std::chrono::duration<double, std::ratio<3600>>(hours), [report](const sdk::TaskResult& task) {
            // The outer catch covers only starting the fetch. The answer may come after FetchAsync
            // has returned, so it needs a catch of its own to reach the caller as UnkownError.
            try {
                OnFetched(task, report);
            } catch (const std::exception& e) {
                Log::Error(std::string(kFetchTag) + " Exception: " + e.what());
                report(FirebaseStatus::UnkownError);
            }
        });
    } catch (const std::exception& e) {
        Log::Error(std::string(kFetchTag) + " Exception: " + e.what());
        report(FirebaseStatus::UnkownError);
    }
}

// A missing key, a failed read and a key set to an empty text all give an empty string.
std::string FirebaseManager::RemoteGetValueString(std::string_view key) {
    return ReadRemote<std::string>("RemoteGetValueString", key, "", [](const sdk::ConfigValue& v) { return v.StringValue(); });
}

std::int32_t FirebaseManager::RemoteGetValueInt(std::string_view key) {
    return ReadRemote<std::int32_t>("RemoteGetValueInt", key, 0,
                                    [](const sdk::ConfigValue& v) { return static_cast<std::int32_t>(v.LongValue()); });
}

// A missing or unreadable key counts as false, so a switch read here stays off until the
// configuration turns it on.
bool FirebaseManager::RemoteGetValueBoolean(std::string_view key) {
    return ReadRemote<bool>("RemoteGetValueBoolean", key, false, [](const sdk::ConfigValue& v) { return v.BooleanValue(); });
}

float FirebaseManager::RemoteGetValueFloat(std::string_view key) {
    // A configured number cannot be mistaken for this marker, since a minus sign fails the test
    // below.
    constexpr float kAbsent = -1.0f;
    return ReadRemote<float>("RemoteGetValueFloat", key, kAbsent, [](const sdk::ConfigValue& v) {
        const std::string& text = v.StringValue();
        // Accepts only digits with at most one dot, and at least one digit: "3", "1.5" and ".5"
        // are read, while "1,5", "1.2.3", "-2" and "1e3" give -1.
        const bool plain = text.find_first_of("0123456789") != std::string::npos &&
                           text.find_first_not_of("0123456789.") == std::string::npos &&
                           text.find('.') == text.rfind('.');
        float number = kAbsent;
        // from_chars ignores the locale, so the dot is the decimal sign on every device. A number
        // out of range leaves `number` at -1.
        if (plain) std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    });
}

std::optional<std::vector<std::uint8_t>> FirebaseManager::RemoteGetValueArray(std::string_view key) {
    // The optional keeps a missing or unreadable key apart from a value that is present but holds
    // no bytes.
    return ReadRemote<std::optional<std::vector<std::uint8_t>>>(
        "RemoteGetValueArray", key, std::nullopt, [](const sdk::ConfigValue& v) { return v.ByteArrayValue(); });
}

// Problems are logged and never thrown to the caller, so game code can send events without
// guarding the call. An event that fails one of the checks is dropped, not kept for later.
void FirebaseManager::LogEvent(const std::string& eventName, const std::optional<std::vector<AnalyticsParameter>>& parameters) {
    try {
        if (!instance) {
            Log::Warning(kNull);
            return;
        }
        if (AnalyticStatus != FirebaseStatus::Initialized) {
            Log::Warning("[Firebase] AnalyticStatus: " + Name(AnalyticStatus) + " " + eventName);
            return;
        }
        if (eventName.empty()) {
            Log::Warning("eventName IsNullOrEmpty");
            return;
        }
        // Placed after the checks, so a debug run still warns about an empty name or missing
        // set-up but sends nothing.
        if (isDebugMode) return;
        const std::string name = NormalizeEventName(eventName);
        std::vector<sdk::EventParameter> sent;
        // Missing parameters and an empty list both send the bare event. A parameter without a
        // name is left out and the others still go.
        if (parameters) {
            for (const AnalyticsParameter& parameter : *parameters)
                if (!parameter.name.empty()) sent.push_back(ToEventParameter(parameter));
        }
        sdk::FirebaseAnalytics::LogEvent(name, sent);
        Log::Info("[Firebase] LogEvent: " + name);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Firebase] LogEvent: ") + e.what());
    }
}

void FirebaseManager::SetUser(const std::string& title, const std::optional<std::string>& property) {
    try {
        if (!instance) {
            Log::Warning(kNull);
            return;
        }
        // A missing property ends with the same warning, so the status in that line may well read
        // Initialized.
        if (!property || AnalyticStatus != FirebaseStatus::Initialized) {
            Log::Warning("[Firebase] AnalyticStatus: " + Name(AnalyticStatus));
            return;
        }
        // The title and property go out as given; the naming rules of LogEvent are not applied to
        // them.
        sdk::FirebaseAnalytics::SetUserProperty(title, *property);
        Log::Info("[Firebase] SetUser: " + title + " property: " + *property);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Firebase] SetUser: ") + e.what());
    }
}

bool FirebaseManager::IsConnected() {
    if (reachability && reachability() != engine::NetworkReachability::NotReachable) return true;
    // A configuration server on the device itself needs no network, so it counts as connected even
    // offline. When no reachability function is set, this test alone decides.
    return IsLoopbackUrl(sdk::FirebaseApp::Options().remoteConfigUrl);
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    FirebaseToken = token;
    // AppsFlyer uses the push token to measure uninstalls, so each renewed token is passed on as
    // well as stored.
    sdk::AppsFlyer::UpdateServerUninstallToken(token);
}

// Holds only the latest message; a new one overwrites the one before.
void FirebaseManager::OnMessageReceived(const sdk::PushMessage& message) { FirebaseMessage = message; }

}  // namespace game
