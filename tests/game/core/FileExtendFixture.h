// A FileExtend on the manual clock with data and assets folders of its own, and a loopback server for its transfers.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "engine/media/PngCodec.h"
#include "engine/media/Texture.h"
#include "engine/platform/AppPaths.h"
#include "game/core/FileExtend.h"
#include "game/core/FileStatus.h"
#include "tests/game/support/GameFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// What a completion callback was given, and how often it was called.
template <class R>
struct Received {
    R value{};
    game::FileStatus status = game::FileStatus::Download;
    int calls = 0;

    bool done() const { return calls > 0; }
};

class FileExtendTest : public GameTest {
protected:
    using FileExtend = game::FileExtend;
    using FileStatus = game::FileStatus;

    FileExtendTest() : limits_(FileExtend::TransferLimits()) {
        engine::AppPaths::SetDataFolder(data_.path());
        engine::AppPaths::SetAssetsFolder(assets_.path());
        files_ = engine::GameObject::Create("FileExtend").AddComponent<FileExtend>();
    }

    // Transfers end before the server and the folders go.
    ~FileExtendTest() override {
        if (FileExtend* files = files_.get()) engine::Object::DestroyImmediate(files->gameObject());
        engine::AppPaths::SetDataFolder({});
        engine::AppPaths::SetAssetsFolder({});
        FileExtend::TransferLimits() = limits_;
    }

    // Served as /files/<name> by server(), which starts on first use, and as /unsized/<name>
    // without a length, ended by closing the connection.
    void Serve(const std::string& name, std::string body) { served_[name] = std::move(body); }
    LoopbackHttpServer& server() {
        if (!server_) {
            server_ = std::make_unique<LoopbackHttpServer>([this](httplib::Server& s) {
                s.Get(R"(/files/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
                    ++hits_;
                    const auto found = served_.find(request.matches[1]);
                    if (found == served_.end()) {
                        response.status = 404;
                        return;
                    }
                    response.set_content(found->second, "application/octet-stream");
                });
                s.Get(R"(/unsized/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
                    const auto found = served_.find(request.matches[1]);
                    const std::string body = found == served_.end() ? std::string() : found->second;
                    response.set_content_provider("application/octet-stream",
                                                  [body](std::size_t, httplib::DataSink& sink) {
                                                      sink.write(body.data(), body.size());
                                                      sink.done();
                                                      return true;
                                                  });
                });
            });
        }
        return *server_;
    }
    std::string Url(const std::string& path) { return server().Url(path); }
    int hits() const { return hits_.load(); }

    // Writes a file, making its folders first.
    static void Place(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        WriteFile(file, bytes);
    }

    FileExtend& files() { return *files_; }
    std::filesystem::path DataFile(const std::string& name) const { return data_ / name; }
    // No download of any process left a partial file in the data folder.
    bool NoPartialFiles() const {
        for (const auto& entry : std::filesystem::directory_iterator(data_.path()))
            if (entry.path().filename().string().find(".part") != std::string::npos) return false;
        return true;
    }
    std::filesystem::path AssetFile(const std::string& name) const { return assets_ / name; }

    template <class R>
    static auto Into(Received<R>& received) {
        return [&received](R value, FileStatus status) {
            received.value = std::move(value);
            received.status = status;
            ++received.calls;
        };
    }

    // Real OGG Vorbis of silence: mono at 8 kHz and the lowest quality keep it small and quick.
    static std::string SilentOgg(double seconds) {
        constexpr int kRate = 8000;
        const engine::AudioClip clip("silence", 1, kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
        const std::vector<std::uint8_t> bytes = engine::OggEncoder::Encode(clip, -0.1f);
        return {bytes.begin(), bytes.end()};
    }
    static std::string Png(int width, int height) {
        const engine::Texture image(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 0x80));
        const std::vector<std::uint8_t> bytes = engine::PngCodec::Encode(image);
        return {bytes.begin(), bytes.end()};
    }

    void Run(engine::Routine routine) { files_->StartCoroutine(std::move(routine)); }

    // Steps frames until the callback came, giving the transfer threads a few milliseconds of
    // real time after each frame, so that the stall watch sees a reply as soon as it arrived;
    // false when `limit` frames passed first. A short-frame run (paced false) needs no real
    // time, e.g. to step through a stall.
    template <class R>
    bool StepUntil(const Received<R>& received, int limit = 1000, bool paced = true) {
        for (int frame = 0; frame < limit && !received.done(); ++frame) {
            app().Step();
            ++frames_;
            if (paced && !received.done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return received.done();
    }

    // Frames stepped by StepUntil so far.
    int frames_ = 0;

private:
    const TempDir data_;
    const TempDir assets_;
    engine::ObjectRef<FileExtend> files_;
    std::map<std::string, std::string> served_;
    std::atomic<int> hits_{0};
    std::unique_ptr<LoopbackHttpServer> server_;
    const engine::HttpOptions limits_;
};

}  // namespace testing_support
