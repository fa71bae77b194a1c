// Our writer and reader against .NET's BinaryFormatter under mono, on the save-shaped graphs.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/SaveGraph.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using engine::NrbfReader;
using engine::NrbfWriter;
using engine::test::SaveGraph;
using testing_support::FindProgram;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFile;

// Test fixture that compiles the C# counterpart into a temporary folder and trades files with it
// there. C++ and C# agree on file names: a case name followed by .mono or .ours and then .bin for
// the stream or .txt for the dump.
class NrbfInterop : public ::testing::Test {
protected:
    void SetUp() override {
        const auto mcs = FindProgram("mcs");
        mono_ = FindProgram("mono");
        // Both the compiler and the runtime are needed; with either one absent the tests are
        // skipped, not failed.
        if (!mcs || !mono_) {
            GTEST_SKIP() << "mono (mcs and mono) is not installed: the BinaryFormatter interop checks are skipped; "
                            "scripts/setup installs mono-mcs and mono-runtime";
        }
        // The assembly name is the library name the game's types are written under.
        program_ = dir_ / "Assembly-CSharp.exe";
        const auto source = SaveGraph::InteropSource();
        // Option -nowarn:414 silences the C# warning about private fields that are assigned but
        // not read.
        const auto compiled = RunProgram({mcs->string(), "-nowarn:414", "-out:" + program_.string(), source.string()});
        ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    }

    // Runs the compiled program with a command and the exchange folder as its arguments. The call
    // waits for the exit status, so the files can be read straight afterwards.
    void Mono(const std::string& command) {
        const auto run = RunProgram({mono_->string(), program_.string(), command, dir_.path().string()});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
    }

    std::string OurBytes(const std::string& name) {
        auto written = NrbfWriter::Write(SaveGraph::Build(name));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed write is
        // reported here and the caller carries on.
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
        // The comparison is byte for byte, so object numbering and record choice have to match as
        // well, not just the values.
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
        // The dump made here from the parsed graph must equal the text the C# side wrote for its
        // own graph, down to which objects are shared.
        EXPECT_EQ(SaveGraph::Dump(read.root), ReadFile(dir_ / (name + ".mono.txt"))) << name;
    }
    // As after saving a short progress over a longer file: the old tail stays behind the end.
    const auto shorter = ReadFile(dir_ / "fresh.mono.bin");
    const auto longer = ReadFile(dir_ / "long.mono.bin");
    // Lays the end of the longer stream behind the shorter one. substr needs "long" to be at least
    // as large as "fresh", and read.length must stop where "fresh" ends.
    const auto read = NrbfReader::Read(shorter + longer.substr(shorter.size()));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.length, shorter.size());
    EXPECT_EQ(SaveGraph::Dump(read.root), ReadFile(dir_ / "fresh.mono.txt"));
}

TEST_F(NrbfInterop, BinaryFormatterReadsWhatOurWriterWrote) {
    for (const auto& name : SaveGraph::Cases()) {
        // All input files, including the one with a stale tail below, must exist before the single
        // "read" run that turns them into .ours.txt dumps.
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
