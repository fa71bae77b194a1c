// Our writer and reader against .NET's BinaryFormatter under mono, on the save-shaped graphs.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/SaveGraph.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using engine::NrbfReader;
using engine::NrbfWriter;
using engine::test::SaveGraph;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

std::optional<std::filesystem::path> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const auto end = rest.find(':');
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, end)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return std::nullopt;
}

// Runs a program without a shell; its output goes to the log file.
int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class NrbfInterop : public ::testing::Test {
protected:
    void SetUp() override {
        const auto mcs = FindProgram("mcs");
        mono_ = FindProgram("mono");
        if (!mcs || !mono_) {
            GTEST_SKIP() << "mono (mcs and mono) is not installed: the BinaryFormatter interop checks are skipped; "
                            "scripts/setup installs mono-mcs and mono-runtime";
        }
        // The assembly name is the library name the game's types are written under.
        program_ = dir_ / "Assembly-CSharp.exe";
        const auto source = SaveGraph::InteropSource();
        ASSERT_EQ(RunProgram({mcs->string(), "-nowarn:414", "-out:" + program_.string(), source.string()}, dir_ / "mcs.log"), 0)
            << ReadFile(dir_ / "mcs.log");
    }

    void Mono(const std::string& command) {
        ASSERT_EQ(RunProgram({mono_->string(), program_.string(), command, dir_.path().string()}, dir_ / "mono.log"), 0)
            << ReadFile(dir_ / "mono.log");
    }

    std::string OurBytes(const std::string& name) {
        auto written = NrbfWriter::Write(SaveGraph::Build(name));
        EXPECT_TRUE(written.ok()) << written.error;
        return written.bytes;
    }

    TempDir dir_;
    std::optional<std::filesystem::path> mono_;
    std::filesystem::path program_;
};

TEST_F(NrbfInterop, OurWriterGivesBinaryFormattersBytes) {
    Mono("write");
    for (const auto& name : SaveGraph::Cases()) {
        EXPECT_EQ(OurBytes(name), ReadFile(dir_ / (name + ".mono.bin"))) << name;
    }
}

TEST_F(NrbfInterop, OurReaderReadsWhatBinaryFormatterWrote) {
    Mono("write");
    for (const auto& name : SaveGraph::Cases()) {
        const auto bytes = ReadFile(dir_ / (name + ".mono.bin"));
        const auto read = NrbfReader::Read(bytes);
        ASSERT_TRUE(read.ok()) << name << ": " << read.error;
        EXPECT_EQ(read.length, bytes.size()) << name;
        EXPECT_EQ(SaveGraph::Dump(read.root), ReadFile(dir_ / (name + ".mono.txt"))) << name;
    }
    // As after saving a short progress over a longer file: the old tail stays behind the end.
    const auto shorter = ReadFile(dir_ / "fresh.mono.bin");
    const auto longer = ReadFile(dir_ / "long.mono.bin");
    const auto read = NrbfReader::Read(shorter + longer.substr(shorter.size()));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.length, shorter.size());
    EXPECT_EQ(SaveGraph::Dump(read.root), ReadFile(dir_ / "fresh.mono.txt"));
}

TEST_F(NrbfInterop, BinaryFormatterReadsWhatOurWriterWrote) {
    for (const auto& name : SaveGraph::Cases()) {
        WriteFile(dir_ / (name + ".ours.bin"), OurBytes(name));
    }
    const auto shorter = OurBytes("fresh");
    const auto longer = OurBytes("long");
    WriteFile(dir_ / "tail.ours.bin", shorter + longer.substr(shorter.size()));
    Mono("read");
    for (const auto& name : SaveGraph::Cases()) {
        EXPECT_EQ(ReadFile(dir_ / (name + ".ours.txt")), SaveGraph::Dump(SaveGraph::Build(name))) << name;
    }
    EXPECT_EQ(ReadFile(dir_ / "tail.ours.txt"), SaveGraph::Dump(SaveGraph::Build("fresh")));
}

}  // namespace
