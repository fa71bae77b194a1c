// An application on the manual clock with the Firebase stand-ins on a data folder of its own,
// and a remote configuration server on the loopback whose answer each test sets.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "sdk/firebase/FirebaseApp.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class FirebaseSdkTest : public ::testing::Test {
protected:
    FirebaseSdkTest()
        : server_([this](httplib::Server& server) {
              server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
                  ++hits_;
                  std::lock_guard lock(mutex_);
                  res.status = status_;
                  res.set_content(body_, "application/json");
              });
          }) {
        sdk::FirebaseApp::Dispose();
        Configure(server_.Url("/config"));
    }
    ~FirebaseSdkTest() override {
        sdk::FirebaseApp::Dispose();
        sdk::FirebaseApp::Configure({});
    }

    void Configure(std::string url) { sdk::FirebaseApp::Configure({data_.path(), std::move(url), std::chrono::seconds(5)}); }

    void Serve(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }

    // Checks the dependencies and takes the answer, as the game does before it uses a service.
    void MakeAvailable() {
        sdk::FirebaseApp::CheckAndFixDependenciesAsync({});
        app_.Step();
        ASSERT_TRUE(sdk::FirebaseApp::IsAvailable());
    }

    // Steps frames, giving worker threads real time between them, until `done` holds.
    bool StepUntil(const std::function<bool()>& done, int frames = 2000) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            app_.Step();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    engine::Application& app() { return app_; }
    const TempDir& data() const { return data_; }
    int hits() const { return hits_; }
    const LoopbackHttpServer& server() const { return server_; }

private:
    TempDir data_;
    std::mutex mutex_;
    std::string body_ = "{}";
    int status_ = 200;
    std::atomic<int> hits_{0};
    LoopbackHttpServer server_;
    engine::Application app_{std::make_unique<engine::ManualClock>()};
};

}  // namespace testing_support
