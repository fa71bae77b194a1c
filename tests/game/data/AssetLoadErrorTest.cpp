// Malformed authored data files are refused with a message naming the file and the field.
#include "engine/platform/AppPaths.h"
#include "game/data/AssetLoadError.h"
#include "game/data/BundlesDataConfigsLoader.h"
#include "game/data/CharactersAssetLoader.h"
#include "game/data/ConfigAssetLoader.h"
#include "game/data/ScenesAssetLoader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace game;
using nlohmann::json;

namespace {

// Feeds broken JSON to the song, character, configuration and bundle loaders and compares the
// whole error text, so a change of wording in a loader fails here. Songs builds a small valid
// document from Song, and Base picks that or one of the data files of the source tree. The table
// tests take such a document, let a Case change it, dump it to text and load it again. ErrorOf
// turns the outcome into a string, where an empty one means that the load succeeded.
json Song(const std::string& id) {
    return {{"id", id},
            {"name", id},
            {"index", 1},
            {"unlockType", "Cash"},
            {"unlockPrice", 500},
            {"isUnlocked", false},
            {"loadSceneName", "3_Battle"},
            {"characterTemplate", "characters/x"},
            {"songName", id},
            {"bundleName", "B"},
            {"playerName", "bf"},
            {"enemyName", "x"},
            {"songFolderDir", "songs/" + id}};
}

// Holds two songs because the cases address both songs[0] and songs[1], and the duplicate id case
// needs a second entry to clash with the first.
json Songs() {
    return {{"defaulScene", "3_Battle"},
            {"bundleNames", {"B"}},
            {"defaultMain", "characters/bf"},
            {"defaultMainIcon", "icons/bf"},
            {"songs", {Song("a"), Song("b")}}};
}

// Reads the real data file, so the cases rely on its contents: boyfriend.characters[2] and
// BundleMetaData[0].songMetas[1], for example, have to exist there.
json Shipped(const char* name) {
    return json::parse(testing_support::ReadFile(testing_support::SourceDir() / "assets" / "data" / name));
}

using Loader = std::function<void(const AssetDocument&)>;

// These adapters drop the loaded asset, so loaders with different results fit one signature and
// only the raised error is left to compare.
const Loader LoadSongs = [](const AssetDocument& d) { ScenesAssetLoader::Load(d); };
const Loader LoadBoy = [](const AssetDocument& d) { CharactersAssetLoader::Load(d, eCharacterType::boyfriend); };
const Loader LoadGirl = [](const AssetDocument& d) { CharactersAssetLoader::Load(d, eCharacterType::girlfriend); };
const Loader LoadConfig = [](const AssetDocument& d) { ConfigAssetLoader::Load(d); };
const Loader LoadBundles = [](const AssetDocument& d) { BundlesDataConfigsLoader::Load(d); };

// The message the load raised, or "" when it loaded.
std::string ErrorOf(const Loader& load, const AssetDocument& document) {
    // Only AssetLoadError is turned into text. Another exception type, such as one of the JSON
    // library's own, leaves this function and fails the test.
    try {
        load(document);
    } catch (const AssetLoadError& error) {
        return error.what();
    }
    return "";
}

std::string ErrorOf(const Loader& load, const std::string& text, const std::string& label) {
    // Parsing happens in FromText, before the loader is called, so a syntax error is raised
    // outside the inner ErrorOf and needs this second catch.
    try {
        return ErrorOf(load, AssetDocument::FromText(text, label));
    } catch (const AssetLoadError& error) {
        return error.what();
    }
}

// One row of a table test: a valid document, one change to it and the message that must result.
struct Case {
    std::string what;
    Loader load;
    // Used twice: Base picks the document by it, and the loader's message starts with it.
    std::string label;
    // Edits the document in place, so it has to be given a fresh copy for each case.
    std::function<void(json&)> change;
    // The complete text, compared for equality and not as a fragment.
    std::string message;
};

// A label that matches none of the three names gets bundles.json, so cases for a further data file
// need a branch of their own here.
json Base(const std::string& label) {
    if (label == "songs.json") return Songs();
    if (label == "characters.json") return Shipped("characters.json");
    if (label == "config.json") return Shipped("config.json");
    return Shipped("bundles.json");
}

}  // namespace

TEST(AssetLoadError, SyntaxErrorsSayWhere) {
    EXPECT_EQ(ErrorOf(LoadSongs, "{\n  \"songs\": [,]\n}", "songs.json"),
              "songs.json: parse error at line 2, column 13: syntax error while parsing value - unexpected ','; "
              "expected '[', '{', or a literal");
    // An empty text is a syntax error at the very start, not an empty document.
    EXPECT_EQ(ErrorOf(LoadSongs, "", "songs.json"),
              "songs.json: parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
              "input; expected '[', '{', or a literal");
    // This is valid JSON with the wrong root, so the message has a file name but no field path.
    EXPECT_EQ(ErrorOf(LoadSongs, "[]", "songs.json"), "songs.json: expected an object");
}

// The library refuses some texts that are valid JSON syntax; that must still be this
// loader's error, naming the field, or it escapes past the scene's fallback.
TEST(AssetLoadError, NumbersTheLibraryRefusesAreNamedByTheirField) {
    // Each change puts the string "@" where the number belongs, because 1e999 is too large for a
    // double and could not be stored in the json value itself. The real number text is put in
    // after the dump.
    const std::vector<Case> cases{
        {"price beyond a double", LoadSongs, "songs.json",
         [](json& j) { j["songs"][1]["unlockPrice"] = "@"; }, "songs.json: songs[1].unlockPrice: number overflow "
                                                              "parsing '1e999'"},
        {"negative offset beyond a double", LoadSongs, "songs.json",
         [](json& j) { j["songs"][0]["backgroundOffset"] = {1, "@"}; },
         "songs.json: songs[0].backgroundOffset[1]: number overflow parsing '-1e999'"},
        {"configuration value beyond a double", LoadConfig, "config.json",
         [](json& j) { j["gameConfig"]["buffSpeedExtra"] = "@"; },
         "config.json: gameConfig.buffSpeedExtra: number overflow parsing '1e999'"},
        {"top-level number beyond a double", LoadBundles, "bundles.json", [](json& j) { j = "@"; },
         "bundles.json: number overflow parsing '1e999'"},
    };
    for (const Case& c : cases) {
        json document = Base(c.label);
        c.change(document);
        // The marker stands for the number text, which no JSON writer would produce.
        std::string text = document.dump();
        // The expected message decides the sign: only the backgroundOffset case quotes '-1e999',
        // so that document gets the negative number and the others get 1e999.
        const std::string number = c.message.find("'-1e999'") != std::string::npos ? "-1e999" : "1e999";
        // The dump writes the marker as three characters, quotes included. Replacing all three
        // leaves a bare number, as in "unlockPrice":1e999, and in the top-level case the whole
        // text becomes 1e999. A change that plants no marker would make replace throw
        // std::out_of_range, since find returns npos.
        text.replace(text.find("\"@\""), 3, number);
        EXPECT_EQ(ErrorOf(c.load, text, c.label), c.message) << c.what;
    }
}

TEST(AssetLoadError, FilesThatCannotBeReadAreNamed) {
    testing_support::TempDir folder;
    // Open itself raises the error, before a loader is involved, so the opened document is dropped
    // and an empty result means that the file could be read.
    const auto openError = [](const std::filesystem::path& file, const std::string& label) -> std::string {
        try {
            AssetDocument::Open(file, label);
        } catch (const AssetLoadError& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(openError(folder / "missing.json", "missing.json"), "missing.json: cannot be read");
    // A folder exists but cannot be read as a file, and it gives the same message as a missing
    // file. The message shows the label, not the path on disk.
    EXPECT_EQ(openError(folder.path(), "data"), "data: cannot be read");

    // Points the packaged assets at the temporary folder, which is still empty, so LoadPackaged
    // cannot find its file.
    engine::AppPaths::SetAssetsFolder(folder.path());
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW checks only the type of the exception. The inner catch compares the
                // text and throws the same exception on, because the macro would otherwise see no
                // throw and fail.
                ScenesAssetLoader::LoadPackaged();
            } catch (const AssetLoadError& error) {
                EXPECT_STREQ(error.what(), "assets/data/songs.json: cannot be read");
                throw;
            }
        },
        AssetLoadError);
    // The assets folder is set through a static call and outlives this test, so it must not keep
    // pointing at the temporary folder. The checks above are EXPECTs, which let a failed test
    // still get here.
    engine::AppPaths::SetAssetsFolder({});

    // The counterpart to the failures above: a valid file in the same folder opens and loads
    // without an error.
    testing_support::WriteFile(folder / "songs.json", Songs().dump());
    EXPECT_EQ(ErrorOf(LoadSongs, AssetDocument::Open(folder / "songs.json", "songs.json")), "");
}

TEST(AssetLoadError, MalformedFieldsAreNamedByTheirPath) {
    // The order of checks shows in the messages: kind first, then length, then the single element
    // or value. The integer cases use 3000000000 and its negative because 32 bits end at
    // 2147483647 and -2147483648. The value 1e300 fits a double and so parses, but it is beyond a
    // float, whose largest value is about 3.4e38, and is refused by the loader with a message of
    // its own.
    const std::vector<Case> cases{
        {"missing list", LoadSongs, "songs.json", [](json& j) { j.erase("songs"); }, "songs.json: songs: missing"},
        {"list of the wrong kind", LoadSongs, "songs.json", [](json& j) { j["songs"] = json::object(); },
         "songs.json: songs: expected an array of objects"},
        {"entry of the wrong kind", LoadSongs, "songs.json", [](json& j) { j["songs"][1] = 7; },
         "songs.json: songs[1]: expected an object"},
        {"text for a number", LoadSongs, "songs.json", [](json& j) { j["songs"][1]["unlockPrice"] = "500"; },
         "songs.json: songs[1].unlockPrice: expected an integer"},
        {"fraction for an integer", LoadSongs, "songs.json", [](json& j) { j["songs"][0]["index"] = 1.5; },
         "songs.json: songs[0].index: expected an integer"},
        {"integer beyond 32 bits", LoadSongs, "songs.json",
         [](json& j) { j["songs"][0]["unlockPrice"] = 3000000000LL; },
         "songs.json: songs[0].unlockPrice: integer out of range"},
        {"negative integer beyond 32 bits", LoadSongs, "songs.json",
         [](json& j) { j["songs"][0]["unlockPrice"] = -3000000000LL; },
         "songs.json: songs[0].unlockPrice: integer out of range"},
        {"unknown member", LoadSongs, "songs.json", [](json& j) { j["songs"][0]["unlockType"] = "Coins"; },
         "songs.json: songs[0].unlockType: expected one of \"None\", \"Cash\", \"Gem\", \"Ads\", \"Star\", \"Level\", "
         "\"All\""},
        {"member as a number", LoadSongs, "songs.json", [](json& j) { j["songs"][0]["songTag"] = 1; },
         "songs.json: songs[0].songTag: expected one of \"None\", \"Hot\", \"New\", \"Dark\""},
        {"empty id", LoadSongs, "songs.json", [](json& j) { j["songs"][1]["id"] = ""; },
         "songs.json: songs[1].id: must not be empty"},
        {"missing name", LoadSongs, "songs.json", [](json& j) { j["songs"][1].erase("name"); },
         "songs.json: songs[1].name: missing"},
        {"repeated id", LoadSongs, "songs.json", [](json& j) { j["songs"][1]["id"] = "a"; },
         "songs.json: songs[1].id: duplicate id \"a\""},
        {"text for a flag", LoadSongs, "songs.json", [](json& j) { j["songs"][0]["isUnlocked"] = "yes"; },
         "songs.json: songs[0].isUnlocked: expected true or false"},
        {"short offset", LoadSongs, "songs.json", [](json& j) { j["songs"][0]["backgroundOffset"] = {1}; },
         "songs.json: songs[0].backgroundOffset: expected [x, y]"},
        {"offset with text", LoadSongs, "songs.json",
         [](json& j) {
             // The length is right here, so the message names the element at index 1. The
             // one-element offset in the case before is reported for the array as a whole.
             j["songs"][0]["mainPositionOffset"] = {1, "2"};
         },
         "songs.json: songs[0].mainPositionOffset[1]: expected a number"},
        {"number beyond float", LoadSongs, "songs.json", [](json& j) { j["songs"][0]["iconOffsetX"] = 1e300; },
         "songs.json: songs[0].iconOffsetX: number out of range"},
        {"name list with a number", LoadSongs, "songs.json",
         [](json& j) {
             // The first name is valid, so the index in the message shows that the loader checks
             // every name and not just the first.
             j["bundleNames"] = {"B", 2};
         },
         "songs.json: bundleNames[1]: expected a string"},
        {"nullable text of the wrong kind", LoadSongs, "songs.json", [](json& j) { j["songs"][0]["description"] = 5; },
         "songs.json: songs[0].description: expected a string or null"},
        {"null where text is required", LoadSongs, "songs.json", [](json& j) { j["songs"][0]["songURL"] = nullptr; },
         "songs.json: songs[0].songURL: expected a string"},
        {"missing character side", LoadGirl, "characters.json", [](json& j) { j.erase("girlfriend"); },
         "characters.json: girlfriend: missing"},
        {"character field", LoadBoy, "characters.json",
         [](json& j) { j["boyfriend"]["characters"][2]["unlockPrice"] = true; },
         "characters.json: boyfriend.characters[2].unlockPrice: expected an integer"},
        {"character avatars", LoadGirl, "characters.json", [](json& j) { j["girlfriend"]["playerAvatars"] = "x"; },
         "characters.json: girlfriend.playerAvatars: expected an array of strings"},
        {"configuration field left out", LoadConfig, "config.json",
         [](json& j) { j["gameConfig"].erase("_cashByAds"); }, "config.json: gameConfig._cashByAds: missing"},
        {"short difficulty array", LoadConfig, "config.json",
         [](json& j) {
             // Difficulty arrays need exactly one integer per difficulty, three in all. A shorter
             // one is refused, not filled up.
             j["gameConfig"]["coinGainPerHit"] = {1, 2};
         },
         "config.json: gameConfig.coinGainPerHit: expected 3 integers"},
        {"difficulty array element", LoadConfig, "config.json",
         [](json& j) {
             // Three elements pass the length check, then 2.5 at index 1 is refused instead of
             // being rounded or cut to 2.
             j["gameConfig"]["pointChangePerMiss"] = {1, 2.5, 3};
         },
         "config.json: gameConfig.pointChangePerMiss[1]: expected an integer"},
        {"state name", LoadConfig, "config.json", [](json& j) { j["gameConfig"]["_reviceType"] = "Paused"; },
         "config.json: gameConfig._reviceType: expected one of \"None\", \"LoadMain\", \"Idle\", \"LoadGame\", "
         "\"Init\", \"Ready\", \"Play\", \"Pause\", \"RebornContinue\", \"RebornCheckPoint\", \"WaitGameOver\", "
         "\"GameOver\", \"WaitComplete\", \"Complete\", \"Restart\", \"Next\", \"InShop\", \"UpgradeRoom\""},
        {"a miss that pays", LoadConfig, "config.json",
         [](json& j) {
             // All three are valid integers, so this is a rule about the value and not the kind.
             // Losses are written as positive amounts, and -7 at index 1 would turn a loss into a
             // gain.
             j["gameConfig"]["coinLosePerMiss"] = {3, -7, 12};
         },
         "config.json: gameConfig.coinLosePerMiss[1]: must not be negative, or a miss would add coins"},
        {"event token", LoadConfig, "config.json", [](json& j) { j["gameConfig"]["level_start"] = 123456; },
         "config.json: gameConfig.level_start: expected a string"},
        {"configuration not an object", LoadConfig, "config.json", [](json& j) { j["gameConfig"] = json::array(); },
         "config.json: gameConfig: expected an object"},
        {"opponent without a name", LoadBundles, "bundles.json",
         [](json& j) { j["characterSceneLoads"][0].erase("characterName"); },
         "bundles.json: characterSceneLoads[0].characterName: missing"},
        {"song metadata ratings", LoadBundles, "bundles.json",
         [](json& j) {
             // Both list indexes appear in the path, so a fault deep in nested lists can be found
             // in the file.
             j["BundleMetaData"][0]["songMetas"][1]["bestRatings"] = {0, 0};
         },
         "bundles.json: BundleMetaData[0].songMetas[1].bestRatings: expected 3 integers"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one change cannot leak into the next.
        json document = Base(c.label);
        // Without this check, a fault already in the base document could be mistaken for the
        // effect of the change. Being an ASSERT, it ends the whole test at the first base document
        // that does not load.
        ASSERT_EQ(ErrorOf(c.load, document.dump(), c.label), "") << c.what << ": the unchanged file must load";
        c.change(document);
        EXPECT_EQ(ErrorOf(c.load, document.dump(), c.label), c.message) << c.what;
    }
}

TEST(AssetLoadError, UnknownKeysAndLeftOutOptionalFieldsAreAccepted) {
    json document = Songs();
    // Unknown keys are added both at the top level and inside a song, the second with an object as
    // its value, and neither may stop the load.
    document["editorVersion"] = "2.1";
    document["songs"][0]["legacyField"] = {{"nested", true}};
    const ScenesAsset songs = ScenesAssetLoader::Load(AssetDocument::FromText(document.dump(), "songs.json"));
    ASSERT_EQ(songs.list.size(), 2u);
    // Refers to an entry held by the list, so songs has to stay alive while it is used.
    const SceneData& song = *songs.list[0];
    EXPECT_EQ(song.id, "a");
    EXPECT_EQ(song.unlockType, UnlockType::Cash);
    EXPECT_EQ(song.unlockPrice, 500);
    // Absent nullable texts stay nullopt and are not turned into empty strings.
    EXPECT_EQ(song.idThumb, std::nullopt);
    EXPECT_EQ(song.description, std::nullopt);
    // From here on the fields were left out of the document and take their defaults. That differs
    // from giving a wrong value: songURL may be absent, but the table above shows that null is
    // refused for it.
    EXPECT_EQ(song.songTag, eSongTag::None);
    EXPECT_TRUE(song.songURL.empty());
    EXPECT_FALSE(song.isPublished);
    EXPECT_EQ(songs.bundlesDataRef, "");
}
