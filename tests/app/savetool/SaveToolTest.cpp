// The savetool binary on save and JSON fixtures: dump, build and check as support uses them.
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::ProgramRun;
using testing_support::ReadFile;
using testing_support::SourceDir;
using testing_support::TempDir;
using testing_support::WriteFile;

// Runs the binary that lies beside this test's own executable, found through /proc/self/exe, so
// the working directory does not matter but Linux is needed. The arguments are taken by value
// because the program's path is put in front of them.
ProgramRun SaveTool(std::vector<std::string> args) {
    args.insert(args.begin(), (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "savetool").string());
    return testing_support::RunProgram(args);
}

// A save BinaryFormatter wrote: lists of 1, 4 and 5 entries and a filled-in player record.
std::string MonoSave() { return (SourceDir() / "tests/fixtures/nrbf/lists.bin").string(); }

std::string Fixture(const std::string& name) { return (SourceDir() / "tests/fixtures/savefile" / name).string(); }

TEST(SaveTool, DumpPrintsOneObjectWithEveryFieldOfTheSave) {
    const ProgramRun run = SaveTool({"dump", MonoSave()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Both sides are parsed first, so spacing and the order of keys make no difference, while a
    // missing or extra field does.
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(ReadFile(Fixture("lists.json"))));
}

TEST(SaveTool, BuildWritesWhatDumpAndCheckRead) {
    TempDir dir;
    // Dumped and built again, a BinaryFormatter save comes back byte for byte.
    WriteFile(dir / "lists.json", SaveTool({"dump", MonoSave()}).out);
    // Goes from the save to JSON and back through two separate runs, with only the JSON file
    // between them. Anything dump left out or build wrote differently would show in the byte
    // comparison.
    const ProgramRun rebuilt = SaveTool({"build", (dir / "lists.json").string(), (dir / "lists.gd").string()});
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(ReadFile(dir / "lists.gd"), ReadFile(MonoSave()));

    // A hand-written object: what it lacks is a fresh save's.
    const auto out = (dir / "GameData.gd").string();
    const ProgramRun built = SaveTool({"build", Fixture("support-edit.json"), out});
    ASSERT_EQ(built.status, 0) << built.err;
    const ProgramRun check = SaveTool({"check", out});
    EXPECT_EQ(check.status, 0) << check.err;
    // Only part of the line is looked for, so check may print more around it.
    EXPECT_NE(check.out.find("readable save; player record present, characters 0 + 0, songs 2"), std::string::npos)
        << check.out;
    const ProgramRun dump = SaveTool({"dump", out});
    ASSERT_EQ(dump.status, 0) << dump.err;
    const auto json = nlohmann::json::parse(dump.out);
    EXPECT_EQ(json["user"]["coin"], 5000);
    EXPECT_EQ(json["user"]["abTesting"], "B");
    EXPECT_EQ(json["user"]["isNew"], true);
    EXPECT_EQ(json["user"]["lastTimeUpdate"], "1/1/1999 12:00:00 AM");
    EXPECT_EQ(json["scenes"][1]["id"], "song_7");
    EXPECT_EQ(json["scenes"][1]["bestRatings"], nlohmann::json::parse("[3, 2, 0]"));
    EXPECT_EQ(json["scenes"][1]["unlockPrice"], 1);
    EXPECT_EQ(json["scenes"][0]["bestRatings"], nlohmann::json::parse("[0, 0, 0]"));
}

TEST(SaveTool, CheckTellsOfTheOlderSavesTailItIgnores) {
    TempDir dir;
    const std::string save = ReadFile(MonoSave());
    // The save itself is whole and the extra bytes follow its end. Check therefore still succeeds
    // with the same counts, and reports the 100 bytes.
    WriteFile(dir / "tail.gd", save + std::string(100, '\x0b'));
    const ProgramRun run = SaveTool({"check", (dir / "tail.gd").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("characters 1 + 4, songs 5; 100 bytes after the end"), std::string::npos) << run.out;
}

TEST(SaveTool, UnreadableInputExitsWithOneAndTheReason) {
    TempDir dir;
    const std::string save = ReadFile(MonoSave());
    WriteFile(dir / "truncated.gd", save.substr(0, save.size() / 2));
    // The field is called coin, as the build test reads it. A misspelt name must be refused, not
    // passed over.
    WriteFile(dir / "misspelt.json", R"({"user": {"coins": 100}})");
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Besides damaged and missing files, the two formats are swapped: dump is given JSON and build
    // is given a binary save. Each reason is a fragment of the expected error text.
    const Case cases[] = {
        {{"check", (dir / "truncated.gd").string()}, "truncated"},
        {{"dump", (dir / "truncated.gd").string()}, "truncated"},
        {{"check", (dir / "missing.gd").string()}, "No such file"},
        {{"check", dir.path().string()}, "not a regular file"},
        {{"dump", Fixture("support-edit.json")}, "not an MS-NRBF stream"},
        {{"build", (dir / "misspelt.json").string(), (dir / "out.gd").string()}, "user: unknown field \"coins\""},
        {{"build", MonoSave(), (dir / "out.gd").string()}, "parse error"},
        {{"build", (dir / "missing.json").string(), (dir / "out.gd").string()}, "No such file"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = SaveTool(c.args);
        EXPECT_EQ(run.status, 1) << c.args[0] << " " << c.args[1];
        // A failed run prints nothing on standard output, so a caller that redirects it gets no
        // partial result.
        EXPECT_EQ(run.out, "") << c.args[1];
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.args[1] << ": " << run.err;
    }
    // The three failing builds share this target, so one check after the loop covers them all:
    // none may leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.gd"));
}

TEST(SaveTool, WrongUsageExitsWithTwo) {
    // No command, a missing operand, one too many and an unknown command. The files named do not
    // matter, as status 2 shows that usage is judged first; an unreadable file gives 1.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"dump"}, {"check", "a", "b"}, {"load", "a"}}) {
        const ProgramRun run = SaveTool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: savetool"), std::string::npos);
    }
    // Asking for help is no mistake, so it exits with 0.
    EXPECT_EQ(SaveTool({"--help"}).status, 0);
}

}  // namespace
