// Save files against .NET's BinaryFormatter under mono, compared field for field as the save tool's JSON.
#include "game/data/GameDataCodec.h"
#include "game/data/GameDataJson.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::GameDataCodec;
using game::GameDataJson;
using testing_support::FindProgram;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::SourceDir;
using testing_support::TempDir;
using testing_support::WriteFile;

// Lists of 0 (fresh), 1, 4 and 5 (lists), 17 (long) entries; extreme integers and floats,
// null and missing ratings; NaN and -0; null, empty, shared and non-ASCII texts.
const std::vector<std::string> kCases = {"fresh", "lists", "long", "extremes", "floats", "strings"};

std::string Bits(std::uint64_t bits) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// The two sides print the same values in different digits (0.1 and 0.100000001 for one
// float), so the two real fields compare by their bits; everything else compares as is.
nlohmann::json Canonical(const nlohmann::json& json, const std::string& key = "") {
    if (json.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [name, value] : json.items()) out[name] = Canonical(value, name);
        return out;
    }
    if (json.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& value : json) out.push_back(Canonical(value, key));
        return out;
    }
    // Our records hold a save's null ratings as the three zeros the catalogues merge them as.
    if (key == "bestRatings" && json.is_null()) return nlohmann::json::parse("[0, 0, 0]");
    if (!json.is_number()) return json;
    const double value = json.get<double>();
    if (key == "_scaleCoin") {
        // The shortest text of the largest float reads as a double just above it.
        constexpr float kMax = std::numeric_limits<float>::max();
        const float single = std::fabs(value) <= kMax ? static_cast<float>(value) : value < 0 ? -kMax : kMax;
        return "float " + Bits(std::bit_cast<std::uint32_t>(single));
    }
    if (key == "limitedPassTimeCountDown") return "double " + Bits(std::bit_cast<std::uint64_t>(value));
    return json;
}

nlohmann::json CanonicalText(const std::string& text) { return Canonical(nlohmann::json::parse(text)); }

class GameDataInterop : public ::testing::Test {
protected:
    void SetUp() override {
        const auto mcs = FindProgram("mcs");
        mono_ = FindProgram("mono");
        if (!mcs || !mono_) {
            GTEST_SKIP() << "mono (mcs and mono) is not installed: the BinaryFormatter save checks are skipped; "
                            "scripts/setup installs mono-mcs and mono-runtime";
        }
        // The assembly's name is the library the save's classes are written under.
        program_ = dir_ / "Assembly-CSharp.exe";
        const auto compiled = RunProgram({mcs->string(), "-nowarn:414", "-main:SaveJson", "-out:" + program_.string(),
                                          (SourceDir() / "tests/engine/serial/interop/SaveGraph.cs").string(),
                                          (SourceDir() / "tests/game/data/interop/SaveJson.cs").string()});
        ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    }

    void Mono(const std::string& command) {
        const auto run = RunProgram({mono_->string(), program_.string(), command, dir_.path().string()});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
    }

    std::string MonoJson(const std::string& file) { return ReadFile(dir_ / file); }

    TempDir dir_;
    std::optional<std::filesystem::path> mono_;
    std::filesystem::path program_;
};

TEST_F(GameDataInterop, SavesBinaryFormatterWroteReadFieldForField) {
    Mono("write");
    for (const auto& name : kCases) {
        const auto bytes = ReadFile(dir_ / (name + ".mono.bin"));
        const auto read = GameDataCodec::Read(bytes);
        ASSERT_TRUE(read.ok()) << name << ": " << read.error;
        ASSERT_TRUE(read.data) << name;
        EXPECT_EQ(read.length, bytes.size()) << name;
        EXPECT_EQ(CanonicalText(GameDataJson::Dump(*read.data)), CanonicalText(MonoJson(name + ".mono.json"))) << name;
    }
    // A short progress saved over a longer one: the old tail stays behind the message end.
    const auto shorter = ReadFile(dir_ / "fresh.mono.bin");
    const auto longer = ReadFile(dir_ / "long.mono.bin");
    const auto read = GameDataCodec::Read(shorter + longer.substr(shorter.size()));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.length, shorter.size());
    EXPECT_EQ(CanonicalText(GameDataJson::Dump(*read.data)), CanonicalText(MonoJson("fresh.mono.json")));
}

TEST_F(GameDataInterop, BinaryFormatterReadsSavesBuiltFromTheDump) {
    Mono("write");
    for (const auto& name : kCases) {
        const auto built = GameDataJson::Parse(MonoJson(name + ".mono.json"));
        ASSERT_TRUE(built.ok()) << name << ": " << built.error;
        WriteFile(dir_ / (name + ".ours.bin"), GameDataCodec::Encode(*built.data));
    }
    const auto shorter = GameDataCodec::Encode(*GameDataJson::Parse(MonoJson("fresh.mono.json")).data);
    const auto longer = GameDataCodec::Encode(*GameDataJson::Parse(MonoJson("long.mono.json")).data);
    ASSERT_GT(longer.size(), shorter.size());
    WriteFile(dir_ / "tail.ours.bin", shorter + longer.substr(shorter.size()));
    Mono("read");
    for (const auto& name : kCases) {
        const auto read = MonoJson(name + ".ours.json");
        ASSERT_EQ(read.rfind("error", 0), std::string::npos) << name << ": " << read;
        EXPECT_EQ(CanonicalText(read), CanonicalText(MonoJson(name + ".mono.json"))) << name;
    }
    EXPECT_EQ(CanonicalText(MonoJson("tail.ours.json")), CanonicalText(MonoJson("fresh.mono.json")));
}

}  // namespace
