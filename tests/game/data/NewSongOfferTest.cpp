// Which song the new-song popup offers after a win, and that it is offered once per run.
#include "game/data/NewSongOffer.h"

#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::DataManager;
using game::eSongTag;
using game::NewSongOffer;
using testing_support::DataManagerTest;

namespace {

// Checks the choice of song (NewSongOffer::Find) apart from the moment of offering it
// (NewSongOffer::Take). The fixture loads the game data first, then each test swaps the catalogue
// for its own Song rows through Author. Take depends on the win count and on
// DataManager::isNewSongShowed, which it sets once it hands out a song.
struct Song {
    std::string id;
    std::int32_t index;
    eSongTag tag;
    bool isUnlocked;
};

class NewSongOfferTest : public DataManagerTest {
protected:
    NewSongOfferTest() {
        CreateManager();
        DataManager::Load();
    }

    // Clears the loaded list, so it has to run after Load, and can be called again for every case.
    static void Author(const std::vector<Song>& songs) {
        Songs().list.clear();
        for (const Song& song : songs) {
            auto entry = std::make_shared<game::SceneData>();
            entry->id = song.id;
            entry->name = song.id;
            entry->index = song.index;
            entry->songTag = song.tag;
            entry->isUnlocked = song.isUnlocked;
            Songs().list.push_back(entry);
        }
    }
};

}  // namespace

TEST_F(NewSongOfferTest, TheOfferedSong) {
    struct Case {
        const char* what;
        std::vector<Song> songs;
        std::string offered;
    };
    // In the first case "owned" is already unlocked, "untagged" has no tag and "early" has index
    // 101, below 200. Index 301 then beats 200 because it stands earlier in the list.
    const std::vector<Case> cases{
        {"the first tagged locked song from index 200, in catalogue order",
         {{"owned", 201, eSongTag::New, true},
          {"untagged", 202, eSongTag::None, false},
          {"early", 101, eSongTag::Hot, false},
          {"offered", 301, eSongTag::Dark, false},
          {"also from 200, but later in the list", 200, eSongTag::Hot, false}},
         "offered"},
        {"every such song owned", {{"a", 201, eSongTag::New, true}, {"b", 199, eSongTag::New, false}}, ""},
        {"no songs", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Author(c.songs);
        const DataManager::SceneEntry song = NewSongOffer::Find();
        // A null result is turned into an empty id, so an empty expectation means no offer.
        EXPECT_EQ(song ? song->id.value_or("") : "", c.offered);
    }
}

TEST_F(NewSongOfferTest, OfferedFromTheSecondWinOncePerRun) {
    Author({{"new", 201, eSongTag::New, false}});
    User().set_TotalWin(1);
    // One win is too few, and the refusal must leave the flag unset or the second win could offer
    // nothing.
    EXPECT_EQ(NewSongOffer::Take(), nullptr);
    EXPECT_FALSE(DataManager::isNewSongShowed);

    User().set_TotalWin(2);
    const DataManager::SceneEntry offered = NewSongOffer::Take();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->id, "new");
    EXPECT_TRUE(DataManager::isNewSongShowed);
    // The song is still locked here, so the flag alone stops a second offer.
    EXPECT_EQ(NewSongOffer::Take(), nullptr);
}

TEST_F(NewSongOfferTest, NoSongToOfferKeepsTheOfferForLater) {
    Author({{"owned", 201, eSongTag::New, true}});
    User().set_TotalWin(5);
    // Five wins are enough, but the one song is owned, so Take must not use up the run's single
    // offer.
    EXPECT_EQ(NewSongOffer::Take(), nullptr);
    EXPECT_FALSE(DataManager::isNewSongShowed);
}
