// The messaging stand-in: the device's push token, topics, and messages from an inbox folder.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "sdk/firebase/PushMessage.h"
#include "sdk/firebase/TaskResult.h"

namespace sdk {

// The service starts with its first subscriber: the token is read from kStateFileName in the
// data folder, or made once and kept there, and reaches each token subscriber once, in a later
// frame. Messages come from the kInboxFolder folder of the data folder (see MessageInbox),
// looked at every kInboxSeconds of real time, and reach the message subscribers on the main
// thread. Completions run on the main thread in a later frame.
class FirebaseMessaging {
public:
    static constexpr std::string_view kStateFileName = "messaging.json";
    static constexpr std::string_view kInboxFolder = "messages";
    static constexpr double kInboxSeconds = 1.0;

    using TokenHandler = engine::Delegate<void(const std::string&)>;
    using MessageHandler = engine::Delegate<void(const PushMessage&)>;
    using Completion = std::function<void(const TaskResult&)>;

    static void AddTokenReceived(TokenHandler handler);
    static void RemoveTokenReceived(const TokenHandler& handler);
    static void AddMessageReceived(MessageHandler handler);
    static void RemoveMessageReceived(const MessageHandler& handler);

    // A desktop asks no one: granted.
    static void RequestPermissionAsync(Completion done);
    // Topic names are 1 to 900 of A-Z a-z 0-9 - _ . ~ %; another fails the task.
    static void SubscribeAsync(const std::string& topic, Completion done);
    static void UnsubscribeAsync(const std::string& topic, Completion done);
    static std::vector<std::string> Topics();

private:
    friend class FirebaseApp;

    static void Release();
};

}  // namespace sdk
