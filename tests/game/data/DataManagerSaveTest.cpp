// Saving the progress: what the file holds, what survives a restart, and a save killed half-way.
#include "game/data/DataManager.h"

#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using engine::DateTime;
using engine::LogLevel;
using game::DataManager;
using game::GameData;
using testing_support::DataManagerTest;
using testing_support::ReadFile;
namespace fs = std::filesystem;

namespace {

// Progress is changed in memory through the fixture's catalogues and player, written with
// DataManager::Save, and then judged either from the file or after Restart and Load. Load has to
// come before Save, since an unloaded manager writes nothing. The file tests decode the save and
// compare the ids in it, while the restart tests look at the catalogues that Load filled in. Ids
// reduces a saved list to its ids in file order; an absent list gives an empty result and an entry
// without an id shows up as "null".
std::vector<std::string> Ids(const std::optional<std::vector<game::SaveData>>& list) {
    std::vector<std::string> ids;
    if (list)
        for (const auto& item : *list) ids.push_back(item.id.value_or("null"));
    return ids;
}

}  // namespace

TEST_F(DataManagerTest, SavingWritesThePlayerAndTheEntriesWorthKeeping) {
    CreateManager();
    DataManager::Load();
    User().set_totalCoin(321);
    // A part payment alone makes a locked song worth saving. song_b has neither payment nor plays
    // and is missing from the expected ids below.
    Songs().list[2]->unlockPay = 1;
    Boys().list[1]->isUnlocked = true;
    const DateTime before = DateTime::Now();

    DataManager::Save(false);

    const std::optional<GameData> saved = ReadSave();
    ASSERT_TRUE(saved && saved->user);
    EXPECT_EQ(saved->user->totalCoin(), 321);
    // The stamp has to come from this save; the second of slack tolerates a stored time slightly
    // earlier than the one taken above.
    EXPECT_GE(saved->user->LastTimeUpdate(), before - engine::TimeSpan::FromSeconds(1));
    EXPECT_EQ(Ids(saved->scenes), (std::vector<std::string>{"song_a", "song_c"}));
    EXPECT_EQ(Ids(saved->boy_characters), (std::vector<std::string>{"boy_a", "boy_b"}));
    EXPECT_EQ(Ids(saved->girl_characters), (std::vector<std::string>{"girl_a"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "ConvertData in 0ms"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[SaveData] Done: GameData"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "SaveData in 0ms"));
    // Checked before the cloud save below, because the log keeps what earlier calls wrote.
    EXPECT_FALSE(log_.Contains("Save cloud is not implement!"));

    DataManager::Save(true);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Save cloud is not implement!"));
}

TEST_F(DataManagerTest, NothingIsSavedBeforeTheProgressIsLoaded) {
    // The first call runs with no manager at all, the second with a manager whose progress was
    // never loaded. Both must return without a file or a log line, since writing here could
    // replace real progress with an empty one.
    DataManager::Save(true);
    CreateManager();
    DataManager::Save(true);
    EXPECT_FALSE(fs::exists(savePath()));
    EXPECT_TRUE(log_.entries().empty());
}

TEST_F(DataManagerTest, WhatARestartKeeps) {
    struct Case {
        const char* what;
        // Runs on loaded progress just before the save; check runs after the restart and sees only
        // what came back from the file.
        std::function<void()> play;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"a bought song with its plays and stars",
         [] {
             Songs().list[1]->isUnlocked = true;
             Songs().list[1]->count = 3;
             Songs().list[1]->complete = 2;
             Songs().SaveBestRatingStarNumber("hard", "song_b", 3);
         },
         [] {
             EXPECT_TRUE(Songs().list[1]->isUnlocked);
             EXPECT_EQ(Songs().list[1]->count, 3);
             EXPECT_EQ(Songs().list[1]->complete, 2);
             // Ratings have one slot per difficulty in the order easy, normal, hard, so three
             // stars on hard fill the last slot.
             EXPECT_EQ(Songs().list[1]->bestRatings, (std::vector<std::int32_t>{0, 0, 3}));
         }},
        {"a locked song played but never paid for keeps its plays and stars",
         [] {
             // Plays are enough to keep the entry; the song must come back still locked, as the
             // check below demands.
             Songs().list[1]->count = 4;
             Songs().SaveBestRatingStarNumber("normal", "song_b", 2);
         },
         [] {
             EXPECT_FALSE(Songs().list[1]->isUnlocked);
             EXPECT_EQ(Songs().list[1]->count, 4);
             EXPECT_EQ(Songs().list[1]->bestRatings, (std::vector<std::int32_t>{0, 2, 0}));
         }},
        {"two of three adverts watched for a skin",
         [] { Boys().list[2]->unlockPay = 2; },
         [] {
             EXPECT_EQ(Boys().list[2]->unlockPay, 2);
             EXPECT_FALSE(Boys().list[2]->isUnlocked);
         }},
        {"the chosen skin",
         [] { DataManager::set_CurrentCharacter(Boys().list[1]); },
         [] {
             // Owned skins only are saved, so an unowned choice is not kept.
             EXPECT_EQ(DataManager::CurrentCharacter()->id, "boy_a");
         }},
        {"an owned chosen skin",
         [] {
             Boys().list[1]->isUnlocked = true;
             DataManager::set_CurrentCharacter(Boys().list[1]);
         },
         [] { EXPECT_EQ(DataManager::CurrentCharacter()->id, "boy_b"); }},
        {"the player record",
         [] {
             User().set_totalCoin(77);
             User().level = 5;
         },
         [] {
             EXPECT_EQ(User().totalCoin(), 77);
             EXPECT_EQ(User().level, 5);
             // Finding a save on Load means this is no longer the first run.
             EXPECT_FALSE(DataManager::IsFirstTime);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a save. Otherwise song_b, bought in the first case, would come
        // back unlocked in the second, which expects it locked.
        fs::remove(savePath());
        Restart();
        DataManager::Load();
        c.play();
        DataManager::Save(false);
        // Replaces the manager, so that check cannot pass on values merely left in memory.
        Restart();
        DataManager::Load();
        c.check();
    }
}

// A build that leaves a song out must not cost its progress in the builds after it.
TEST_F(DataManagerTest, ASongLeftOutOfOneBuildFindsItsProgressWhenItComesBack) {
    CreateManager();
    DataManager::Load();
    Songs().list[1]->isUnlocked = true;
    Songs().list[1]->count = 6;
    Songs().SaveBestRatingStarNumber("hard", "song_b", 3);
    DataManager::Save(false);

    game::DataManager& without = Restart();
    // The song has to leave the catalogue before Load, so that its saved entry meets no matching
    // song.
    without.scenesAsset->list.erase(without.scenesAsset->list.begin() + 1);
    DataManager::Load();
    DataManager::Save(false);
    // The entry without a song is carried through Load and Save, and is written after those from
    // the catalogue.
    EXPECT_EQ(Ids(ReadSave()->scenes), (std::vector<std::string>{"song_a", "song_b"}));

    Restart();
    DataManager::Load();
    EXPECT_TRUE(Songs().list[1]->isUnlocked);
    EXPECT_EQ(Songs().list[1]->count, 6);
    EXPECT_EQ(Songs().list[1]->bestRatings, (std::vector<std::int32_t>{0, 0, 3}));
}

// The file is replaced whole, so a shorter save leaves nothing of the longer one behind.
TEST_F(DataManagerTest, AShorterSaveOverALongerOneReadsBack) {
    game::DataManager& manager = CreateManager();
    for (int i = 0; i < 40; ++i) {
        auto song = std::make_shared<game::SceneData>();
        song->id = "extra_" + std::to_string(i);
        song->name = "Extra";
        // Owned songs are saved, so all forty extras enlarge the first file.
        song->isUnlocked = true;
        manager.scenesAsset->list.push_back(song);
    }
    DataManager::Load();
    DataManager::Save(false);
    const auto longer = fs::file_size(savePath());
    // Locking the extras again drops them from the next save. The first three songs are the
    // fixture's own and keep their state.
    for (std::size_t i = 3; i < Songs().list.size(); ++i) Songs().list[i]->isUnlocked = false;

    DataManager::Save(false);

    const std::string bytes = ReadFile(savePath());
    EXPECT_LT(bytes.size(), longer);
    const game::GameDataReadResult read = game::GameDataCodec::Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    // The reader must consume exactly the whole file; leftover bytes of the longer save would make
    // the file longer than the length read.
    EXPECT_EQ(read.length, bytes.size());
    EXPECT_EQ(Ids(read.data->scenes), (std::vector<std::string>{"song_a"}));
}

// The child saves a much larger progress over an existing save and dies half-way through
// the write: the file size limit stops it at the first write past 16 KiB, and the signal
// that brings is turned into SIGKILL. The old progress must still load.
TEST_F(DataManagerTest, ASaveKilledMidWriteLeavesTheOldProgress) {
    constexpr rlim_t kWriteLimit = 16 * 1024;
    CreateManager();
    DataManager::Load();
    User().set_totalCoin(123);
    Songs().list[1]->isUnlocked = true;
    DataManager::Save(false);
    const std::string oldSave = ReadFile(savePath());
    // The old save must be smaller than the limit, so that a file of exactly 16 KiB found later
    // can only be the interrupted one.
    ASSERT_LT(oldSave.size(), kWriteLimit);

    // The child gets a copy of the loaded progress and shares the save directory. Its changes in
    // memory never reach the parent, but its file operations do.
    const pid_t child = ::fork();
    if (child == 0) {
        engine::LogCapture quiet;
        User().set_totalCoin(999'999);
        for (int i = 0; i < 2000; ++i) {
            auto song = std::make_shared<game::SceneData>();
            // The 2000 ids alone come to 38,890 characters, more than twice the 16,384 byte limit.
            song->id = "downloaded_song_" + std::to_string(i);
            song->isUnlocked = true;
            Songs().list.push_back(song);
        }
        // Without this handler the default action would end the child with SIGXFSZ, and the check
        // for SIGKILL below would fail. SIGKILL cannot be caught, so no cleanup code runs in the
        // child.
        std::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
        const rlimit limit{kWriteLimit, kWriteLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Should this return, _exit ends the child normally, without running the parent's exit
        // handlers or the rest of the test, and the WIFSIGNALED check reports it.
        DataManager::Save(false);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child's save was not stopped";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(ReadFile(savePath()), oldSave);
    // The half-written new save is a separate file beside it.
    std::vector<fs::path> others;
    // Whatever is in the directory besides the save was left by the child.
    for (const auto& entry : fs::directory_iterator(data_.path()))
        if (entry.path() != savePath()) others.push_back(entry.path());
    ASSERT_EQ(others.size(), 1u);
    // The unfinished file was filled right up to the limit, so the kill came during writing and
    // not before it.
    EXPECT_EQ(fs::file_size(others[0]), kWriteLimit);

    // Loading has to work with the unfinished file still lying beside the save.
    Restart();
    DataManager::Load();
    EXPECT_EQ(User().totalCoin(), 123);
    EXPECT_TRUE(Songs().list[1]->isUnlocked);
    EXPECT_EQ(Songs().list.size(), 3u);
}

TEST_F(DataManagerTest, ResetDeletesTheSaveAndEveryPreference) {
    CreateManager();
    DataManager::Load();
    DataManager::Save(false);
    // Gives Reset a stored preference to remove; without it the checks for a missing key would
    // pass on their own.
    engine::Preferences::SetInt("winToShow", 3);
    engine::Preferences::Save();

    DataManager::Reset();

    EXPECT_FALSE(fs::exists(savePath()));
    EXPECT_FALSE(engine::Preferences::HasKey("winToShow"));
    engine::Preferences::Reset();
    EXPECT_FALSE(engine::Preferences::HasKey("winToShow"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Reset game data"));
}
