// Forgets the Firebase services: the manager's statuses and values, and the stand-ins' instances,
// background work and options.
#pragma once

#include "engine/net/Reachability.h"
#include "game/services/FirebaseManager.h"
#include "sdk/firebase/FirebaseApp.h"

namespace testing_support {

inline void ForgetFirebaseState() {
    sdk::FirebaseApp::Dispose();
    sdk::FirebaseApp::Configure({});
    using game::FirebaseManager;
    using game::FirebaseStatus;
    FirebaseManager::instance = nullptr;
    FirebaseManager::isDebugMode = false;
    FirebaseManager::FirebaseToken.clear();
    FirebaseManager::FirebaseMessage.reset();
    FirebaseManager::DefaultRemoteConfig.clear();
    FirebaseManager::AnalyticStatus = FirebaseStatus::Initialing;
    FirebaseManager::RemoteStatus = FirebaseStatus::Initialing;
    FirebaseManager::MessageStatus = FirebaseStatus::Initialing;
    FirebaseManager::reachability = &engine::Reachability::Current;
}

}  // namespace testing_support
