// Chart editing on a section: adding, modifying and removing notes keeps entries and notes in step.
#include "game/gameplay/chart/KessaSong.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using engine::Decimal;
using game::Zorvik::KessaNote;
using game::Zorvik::KessaSong;

namespace {

// Applies edits to one section and compares two views of it: the section's Notes, and the raw
// entries in its record behind dataNote->sectionNotes. The tests start from ThreeNotes, so the
// expected strings all derive from 5000/1/0 6000/2/0 7000/1/100. Entries renders the record side
// as text, while Message runs an edit and returns the text of the exception it raised.
KessaSong ThreeNotes() {
    return KessaSong(R"({"song": {"notes": [{"sectionNotes": [[5000, 1, 0], [6000, 2, 0], [7000, 1, 100]]}]}})");
}

// Time and length are given as text so that a value such as "8000.5" is parsed as a decimal and
// never passes through a float.
std::shared_ptr<KessaNote> Note(const char* time, int type, const char* length) {
    return std::make_shared<KessaNote>(Decimal::Parse(time), Decimal(type), Decimal::Parse(length));
}

// Entries as "time/type/length" joined by spaces.
std::string Entries(const KessaSong& song) {
    std::string out;
    for (const auto& entry : *song.Sections[0].dataNote->sectionNotes) {
        // The space goes in front of every entry but the first. Three values per entry are read
        // without a size check.
        out += (out.empty() ? "" : " ") + entry[0].ToString() + "/" + entry[1].ToString() + "/" + entry[2].ToString();
    }
    return out;
}

std::string Message(const std::function<void()>& edit) {
    try {
        edit();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(done)";
}

}  // namespace

TEST(KessaSection, AddAndModifyWriteTheNoteIntoTheSectionRecord) {
    auto song = ThreeNotes();
    auto& section = song.Sections[0];
    const auto added = Note("8000.5", 3, "250");
    section.AddNote(added);
    EXPECT_EQ(Entries(song), "5000/1/0 6000/2/0 7000/1/100 8000.5/3/250");
    // This compares pointers: Notes must hold the very object passed in, not an equal copy.
    EXPECT_EQ(section.Notes.back(), added);

    const auto replacement = Note("6500", 0, "0");
    EXPECT_EQ(section.ModifyNote(section.Notes[1], replacement), replacement);
    EXPECT_EQ(Entries(song), "5000/1/0 6500/0/0 7000/1/100 8000.5/3/250");
    EXPECT_EQ(section.Notes[1], replacement);
}

TEST(KessaSection, RemoveTakesTheLastEntryMatchingTimeOrType) {
    struct Case {
        const char* time;
        int type;
        const char* left;
    };
    // An entry matches when its time or its type is equal, and the last match goes. For 5000.0
    // with type 1, both 5000/1/0 and 7000/1/100 match, so the later one is removed.
    const Case cases[] = {
        {"6000", 3, "5000/1/0 7000/1/100"},     // time only
        {"9999", 2, "5000/1/0 7000/1/100"},     // type only
        {"5000.0", 1, "5000/1/0 6000/2/0"},     // both; the last match wins
        {"5000", 0, "6000/2/0 7000/1/100"},     // one entry by time
    };
    for (const auto& c : cases) {
        auto song = ThreeNotes();
        auto& section = song.Sections[0];
        const auto first = section.Notes[0];
        section.RemoveNote(Note(c.time, c.type, "0"));
        EXPECT_EQ(Entries(song), c.left) << c.time << "/" << c.type;
        EXPECT_EQ(section.Notes.size(), 3U) << "a note not in the section stays in Notes";
        // In the last row the 5000 entry is already gone, but type 1 still matches 7000/1/100, so
        // this call finds an entry and does not raise.
        section.RemoveNote(first);
        EXPECT_EQ(section.Notes.size(), 2U);
    }
}

TEST(KessaSection, EditsRaiseTheirMessages) {
    auto song = ThreeNotes();
    auto& section = song.Sections[0];
    EXPECT_EQ(Message([&] { section.AddNote(nullptr); }), "NewNote is null.");
    EXPECT_EQ(Message([&] { section.ModifyNote(nullptr, Note("1", 1, "0")); }), "ToModify is null.");
    EXPECT_EQ(Message([&] { section.RemoveNote(nullptr); }), "RemoveNote is null.");
    EXPECT_EQ(Message([&] { section.RemoveNote(Note("1", 3, "0")); }), "Note not found!");
    // The values equal those of the first note, yet the call throws: the note to modify is looked
    // up by identity, not by content.
    EXPECT_THROW(section.ModifyNote(Note("5000", 1, "0"), Note("1", 1, "0")), std::out_of_range);
    EXPECT_EQ(Entries(song), "5000/1/0 6000/2/0 7000/1/100");
    EXPECT_EQ(section.Notes.size(), 3U);
}
