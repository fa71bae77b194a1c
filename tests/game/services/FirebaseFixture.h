// A game on the manual clock with a Firebase manager on a data folder of its own, the event log
// written there, and a remote configuration server on the loopback whose answer each test sets.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Routine.h"
#include "game/services/FirebaseManager.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/analytics/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "tests/game/support/FirebaseState.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class FirebaseTest : public ::testing::Test {
protected:
    class RoutineHost : public engine::Component {};

    // The four remote keys as start-up registers them.
    static game::FirebaseManager::RemoteDefaults StartDefaults() {
        return {{"suggestUpdateVersion", std::int64_t{0}},
                {"inter_inter_pacing", std::int64_t{60}},
                {"inter_anyscreen_touchfree_on", false},
                {"inter_ingame_screen_on", false}};
    }

    FirebaseTest()
        : server_([this](httplib::Server& server) {
              server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
                  std::unique_lock lock(mutex_);
                  ++hits_;
                  changed_.wait(lock, [this] { return !holding_ || stopping_; });
                  res.status = status_;
                  res.set_content(body_, "application/json");
              });
          }) {
        Configure(server_.Url("/config"));
        sdk::EventLog::Start({data_.path(), true, "", {}});
        host_ = &engine::GameObject::Create("RoutineHost").AddComponent<RoutineHost>();
    }
    ~FirebaseTest() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        sdk::EventLog::Stop();
        sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
        // The stand-ins' workers end while the application they report to is still there.
        sdk::FirebaseApp::Dispose();
    }

public:
    // What the server answers, and where the stand-ins fetch from.
    void Configure(std::string url) { sdk::FirebaseApp::Configure({data_.path(), std::move(url), std::chrono::seconds(5)}); }

    void Serve(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }
    // Answers wait until Release.
    void Hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        changed_.notify_all();
    }
    int hits() {
        std::lock_guard lock(mutex_);
        return hits_;
    }

protected:

    game::FirebaseManager& Manager(bool initAtStart = false) {
        game::FirebaseManager& manager = game::FirebaseManager::Create();
        manager.initAtStart = initAtStart;
        return manager;
    }

    // Steps frames, giving worker threads real time between them, until `done` holds.
    bool StepUntil(const std::function<bool()>& done, int frames = 2000) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            app_.Step();
            ++frames_;
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Starts the routine, which goes on as frames are stepped; the flag tells when it has ended.
    std::shared_ptr<const bool> Start(engine::Routine routine) {
        auto finished = std::make_shared<bool>(false);
        host_->StartCoroutine(engine::Routine::FromCallable([finished, routine = std::make_shared<engine::Routine>(
                                                                           std::move(routine))]() -> engine::Routine {
            co_await *routine;
            *finished = true;
        }));
        return finished;
    }
    // Runs the routine to its end.
    bool Run(engine::Routine routine) {
        const auto finished = Start(std::move(routine));
        return StepUntil([finished] { return *finished; });
    }

    // The names of the analytics service's events, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const nlohmann::json& entry : FirebaseLines())
            if (entry.value("kind", "") == "event") names.push_back(entry.value("name", ""));
        return names;
    }
    // The lines the analytics service wrote, in order.
    std::vector<nlohmann::json> FirebaseLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream log(data_ / "analytics.jsonl");
        for (std::string line; std::getline(log, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry.value("service", "") == sdk::FirebaseAnalytics::kService) lines.push_back(std::move(entry));
        }
        return lines;
    }

    engine::Application& app() { return app_; }
    const TempDir& data() const { return data_; }
    const LoopbackHttpServer& server() const { return server_; }
    int frames() const { return frames_; }

private:
    ForgottenState<ForgetFirebaseState> forgotten_;
    TempDir data_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string body_ = "{}";
    int status_ = 200;
    int hits_ = 0;
    bool holding_ = false;
    bool stopping_ = false;
    LoopbackHttpServer server_;
    engine::Application app_{std::make_unique<engine::ManualClock>()};
    RoutineHost* host_ = nullptr;
    int frames_ = 0;
};

}  // namespace testing_support
