// Starting and stopping the whole game's outside services.
#include "game/scenes/GameServices.h"

#include "engine/platform/AppPaths.h"
#include "game/services/ServiceSettings.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/firebase/FirebaseApp.h"

namespace game {

// Loads the settings from the data folder, passes that same folder and the Firebase address on
// before anything is logged, then starts the event log. The destructor stops the log, so events
// are collected just while this object lives.
GameServices::GameServices() {
    const auto folder = engine::AppPaths::DataFolder();
    const ServiceSettings settings = ServiceSettings::Load(folder);
    sdk::FirebaseOptions firebase;
    firebase.dataFolder = folder;
    firebase.remoteConfigUrl = settings.remoteConfigUrl;
    sdk::FirebaseApp::Configure(std::move(firebase));
    sdk::EventLogOptions log;
    log.folder = folder;
    log.enabled = settings.analytics;
    log.collectorUrl = settings.analyticsUrl;
    sdk::EventLog::Start(log);
}

GameServices::~GameServices() { sdk::EventLog::Stop(); }

}  // namespace game
