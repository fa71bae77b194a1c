// What a live note does by itself: movement from the song clock, colour, notices, opponent play.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include "engine/core/Log.h"
#include "game/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

// Gives the note at the front of a lane's live list, or nullptr when the lane is empty. The lane
// is not range-checked. The pointer is borrowed and a played or missed note leaves the list, so
// look it up again after stepping.
game::NoteObject* First(BattleTestScene& scene, bool player, int lane) {
    const auto& side = player ? scene.song().player1NotesObjects : scene.song().player2NotesObjects;
    const auto& list = side[static_cast<std::size_t>(lane)];
    return list.empty() ? nullptr : list.front().get();
}

// A component, so that it can be passed as the owner when registering. It keeps the events in the
// order they arrive, each with the song clock cut down to whole milliseconds. Song::instance must
// be set whenever an event is posted.
struct Events : engine::Component {
    std::vector<std::pair<game::EventID, long long>> seen;
    void Listen(game::EventID id) {
        game::RegisterListener(*this, id, game::EventCallback(this, [this, id](const std::any&) {
            seen.emplace_back(id, static_cast<long long>(game::Song::instance->SongClockMs()));
        }));
    }
};

TEST(NoteObjectTest, ATapNoteFallsOntoItsMarkerAtItsTime) {
    // Speed 2, notesOffset 400: 1.155 × 2 / 400 units per millisecond above the strum line.
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}, {false, {"[5000, 3, 0]"}}}, 120, 2)));
    scene.PrepareAndStart();
    for (const double t : {2100.0, 3500.0, 4900.0, 5000.0, 5050.0}) {
        scene.StepToSongClock(t);
        for (const bool player : {true, false}) {
            // The opponent's note plays itself once its time has passed.
            if (!player && t > 5000.0) continue;
            const game::NoteObject* note = First(scene, player, player ? 0 : 3);
            ASSERT_NE(note, nullptr);
            // At 4900 the note is 100 ms early: 100 × 1.155 × 2 / 400 = 0.5775 above the line, so
            // y is 5.0275. At 5050 the difference is negative and the player's unplayed note has
            // sunk to about 4.161.
            const float expected = 4.45f + static_cast<float>(5000.0 - t) * 1.155f * 2.0f / 400.0f;
            EXPECT_NEAR(note->transform().position().y, expected, 1e-4f) << "song clock " << t;
        }
    }
}

TEST(NoteObjectTest, HoldPiecesAreShapedToCoverOneStep) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 1, 260]"}}})));
    scene.PrepareAndStart();
    // Starts capturing before the step that spawns the hold, because the warning checked below is
    // logged along the way.
    engine::LogCapture log;
    scene.StepToSongClock(2100);
    const auto& lane = scene.song().player1NotesObjects[1];
    // A step is 125 ms, so 260 ms hold two whole steps: the head at index 0, a middle piece at 1
    // and the end piece at 2.
    ASSERT_EQ(lane.size(), 3U);
    const game::NoteObject& piece = *lane[1].get();
    const game::NoteObject& end = *lane[2].get();
    // h / 0.44 × step / o × v × k with step 125, o 400, v -1, k 1.
    EXPECT_FLOAT_EQ(piece.transform().localScale().y, 1.155f / 0.44f * 125.0f / 400.0f);
    EXPECT_FLOAT_EQ(piece.transform().localScale().x, 0.75f);
    // The middle piece is stretched by its scale, 2.625 × 0.3125 = 0.8203.
    EXPECT_EQ(piece._sprite->drawMode(), engine::SpriteDrawMode::Simple);
    EXPECT_TRUE(piece._sprite->flipY());
    // The end piece gets its length from the sliced size, 1.155 × 0.3125 = 0.3609, while its scale
    // stays 1. Slicing keeps the sprite's borders from being stretched.
    EXPECT_FLOAT_EQ(end.transform().localScale().y, 1.0f);
    EXPECT_EQ(end._sprite->drawMode(), engine::SpriteDrawMode::Sliced);
    EXPECT_FLOAT_EQ(end._sprite->size().x, 0.5f);
    EXPECT_FLOAT_EQ(end._sprite->size().y, 1.155f * 125.0f / 400.0f);
    // The text is matched literally, so its odd wording is part of what is checked.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Getn LAST subnote scale: speedOffset = 1 - stepCrochet = 125"));

    scene.StepToSongClock(4000);
    // A hold piece sits half a (step's travel + 1.155) higher than a tap note of its time.
    const float tap = 4.45f + (5125.0f - 4000.0f) * 1.155f / 400.0f;
    // The first piece stands for 5125, one step after the head. A tap of that time would be at
    // 4.45 + 1125 × 1.155 / 400 = 7.698; the piece adds 1.155 × 0.6875 / 2 = 0.397 and sits at
    // about 8.095.
    EXPECT_NEAR(piece.transform().position().y, tap + 1.155f * (1.0f - 125.0f / 400.0f) * 0.5f, 1e-4f);
}

TEST(NoteObjectTest, NotesTakeTheirSidesColours) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 2, 130]"}}, {false, {"[5000, 2, 130]"}}})));
    // Both colours are set before the notes are spawned, with alphas that differ from the ones
    // expected on holds, so a copied alpha would show.
    scene.song().NoteColors[2] = engine::Color(0.1f, 0.9f, 0.2f, 0.6f);
    scene.song().opponentColor = engine::Color(0.5f, 0.5f, 0.5f, 0.8f);
    scene.PrepareAndStart();
    scene.StepToSongClock(2100);
    const auto& mine = scene.song().player1NotesObjects[2];
    const auto& theirs = scene.song().player2NotesObjects[2];
    // 130 ms cover one step of 125, which gives a head and a single piece.
    ASSERT_EQ(mine.size(), 2U);
    ASSERT_EQ(theirs.size(), 2U);
    EXPECT_EQ(mine[0]->_sprite->color(), engine::Color(0.1f, 0.9f, 0.2f, 0.6f));
    EXPECT_EQ(mine[1]->_sprite->color(), engine::Color(0.1f, 0.9f, 0.2f, 1.0f)) << "the player's holds are opaque";
    EXPECT_EQ(theirs[0]->_sprite->color(), engine::Color(0.5f, 0.5f, 0.5f, 0.8f));
    // Holds keep the red, green and blue of their side but not its alpha: 0.7 here in place of
    // 0.8, and 1.0 for the player in place of 0.6.
    EXPECT_EQ(theirs[1]->_sprite->color(), engine::Color(0.5f, 0.5f, 0.5f, 0.7f));
}

TEST(NoteObjectTest, EarlyNoticesComeHalfASecondAheadOnce) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}, {false, {"[6000, 1, 0]"}}})));
    auto& events = engine::GameObject::Create("Events").AddComponent<Events>();
    events.Listen(game::EventID::OnPlayerNoteNoticeEarly);
    events.Listen(game::EventID::OnEnemyNoteNoticeEarly);
    scene.PrepareAndStart();
    // Each entry carries the song clock it was posted at, so an earlier post would show.
    scene.StepToSongClock(4500);
    scene.StepToSongClock(5500);
    // Nothing new is due here; this stretch would reveal a notice that is repeated. The whole list
    // is compared, so an extra entry fails as surely as a missing one.
    scene.StepToSongClock(5800);
    const std::vector<std::pair<game::EventID, long long>> expected = {
        {game::EventID::OnPlayerNoteNoticeEarly, 4500}, {game::EventID::OnEnemyNoteNoticeEarly, 5500}};
    EXPECT_EQ(events.seen, expected);
}

TEST(NoteObjectTest, OpponentNotesPlayThemselvesJustAfterTheirTimeAndAreNeverMissed) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{false, {"[5000, 0, 0]", "[5500, 1, 250]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(5000);
    EXPECT_EQ(scene.LiveNotes(false, 0), 1) << "due, not yet past";
    // The note has to be strictly past its time: at exactly 5000 it waits, and the next frame, at
    // about 5016.7, plays it.
    scene.Step();
    EXPECT_EQ(scene.LiveNotes(false, 0), 0);
    // A reference, so the later checks through it see the counts as they are after the hold.
    const game::PlayerStat& opponent = scene.song().playerTwoStats;
    EXPECT_EQ(opponent.hitNotes, 1);
    EXPECT_EQ(opponent.totalNoteHits, 1);
    EXPECT_EQ(opponent.totalSicks, 1);
    EXPECT_EQ(scene.enemyController()->CurrentState(), game::eCharacterState::Left);
    // The hold's pieces stand for 5625 and 5750, so both are well past by now.
    scene.StepToSongClock(6000);
    EXPECT_EQ(scene.LiveNotes(false, 1), 0) << "the hold head and both pieces played";
    EXPECT_EQ(opponent.hitNotes, 2) << "pieces do not count";
    EXPECT_EQ(opponent.highestCombo, 2);
    EXPECT_EQ(scene.song().playerOneStats.currentScore, 0) << "the opponent scores nothing for the player";
    EXPECT_EQ(scene.song().health, 100.0f);
    EXPECT_EQ(scene.song().playerOneStats.missedHits, 0);
}

TEST(NoteObjectTest, ADummyNoteNeverMovesOrReacts) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    engine::GameObject& placed = engine::GameObject::Create("Placed");
    placed.transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& dummy = placed.AddComponent<game::NoteObject>();
    // Made to look like a player note 1000 ms overdue at the final check, far beyond the 300 ms
    // limit. If it were live it would have been missed. The charted note is only just due then, so
    // it adds no miss of its own.
    dummy.mustHit = true;
    dummy.strumTime = 4000.0f;
    scene.PrepareAndStart();
    scene.StepToSongClock(5000);
    // The test never sets this flag: a note added by hand is a dummy by default.
    EXPECT_TRUE(dummy.dummyNote);
    EXPECT_EQ(placed.transform().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(scene.song().playerOneStats.missedHits, 0);
}

TEST(NoteObjectTest, WhilePausedNotesHoldStillAndNothingIsPlayedOrMissed) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}, {false, {"[5000, 1, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4900);
    scene.song().PauseSong();
    const float before = First(scene, true, 0)->transform().position().y;
    // Two seconds of frames. A running clock would reach 6900, enough to play the opponent's note
    // and miss the player's.
    scene.Step(120);
    EXPECT_EQ(scene.song().SongClockMs(), 4900);
    EXPECT_EQ(First(scene, true, 0)->transform().position().y, before);
    EXPECT_EQ(scene.LiveNotes(false, 1), 1);
    // This total counts misses as well as hits, so zero rules out both.
    EXPECT_EQ(scene.song().playerOneStats.totalNoteHits, 0);
    scene.song().ContinueSong();
    // Once resumed, the clock goes on from 4900. By 5400 the opponent's note has played itself and
    // the player's has passed its limit at 5300, which is the one miss.
    scene.StepToSongClock(5400);
    EXPECT_EQ(scene.LiveNotes(false, 1), 0);
    EXPECT_EQ(scene.song().playerOneStats.missedHits, 1);
}

TEST(NoteObjectTest, AutoplayHitsEachPlayerNoteInTheFirstFrameAfterItsTime) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]", "[6000, 1, 400]"}}})));
    game::DataManager::isAutoPlay = true;
    scene.PrepareAndStart();
    scene.StepToSongClock(5000);
    EXPECT_EQ(scene.LiveNotes(true, 0), 1);
    scene.Step();
    EXPECT_EQ(scene.LiveNotes(true, 0), 0);
    // 400 ms give three whole steps, with pieces at 6125, 6250 and 6375, all due before 7000.
    scene.StepToSongClock(7000);
    const game::PlayerStat& stats = scene.song().playerOneStats;
    EXPECT_EQ(stats.hitNotes, 2);
    EXPECT_EQ(stats.totalSicks, 2);
    EXPECT_EQ(stats.missedHits, 0);
    // Pieces score without counting as hits: hitNotes is 2 for the tap and the hold's head, yet
    // five notes bring 150 each, 750 in all.
    EXPECT_EQ(stats.currentScore, 5 * 150) << "two taps and three hold pieces on normal";
}

}  // namespace
