// Writing chart records: declared key order, decimals as held, absent optional keys left out.
#include "game/gameplay/chart/ChartJson.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Decimal;
using game::Zorvik::Json::ChartJson;
using game::Zorvik::Json::Note;
using game::Zorvik::Json::Song;

// Builds chart records by hand or by parsing and compares the serialized text character for
// character, so key order, spacing and number format are all fixed. The first test covers which
// keys are written, the second that a parsed text comes back unchanged.
TEST(ChartJsonWrite, WritesEveryKeyInOrderAndOnlyTheOptionalOnesThatHaveAValue) {
    Song::Root root;
    // The opponent's name comes first in the constructor, before player1, matching the key order
    // in the output.
    root.song = std::make_shared<Song>("dad", "bf", 2, true, "Tu \"Song\"", 150);
    auto plain = std::make_shared<Note>();
    plain->MustHitSection = true;
    // 5000.50 must keep its last zero in the output, as the decimal is written the way it is held.
    plain->sectionNotes = std::vector<std::vector<Decimal>>{{Decimal::Parse("5000.50"), Decimal(1), Decimal::Parse("0")}};
    auto tempo = std::make_shared<Note>();
    tempo->Bpm = 120;
    // False is still a value, so the key is written; the plain section sets neither optional field
    // and gets neither key.
    tempo->ChangeBpm = false;
    root.song->Notes = std::vector<std::shared_ptr<Note>>{plain, nullptr, tempo};
    root.bpm = 150;
    EXPECT_EQ(ChartJson::Serialize(root),
              R"({"song":{"player2":"dad","player1":"bf","speed":2,"needsVoices":true,"sectionLengths":null,)"
              R"("song":"Tu \"Song\"","notes":[{"mustHitSection":true,"typeOfSection":0,"lengthInSteps":0,)"
              R"("sectionNotes":[[5000.50,1,0]]},null,{"mustHitSection":false,"typeOfSection":0,)"
              R"("lengthInSteps":0,"sectionNotes":null,"bpm":120,"changeBPM":false}],"bpm":150,"sections":0},)"
              R"("bpm":150,"sections":0,"notes":null})");
}

TEST(ChartJsonWrite, ReadingTheWrittenTextGivesTheSameRecords) {
    // Already in the writer's key order and without spaces, since only such a text can come back
    // identical.
    const char* text =
        R"({"song":{"player2":null,"player1":"bf","speed":3,"needsVoices":false,"sectionLengths":[1.5,"x",{"k":[true]}],)"
        R"("song":"Hé","notes":[{"mustHitSection":false,"typeOfSection":1,"lengthInSteps":16,)"
        R"("sectionNotes":[[3000.0000001,-2,750.000,7],[4000,1,0]],"changeBPM":true}],"bpm":-5,"sections":9},)"
        R"("bpm":7,"sections":-1,"notes":[null]})";
    const std::string written = ChartJson::Serialize(ChartJson::Parse(text));
    EXPECT_EQ(written, text);
}
