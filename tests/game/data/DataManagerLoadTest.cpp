// Loading the progress: catalogues built from the authored ones, the save merged in, sessions, first start, DoLoad.
#include "game/data/DataManager.h"

#include "engine/core/Wait.h"
#include "engine/platform/UnreadableFile.h"
#include "game/data/StartupNotices.h"
#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using engine::DateTime;
using engine::LogLevel;
using engine::TimeSpan;
using game::DataManager;
using game::GameData;
using game::SaveData;
using testing_support::DataManagerTest;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// Covers what a load makes of the save file, the authored catalogues and the player's record. Most
// tests create a manager that does not load by itself, write a save into the temporary folder,
// call Load and then inspect the shared data and the log. The save must therefore be in place, and
// any catalogue removed, before Load runs. The last tests run the coroutine DoLoad, which can wait
// for the player catalogue before loading.
SaveData Saved(const std::string& id, bool isUnlocked, std::int32_t count = 0) {
    SaveData item;
    item.id = id;
    item.isUnlocked = isUnlocked;
    item.count = count;
    return item;
}

// A returning player's record, last saved `sinceSave` ago.
game::UserData ReturningUser(TimeSpan sinceSave) {
    game::UserData user;
    user.set_Session(3);
    user.set_TotalTimePlay(600);
    // Deliberately different from the fixture's build 42, so a test can see that loading replaced
    // it.
    user.set_VersionCurrent(8);
    // Measured back from the current clock; this distance is what decides whether loading counts a
    // new session.
    user.set_LastTimeUpdate(DateTime::Now() - sinceSave);
    return user;
}

}  // namespace

TEST_F(DataManagerTest, LoadWithoutAManagerFailsWithItsMessage) {
    // Caught by hand because the exact message is checked as well as the exception type.
    try {
        DataManager::Load();
        FAIL() << "Load without a manager must fail";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Data Manager instance is NULL. Maybe it hasn't been created.");
    }
    EXPECT_FALSE(DataManager::gameData);
    // Unlike Load, the coroutine does not throw without a manager; it is over after its first
    // resume.
    engine::Routine load = DataManager::DoLoad();
    EXPECT_FALSE(load.Resume());
}

TEST_F(DataManagerTest, FirstStartGivesSessionOneAndOneSecondOfPlay) {
    CreateManager();
    std::vector<GameData*> told;
    // Storing the addresses proves two things at once: the listener was called exactly once, and
    // it was given the live record, not a copy.
    DataManager::OnLoaded.Add({this, [&told](GameData& data) { told.push_back(&data); }});

    DataManager::Load();

    ASSERT_TRUE(DataManager::gameData);
    EXPECT_EQ(User().Session(), 1);
    EXPECT_EQ(User().TotalTimePlay(), 1);
    EXPECT_TRUE(DataManager::IsFirstTime);
    // A fresh record is not stamped with the build: only a loaded one is.
    EXPECT_EQ(User().VersionInstall(), 0);
    EXPECT_EQ(told, std::vector<GameData*>{&*DataManager::gameData});
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[LoadData] Error GameData NOT found"));
    // The time is exactly zero because the manual clock does not move during the load.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "CreateData in 0ms"));
}

TEST_F(DataManagerTest, UnreadableOrForeignSavesStartFresh) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"not MS-NRBF", "this is not a save"},
        {"truncated", game::GameDataCodec::Encode(GameData()).substr(0, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Written after the restart and before Load; the restart itself reads nothing, so this is
        // the file the load finds.
        WriteFile(savePath(), c.bytes);
        log_.Clear();
        DataManager::Load();
        EXPECT_EQ(User().Session(), 1);
        EXPECT_TRUE(DataManager::IsFirstTime);
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "[LoadData]: Exception: GameData "));
        EXPECT_TRUE(log_.Contains(LogLevel::Info, "CreateData in "));
        // The broken file stays beside the new one, so the old progress can still be recovered.
        const std::vector<std::filesystem::path> kept = engine::UnreadableFile::TakeKept();
        // Exactly one file in each pass: the file kept by the first case must not be reported
        // again in the second.
        ASSERT_EQ(kept.size(), 1u);
        // rfind with position 0 tests for a prefix, so the varying end of the name does not
        // matter.
        EXPECT_EQ(kept[0].filename().string().rfind("GameData.gd.unreadable-", 0), 0u) << kept[0];
        EXPECT_EQ(ReadFile(kept[0]), c.bytes);
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[DataManager] Could not read GameData.gd, kept it as " +
                                                         kept[0].filename().string() + " and started fresh progress"));
        // Saving the fresh progress creates a readable file under the normal name and must not
        // touch the bytes of the kept one.
        DataManager::Save(false);
        ASSERT_TRUE(ReadSave());
        EXPECT_EQ(ReadFile(kept[0]), c.bytes);
    }
}

// The player hears of it when the first screen shows, once.
TEST_F(DataManagerTest, UnreadableFilesAreToldOnceWhenTheFirstScreenShows) {
    CreateManager();
    WriteFile(savePath(), "coin 4242, but not in a form anyone reads");
    WriteFile(data_ / "preferences.json", "{ best scores, cut short");
    DataManager::Load();
    // Loading only records the problem. A notice raised here would come before there is a screen
    // to show it on.
    EXPECT_FALSE(log_.Contains("[UIToast]"));
    EXPECT_EQ(log_.Count(LogLevel::Warning, "[PreferenceStore] Could not read "), 1)
        << "the preferences are read with the save, so both are told on the first screen";

    game::StartupNotices::ShowPending();
    // The second call must find nothing pending; if the first did not clear the list, the counts
    // below would double.
    game::StartupNotices::ShowPending();

    EXPECT_EQ(log_.Count(LogLevel::Warning,
                         "[UIToast] Could not read GameData.gd. It is kept as GameData.gd.unreadable-"),
              1);
    EXPECT_EQ(log_.Count(LogLevel::Warning,
                         "[UIToast] Could not read preferences.json. It is kept as preferences.json.unreadable-"),
              1);
    // One notice for each of the two files and no others.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "[UIToast]"), 2);
}

TEST_F(DataManagerTest, ANewSessionBeginsFifteenMinutesAfterTheLastSave) {
    struct Case {
        TimeSpan sinceSave;
        bool newSession;
    };
    const std::vector<Case> cases{
        {TimeSpan::FromSeconds(0), false},
        {TimeSpan::FromMinutes(14) + TimeSpan::FromSeconds(59), false},
        {TimeSpan::FromMilliseconds(899'999), false},
        {TimeSpan::FromMinutes(15), true},
        {TimeSpan::FromMinutes(15) + TimeSpan::FromSeconds(1), true},
        {TimeSpan::FromDays(400), true},
        // The device clock was turned back.
        {TimeSpan::FromHours(-2), false},
    };
    // A fixed moment makes the limits exact. Fifteen minutes are 900,000 ms, so 899,999 ms is
    // still the same session and 900,000 ms begins a new one. With the clock two hours back, the
    // last save lies at 14:00, after now, and counts as the same session.
    const DateTime now(2026, 3, 1, 12, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceSave.TotalSeconds());
        EXPECT_EQ(DataManager::IsNewSession(now - c.sinceSave, now), c.newSession);
    }
}

TEST_F(DataManagerTest, ALoadedPlayerCountsSessionsAndIsStampedWithTheBuild) {
    struct Case {
        const char* what;
        TimeSpan sinceSave;
        std::int32_t versionInstall;
        std::int32_t session;
        std::int32_t expectedInstall;
    };
    // The saved session is 3. One minute away leaves it at 3, an hour makes it 4. An install build
    // of 7 is kept, while 0 means none was recorded and is filled with 42.
    const std::vector<Case> cases{
        {"back after a minute", TimeSpan::FromMinutes(1), 7, 3, 7},
        {"back after an hour", TimeSpan::FromHours(1), 7, 4, 7},
        {"saved before builds were recorded", TimeSpan::FromHours(1), 0, 4, kBuild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        GameData saved;
        saved.user = ReturningUser(c.sinceSave);
        saved.user->set_VersionInstall(c.versionInstall);
        WriteSave(saved);
        log_.Clear();

        DataManager::Load();

        EXPECT_EQ(User().Session(), c.session);
        EXPECT_EQ(User().VersionInstall(), c.expectedInstall);
        EXPECT_EQ(User().VersionCurrent(), kBuild);
        // Loading adds nothing to the saved play time; only a fresh record starts with one second.
        EXPECT_EQ(User().TotalTimePlay(), 600);
        EXPECT_FALSE(DataManager::IsFirstTime);
        EXPECT_TRUE(log_.Contains(LogLevel::Info, "[LoadData] Done: GameData"));
        EXPECT_TRUE(log_.Contains(LogLevel::Info, "LoadData in 0ms"));
    }
}

TEST_F(DataManagerTest, ASessionCountAtTheTopOfItsRangeStaysThere) {
    CreateManager();
    GameData saved;
    saved.user = ReturningUser(TimeSpan::FromHours(1));
    // An hour away would raise the count, but one more than the largest 32-bit number overflows,
    // so the count has to stay where it is.
    saved.user->set_Session(std::numeric_limits<std::int32_t>::max());
    WriteSave(saved);

    DataManager::Load();

    EXPECT_EQ(User().Session(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(DataManagerTest, ASaveWithoutAPlayerMergesItsListsAndKeepsAFreshPlayer) {
    CreateManager();
    GameData saved;
    // Makes a save that is readable but has lists and no player record.
    saved.user.reset();
    saved.scenes = std::vector<SaveData>{Saved("song_b", true, 5)};
    saved.boy_characters = std::vector<SaveData>{Saved("boy_c", true)};
    WriteSave(saved);

    DataManager::Load();

    EXPECT_TRUE(Songs().list[1]->isUnlocked);
    EXPECT_EQ(Songs().list[1]->count, 5);
    EXPECT_TRUE(Boys().list[2]->isUnlocked);
    // The session stays 0 here, unlike the 1 of a first start with no save, although both count as
    // the first time.
    EXPECT_EQ(User().Session(), 0);
    EXPECT_EQ(User().TotalTimePlay(), 1);
    EXPECT_TRUE(DataManager::IsFirstTime);
    // The log speaks of loading, not creating, because the file itself was read successfully.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "LoadData in "));
}

TEST_F(DataManagerTest, TheSaveMergesIntoTheAuthoredEntriesThemselves) {
    game::DataManager& manager = CreateManager();
    GameData saved;
    // The first id matches no authored song. It must be skipped without adding an entry or
    // disturbing the one after it, so the list below still has three songs.
    saved.scenes = std::vector<SaveData>{Saved("no longer shipped", true, 9), Saved("song_b", true, 2)};
    saved.girl_characters = std::vector<SaveData>{Saved("girl_b", true)};
    WriteSave(saved);

    DataManager::Load();

    ASSERT_EQ(Songs().list.size(), 3u);
    // Compares pointers, not contents: the loaded catalogue holds the very entries of the authored
    // one, so merged progress is visible through both.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Songs().list[i], manager.scenesAsset->list[i]);
    // Only the object around the list is separate, so a change to the loaded list itself does not
    // alter the authored list.
    EXPECT_NE(DataManager::ScenesAsset, manager.scenesAsset);
    EXPECT_EQ(manager.scenesAsset->list[1]->count, 2);
    EXPECT_TRUE(manager.girl_charactersAsset->list[1]->isUnlocked);
    EXPECT_EQ(DataManager::ScenesAsset->defaultMain, "characters/boyfriend");
}

// A second load keeps the catalogues and merges into them again; the progress is new.
TEST_F(DataManagerTest, ALaterLoadKeepsTheCataloguesAndReplacesTheProgress) {
    CreateManager();
    DataManager::Load();
    const auto songs = DataManager::ScenesAsset;
    const auto boys = DataManager::CharactersAsset;
    const game::UserData* firstUser = DataManager::UserData();
    Songs().list[1]->isUnlocked = true;
    Songs().list[1]->count = 4;
    DataManager::Save(false);
    // Changed after saving, so the 4 expected below can only come from the file being merged
    // again.
    Songs().list[1]->count = 0;

    DataManager::Load();

    EXPECT_EQ(DataManager::ScenesAsset, songs);
    EXPECT_EQ(DataManager::CharactersAsset, boys);
    EXPECT_EQ(Songs().list[1]->count, 4);
    // The new progress takes the place of the old at the same address, so an equal pointer does
    // not mean the contents were kept.
    EXPECT_EQ(DataManager::UserData(), firstUser);
    // The save was made at the same clock time, so no second session is counted.
    EXPECT_EQ(User().Session(), 1);
}

// An authored file that failed to load must not cost the player that catalogue's progress.
TEST_F(DataManagerTest, WithoutAnAuthoredCatalogueItsSavedProgressIsKept) {
    CreateManager();
    GameData saved;
    saved.boy_characters = std::vector<SaveData>{Saved("boy_b", true, 3)};
    saved.scenes = std::vector<SaveData>{Saved("song_b", true)};
    WriteSave(saved);
    game::DataManager& manager = Restart();
    // Must be cleared before Load, which builds the player catalogue from this asset.
    manager.charactersAsset = nullptr;

    DataManager::Load();
    EXPECT_EQ(DataManager::CharactersAsset, nullptr);
    EXPECT_EQ(DataManager::CurrentCharacter(), nullptr);
    // With no catalogue to collect from, saving must write back the player skins that were read
    // from the file. Writing an empty list instead would lose boy_b and its count of 3.
    DataManager::Save(false);

    const std::optional<GameData> written = ReadSave();
    ASSERT_TRUE(written && written->boy_characters);
    // One entry and not three: the saved list passes through unchanged, without being filled up
    // from authored skins.
    ASSERT_EQ(written->boy_characters->size(), 1u);
    EXPECT_EQ((*written->boy_characters)[0].id, "boy_b");
    EXPECT_EQ((*written->boy_characters)[0].count, 3);

    // This restart has the authored player skins again, so the preserved entry can be merged as
    // usual.
    Restart();
    DataManager::Load();
    EXPECT_TRUE(Boys().list[1]->isUnlocked);
    EXPECT_EQ(Boys().list[1]->count, 3);
}

TEST_F(DataManagerTest, DoLoadLoadsOnceAndThenOnlyWarns) {
    CreateManager();
    engine::Routine first = DataManager::DoLoad();
    // With the player catalogue present there is nothing to wait for, and the load is complete
    // after a single resume.
    EXPECT_FALSE(first.Resume());
    ASSERT_TRUE(DataManager::gameData);
    EXPECT_FALSE(log_.Contains(LogLevel::Warning, "GameData not NULL"));

    engine::Routine second = DataManager::DoLoad();
    EXPECT_FALSE(second.Resume());
    EXPECT_EQ(log_.Count(LogLevel::Warning, "GameData not NULL"), 1);
    // Counted over both runs, so the second one did not create the data again.
    EXPECT_EQ(log_.Count(LogLevel::Info, "CreateData in "), 1);
}

TEST_F(DataManagerTest, DoLoadGivesUpAfterFiveSecondsWithoutPlayerCharacters) {
    CreateManager().charactersAsset = nullptr;
    bool finished = false;
    host().StartCoroutine(engine::Routine::FromCallable([&finished]() -> engine::Routine {
        co_await DataManager::DoLoad();
        finished = true;
    }));
    // Already logged before any step, so starting the coroutine runs it at once as far as its
    // first wait.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "GameData load 0.0"));

    // The figures fit sixty steps a second: 299 steps are about 4.98 s, just short of the limit,
    // and the two more below make 301, about 5.02 s.
    app().Step(299);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "GameData load 4.9"));
    app().Step(2);
    EXPECT_TRUE(finished);
    // Giving up ends only the waiting. The progress is still loaded, without player skins, so the
    // game can go on.
    EXPECT_TRUE(DataManager::gameData);
}
