// The messaging service: token, topics, inbox delivery.
#include "sdk/firebase/FirebaseMessaging.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/MessageInbox.h"
#include "sdk/firebase/MessagingState.h"

namespace sdk {

namespace {

constexpr std::string_view kTag = "[Messaging] ";
constexpr std::size_t kMaxTopicLength = 900;

struct Service {
    explicit Service(const std::filesystem::path& folder)
        : stateFile(folder / FirebaseMessaging::kStateFileName), inbox(folder / FirebaseMessaging::kInboxFolder) {}

    std::filesystem::path stateFile;
    MessagingState state;
    MessageInbox inbox;
    engine::SubscriberList<const std::string&> tokenReceived;
    // The handlers that have heard the token; the same handler subscribed again hears nothing new.
    std::vector<FirebaseMessaging::TokenHandler> toldToken;
    engine::SubscriberList<const PushMessage&> messageReceived;
    // The frame hook belongs to the application it was added to.
    std::uint64_t run = 0;
    engine::FrameHookToken hook;
    double nextLook = 0.0;
};

std::shared_ptr<Service>& Instance() {
    static std::shared_ptr<Service> service;
    return service;
}

void Deliver(Service& service) {
    if (engine::Time::realtimeSinceStartup() < service.nextLook) return;
    service.nextLook = engine::Time::realtimeSinceStartup() + FirebaseMessaging::kInboxSeconds;
    for (const PushMessage& message : service.inbox.Take()) {
        try {
            service.messageReceived.Invoke(message);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(kTag) + "A message handler failed: " + e.what());
        }
    }
}

Service& Started() {
    std::shared_ptr<Service>& instance = Instance();
    if (instance) return *instance;
    instance = std::make_shared<Service>(FirebaseApp::DataFolder());
    Service& service = *instance;
    service.state = MessagingState::Load(service.stateFile);
    if (service.state.token.empty()) {
        service.state.token = MessagingState::NewToken();
        service.state.Save(service.stateFile);
    }
    std::error_code ec;
    std::filesystem::create_directories(service.inbox.folder(), ec);
    engine::Application& app = engine::Application::Require();
    service.run = app.run();
    service.hook = app.AddFrameHook(engine::FramePhase::Input, [weak = std::weak_ptr<Service>(instance)] {
        if (const auto alive = weak.lock()) Deliver(*alive);
    });
    return service;
}

bool ValidTopic(const std::string& topic) {
    return !topic.empty() && topic.size() <= kMaxTopicLength && std::all_of(topic.begin(), topic.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("-_.~%").find(c) != std::string_view::npos;
    });
}

void ChangeTopic(const std::string& topic, bool subscribe, FirebaseMessaging::Completion done) {
    TaskResult result = TaskResult::Completed();
    if (!ValidTopic(topic)) {
        result = TaskResult::Failed({"Invalid topic name: \"" + topic + "\"", "InvalidArgument"});
    } else {
        Service& service = Started();
        const bool changed = subscribe ? service.state.topics.insert(topic).second : service.state.topics.erase(topic) > 0;
        if (changed) service.state.Save(service.stateFile);
    }
    FirebaseApp::PostToMainThread([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

}  // namespace

void FirebaseMessaging::AddTokenReceived(TokenHandler handler) {
    Service& service = Started();
    service.tokenReceived.Add(handler);
    FirebaseApp::PostToMainThread([weak = std::weak_ptr<Service>(Instance()), handler = std::move(handler)] {
        const auto alive = weak.lock();
        if (!alive || std::find(alive->toldToken.begin(), alive->toldToken.end(), handler) != alive->toldToken.end()) return;
        // Only to a handler still subscribed by then.
        engine::SubscriberList<const std::string&> probe = alive->tokenReceived;
        const std::size_t before = probe.size();
        probe.Remove(handler);
        if (probe.size() == before) return;
        alive->toldToken.push_back(handler);
        handler(alive->state.token);
    });
}

void FirebaseMessaging::RemoveTokenReceived(const TokenHandler& handler) {
    if (const auto& service = Instance()) service->tokenReceived.Remove(handler);
}

void FirebaseMessaging::AddMessageReceived(MessageHandler handler) { Started().messageReceived.Add(std::move(handler)); }

void FirebaseMessaging::RemoveMessageReceived(const MessageHandler& handler) {
    if (const auto& service = Instance()) service->messageReceived.Remove(handler);
}

void FirebaseMessaging::RequestPermissionAsync(Completion done) {
    FirebaseApp::PostToMainThread([done = std::move(done)] {
        if (done) done(TaskResult::Completed());
    });
}

void FirebaseMessaging::SubscribeAsync(const std::string& topic, Completion done) { ChangeTopic(topic, true, std::move(done)); }

void FirebaseMessaging::UnsubscribeAsync(const std::string& topic, Completion done) {
    ChangeTopic(topic, false, std::move(done));
}

std::vector<std::string> FirebaseMessaging::Topics() {
    const Service& service = Started();
    return {service.state.topics.begin(), service.state.topics.end()};
}

void FirebaseMessaging::Release() {
    std::shared_ptr<Service> service = std::exchange(Instance(), nullptr);
    if (!service) return;
    engine::Application* app = engine::Application::current();
    if (app && app->run() == service->run) app->RemoveFrameHook(service->hook);
}

}  // namespace sdk
