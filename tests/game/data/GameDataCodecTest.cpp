// The save file's encoding: round trips, BinaryFormatter's own bytes, tolerance and refusals when reading.
#include "game/data/GameDataCodec.h"

#include "engine/platform/DateTime.h"
#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfList.h"
#include "engine/serial/NrbfObject.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "game/core/SaveCodec.h"
#include "game/data/GameDataJson.h"
#include "tests/game/data/FilledGameData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using engine::NrbfObject;
using engine::NrbfType;
using engine::NrbfValue;
using game::GameData;
using game::GameDataCodec;
using game::GameDataJson;
using game::SaveData;
using game::UnlockType;
using P = engine::NrbfPrimitiveType;

// The file service writes and reads the save through this codec.
static_assert(game::SaveCodec<GameDataCodec, GameData>);

// Checks the save codec against three references: fixture files, the object graph that
// GraphBuilder makes for the generic NrbfWriter, and the codec's own reader. Records that need no
// damage go straight through Encode and Read and are compared as bytes or as JSON dumps. Odd and
// broken saves take a longer path: Graph turns an encoded save into an object graph, the small
// helpers change that graph in place, and Bytes serialises it again for the codec to read.
std::string Fixture(const std::string& name) {
    return testing_support::ReadFile(testing_support::SourceDir() / "tests/fixtures/nrbf" / (name + ".bin"));
}

// A refused read is recorded as a failure without stopping the test, and the caller then goes on
// with default records instead of dereferencing an empty optional. Later mismatches in the same
// test can therefore be consequences of that first failure.
GameData Decoded(const std::string& bytes) {
    auto read = GameDataCodec::Read(bytes);
    EXPECT_TRUE(read.ok()) << read.error;
    return read.data.value_or(GameData());
}

// The ratings are deliberately not zero: tests that drop or null them expect three zeros back,
// which would prove nothing if the scene started with zeros.
GameData OneScene() {
    GameData data;
    SaveData entry;
    entry.id = "song_1";
    entry.bestRatings = {1, 2, 3};
    data.scenes->push_back(entry);
    return data;
}

// The graph our writer makes of the records, for tests that then break it.
NrbfValue Graph(const GameData& data) {
    // Throws because gtest's ASSERT macros cannot be used in a function that returns a value. A
    // failure here means that the test's own setup is broken, not that the input under test was
    // refused.
    auto read = engine::NrbfReader::Read(GameDataCodec::Encode(data));
    if (!read.ok()) throw std::logic_error(read.error);
    return read.root;
}

// Throws on a write error, because the codec refuses an empty or partial string as well, and a
// refusal test could then fail, or pass, for the wrong reason.
std::string Bytes(const NrbfValue& root) {
    auto written = engine::NrbfWriter::Write(root);
    if (!written.ok()) throw std::logic_error(written.error);
    return written.bytes;
}

// Returns a reference into the object's own member list, so that callers can edit the member in
// place. Do not keep it across adding or erasing members. A mistyped name throws instead of
// silently leaving the graph unchanged.
engine::NrbfMember& Member(NrbfObject& object, std::string_view name) {
    for (auto& member : object.members()) {
        if (member.name == name) return member;
    }
    throw std::logic_error("no member " + std::string(name));
}

// Needs a root whose user is still an object: once the member is set to null there is nothing to
// dereference.
NrbfObject& User(NrbfValue& root) { return *Member(*root.AsObject(), "user").value.AsObject(); }

// Goes through the list object's backing array, so the index counts array slots and not list
// entries. A list of one scene has an array of four slots, and neither the length nor _size is
// checked here.
NrbfValue& ListItem(NrbfValue& root, std::string_view list, std::size_t index) {
    return Member(*Member(*root.AsObject(), list).value.AsObject(), "_items").value.AsArray()->elements()[index];
}

NrbfObject& Scene(NrbfValue& root) { return *ListItem(root, "scenes", 0).AsObject(); }

// Replaces the declared type along with the value, since a member carries both and changing one
// alone would leave them contradicting each other. The member keeps its place in the order.
void Set(NrbfObject& object, std::string_view name, NrbfType type, NrbfValue value) {
    auto& member = Member(object, name);
    member.type = std::move(type);
    member.value = std::move(value);
}

void KeepOnly(NrbfObject& object, std::string_view keep) {
    std::erase_if(object.members(), [&](const engine::NrbfMember& member) { return member.name != keep; });
}

// The same object under another library identity.
NrbfValue InLibrary(const NrbfValue& value, const std::string& library) {
    // Builds a new object because class name and library are given at construction. Only this
    // outer object changes its library; the values nested in it keep the one they had.
    auto moved = std::make_shared<NrbfObject>(value.AsObject()->className(), library);
    moved->members() = value.AsObject()->members();
    return NrbfValue::Object(moved);
}

// The records as the object graph the generic writer takes, built value by value: the
// reference for the bytes the codec streams straight from the records.
class GraphBuilder {
public:
    // Fills one object by letting the record call back operator() for each field. The overloads
    // for users and lists call Object again, so the calls nest as deeply as the records do.
    template <class Record>
    NrbfValue Object(const char* className, const Record& record) {
        auto object = std::make_shared<NrbfObject>(className, kLibrary);
        // Fields go to whichever object object_ points at, so the enclosing one is remembered
        // while a nested record is visited. Without putting it back, the lists that follow the
        // user in GameData would be added to the UserData object.
        NrbfObject* outer = std::exchange(object_, object.get());
        record.VisitFields(*this);
        object_ = outer;
        return NrbfValue::Object(std::move(object));
    }

    void operator()(std::string_view name, std::int32_t value) { Add(name, NrbfType::Primitive(P::Int32), NrbfValue::Int32(value)); }
    void operator()(std::string_view name, std::int64_t value) { Add(name, NrbfType::Primitive(P::Int64), NrbfValue::Int64(value)); }
    void operator()(std::string_view name, float value) { Add(name, NrbfType::Primitive(P::Single), NrbfValue::Single(value)); }
    void operator()(std::string_view name, double value) { Add(name, NrbfType::Primitive(P::Double), NrbfValue::Double(value)); }
    void operator()(std::string_view name, bool value) { Add(name, NrbfType::Primitive(P::Boolean), NrbfValue::Boolean(value)); }
    // A missing text is still declared as a string; only its value becomes null. An empty text
    // stays an empty string and is not turned into null.
    void operator()(std::string_view name, const std::optional<std::string>& value) {
        Add(name, NrbfType::String(), value ? NrbfValue::String(*value) : NrbfValue::Null());
    }
    // The enum is an object of its own class that holds the number, not a plain Int32. The refusal
    // test below relies on that difference.
    void operator()(std::string_view name, UnlockType value) {
        Add(name, NrbfType::Class("UnlockType", kLibrary),
            NrbfValue::Object(NrbfObject::Enum("UnlockType", kLibrary, static_cast<std::int32_t>(value))));
    }
    void operator()(std::string_view name, const std::vector<std::int32_t>& values) {
        std::vector<NrbfValue> elements;
        for (const auto value : values) elements.push_back(NrbfValue::Int32(value));
        Add(name, NrbfType::PrimitiveArray(P::Int32),
            NrbfValue::Array(std::make_shared<engine::NrbfArray>(NrbfType::Primitive(P::Int32), std::move(elements))));
    }
    void operator()(std::string_view name, const std::optional<game::UserData>& user) {
        Add(name, NrbfType::Class("UserData", kLibrary), user ? Object("UserData", *user) : NrbfValue::Null());
    }
    // Keeps null and empty apart: a null list is written as a null member of the list's type,
    // while an empty one still becomes a list object made by lists_.
    void operator()(std::string_view name, const std::optional<std::vector<SaveData>>& list) {
        const auto element = NrbfType::Class("SaveData", kLibrary);
        NrbfValue value;
        if (list) {
            std::vector<NrbfValue> items;
            // Each nested call restores object_ before it returns, so the Add after the loop
            // reaches the object that owns the list and not its last entry.
            for (const auto& item : *list) items.push_back(Object("SaveData", item));
            value = lists_.Make(element, std::move(items));
        }
        Add(name, NrbfType::SystemClass(engine::NrbfList::TypeName(element)), std::move(value));
    }

private:
    inline static const std::string kLibrary{GameDataCodec::kLibrary};

    // Valid only while Object is visiting a record, because object_ is null outside of that.
    void Add(std::string_view name, NrbfType type, NrbfValue value) { object_->Add(std::string(name), std::move(type), std::move(value)); }

    // One for the whole graph, so that empty lists share their empty array as .NET's do.
    engine::NrbfList lists_;
    NrbfObject* object_ = nullptr;
};

// Gives each entry its own id, so that swapped, lost or repeated entries show up in the
// comparison.
std::vector<SaveData> Entries(std::size_t count) {
    std::vector<SaveData> entries(count);
    for (std::size_t i = 0; i < count; ++i) entries[i].id = "item_" + std::to_string(i);
    return entries;
}

TEST(GameDataCodec, StreamsTheBytesTheGraphWriterWritesOfTheRecords) {
    // Empty lists share one array, and the id counter steps again when it is met after another
    // object; list capacities leave null runs of each length record.
    const auto lists = [](std::optional<std::vector<SaveData>> boys, std::optional<std::vector<SaveData>> girls,
                          std::optional<std::vector<SaveData>> scenes) {
        GameData data;
        data.boy_characters = std::move(boys);
        data.girl_characters = std::move(girls);
        data.scenes = std::move(scenes);
        return data;
    };
    GameData noUser;
    noUser.user.reset();
    // With capacities that double from 4, as .NET's List grows, 3, 300 and 513 entries leave 1,
    // 212 and 511 unused slots: a single null, a run whose count fits in one byte and a run whose
    // count does not.
    const std::pair<const char*, GameData> cases[] = {
        {"fresh", GameData()},
        {"filled", testing_support::FilledGameData()},
        {"no user", noUser},
        {"empty, full, empty", lists(Entries(0), Entries(3), Entries(0))},
        {"empty, empty, full", lists(Entries(0), Entries(0), Entries(5))},
        {"full, empty, empty", lists(Entries(4), Entries(0), Entries(0))},
        {"null lists around an empty one", lists(std::nullopt, Entries(0), std::nullopt)},
        {"one null run record of each length", lists(Entries(3), Entries(300), Entries(513))},
    };
    for (const auto& [what, data] : cases) {
        // A new builder for each case, because its list helper remembers the shared empty array
        // and that may only be shared within one graph.
        const auto expected = engine::NrbfWriter::Write(GraphBuilder().Object("GameData", data));
        ASSERT_TRUE(expected.ok()) << what << ": " << expected.error;
        const auto bytes = GameDataCodec::Encode(data);
        EXPECT_EQ(bytes, expected.bytes) << what;
        // Equal bytes show only that both writers agree. Reading them back also shows that the
        // agreed bytes still hold the record.
        EXPECT_EQ(GameDataJson::Dump(Decoded(bytes)), GameDataJson::Dump(data)) << what;
    }
}

TEST(GameDataCodec, RoundTripKeepsEveryField) {
    const GameData data = testing_support::FilledGameData();
    const GameData back = Decoded(GameDataCodec::Encode(data));
    EXPECT_EQ(GameDataJson::Dump(back), GameDataJson::Dump(data));
    // The dump can print different values alike, as it does with every NaN, so the encoded bytes
    // are compared too.
    EXPECT_EQ(GameDataCodec::Encode(back), GameDataCodec::Encode(data));
}

TEST(GameDataCodec, WritesTheBytesBinaryFormatterWrote) {
    // Saves mono's BinaryFormatter wrote. Left out: "strings", because .NET writes a string
    // shared by two fields once and our records hold two copies, and "extremes", whose null
    // ratings our records hold as three zeros.
    for (const auto* name : {"fresh", "lists", "long", "floats"}) {
        const std::string bytes = Fixture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        // There is no separate expected value: whatever the reader lost or changed, or the writer
        // laid out differently, makes the result differ from the fixture.
        EXPECT_EQ(GameDataCodec::Encode(Decoded(bytes)), bytes) << name;
    }
}

TEST(GameDataCodec, ReadsUpToTheMessageEndAndIgnoresAnOlderSavesTail) {
    const std::string shorter = GameDataCodec::Encode(GameData());
    const std::string longer = GameDataCodec::Encode(testing_support::FilledGameData());
    ASSERT_GT(longer.size(), shorter.size());
    // Imitates a shorter save written over a longer file that was not cut: the first
    // shorter.size() bytes are new and the rest is what the longer save had at those offsets.
    const auto read = GameDataCodec::Read(shorter + longer.substr(shorter.size()));
    ASSERT_TRUE(read.ok()) << read.error;
    // The length tells where the message ended and not how much input was given, so it has to
    // exclude the tail.
    EXPECT_EQ(read.length, shorter.size());
    EXPECT_EQ(read.data->scenes->size(), 0U);
}

TEST(GameDataCodec, EveryTruncationIsRefused) {
    const std::string bytes = GameDataCodec::Encode(OneScene());
    // Starts at the empty input and stops one byte before the complete save, which is the only
    // length that may be accepted.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const auto read = GameDataCodec::Read(std::string_view(bytes).substr(0, size));
        EXPECT_FALSE(read.ok()) << size;
        // No partly filled records may come out along with an error.
        EXPECT_FALSE(read.data) << size;
    }
    // Decode reports the same refusal by throwing, where Read returns an error text.
    EXPECT_THROW(GameDataCodec::Decode(std::string_view(bytes).substr(0, bytes.size() - 1)), std::runtime_error);
    EXPECT_TRUE(GameDataCodec::Decode(bytes));
}

TEST(GameDataCodec, RefusesFilesThatAreNoSaveOrHoldWrongTypes) {
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        const char* message;
    };
    // The change is captured by value because the returned function runs after this call has
    // ended. It encodes and reads a new scene on each run, so the damage of one case cannot reach
    // another.
    const auto breaking = [](std::function<void(NrbfValue&)> change) {
        return [change] {
            NrbfValue root = Graph(OneScene());
            change(root);
            return Bytes(root);
        };
    };
    const std::string otherLibrary = "OtherGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const Case cases[] = {
        {"text", [] { return std::string("GameData"); }, "not an MS-NRBF stream"},
        {"string root", [] { return Bytes(NrbfValue::String("GameData")); },
         "the root is System.String, not a GameData"},
        {"other class", breaking([](NrbfValue& root) {
             // Copied first, because the scene lives inside the graph that root holds and
             // assigning to root may release that graph.
             const NrbfValue scene = ListItem(root, "scenes", 0);
             root = scene;
         }),
         "the root is an object of class SaveData"},
        {"other library", breaking([&](NrbfValue& root) { root = InLibrary(root, otherLibrary); }),
         "the root is an object of class GameData (OtherGame, Version=0.0.0.0"},
        {"long coin", breaking([](NrbfValue& root) {
             // The value 5 would fit in an Int32, so the refusal comes from the stored type and
             // not from the range.
             Set(User(root), "coin", NrbfType::Primitive(P::Int64), NrbfValue::Int64(5));
         }),
         "GameData.user.coin: expected System.Int32, found System.Int64"},
        {"null flag", breaking([](NrbfValue& root) {
             Set(User(root), "isNew", NrbfType::Object(), NrbfValue::Null());
         }),
         "GameData.user.isNew: expected System.Boolean, found null"},
        {"number as text", breaking([](NrbfValue& root) {
             // The save stores this field with its prefix up to the plus sign, and the error path
             // repeats that stored name. The JSON form shows the same field as plain "source".
             Set(User(root), "UserAnalysic+source", NrbfType::Primitive(P::Int32), NrbfValue::Int32(1));
         }),
         "GameData.user.UserAnalysic+source: expected System.String, found System.Int32"},
        {"song as user", breaking([](NrbfValue& root) {
             Set(*root.AsObject(), "user", NrbfType::Object(), ListItem(root, "scenes", 0));
         }),
         "GameData.user: expected an object of class UserData, found an object of class SaveData"},
        {"plain enum", breaking([](NrbfValue& root) {
             Set(Scene(root), "unlockType", NrbfType::Primitive(P::Int32), NrbfValue::Int32(3));
         }),
         "GameData.scenes[0].unlockType: expected an UnlockType, found System.Int32"},
        {"long ratings", breaking([](NrbfValue& root) {
             // The array is empty, so its element type alone must be enough for the refusal.
             Set(Scene(root), "bestRatings", NrbfType::PrimitiveArray(P::Int64),
                 NrbfValue::Array(std::make_shared<engine::NrbfArray>(NrbfType::Primitive(P::Int64))));
         }),
         "GameData.scenes[0].bestRatings: expected System.Int32[], found an array of System.Int64"},
        {"text as list", breaking([](NrbfValue& root) {
             Set(*root.AsObject(), "scenes", NrbfType::String(), NrbfValue::String("songs"));
         }),
         "GameData.scenes: expected a List`1 of SaveData, found System.String"},
        {"user in list", breaking([](NrbfValue& root) {
             ListItem(root, "scenes", 0) = Member(*root.AsObject(), "user").value;
         }),
         "GameData.scenes[0]: expected an object of class SaveData, found an object of class UserData"},
    };
    for (const auto& c : cases) {
        const auto read = GameDataCodec::Read(c.bytes());
        EXPECT_FALSE(read.data) << c.what;
        // Looks for a part of the text only, so a case may leave out the end of a long message, as
        // the one for the other library does.
        EXPECT_NE(read.error.find(c.message), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST(GameDataCodec, MembersTheFileLacksKeepTheRecordsInitialValues) {
    NrbfValue root = Graph(OneScene());
    KeepOnly(User(root), "coin");
    // 250 is set so that the one surviving field is seen to come from the file while its
    // neighbours fall back to their initial values.
    Set(User(root), "coin", NrbfType::Primitive(P::Int32), NrbfValue::Int32(250));
    KeepOnly(Scene(root), "id");
    // A list the file lacks becomes the initial empty list. A list stored as null, as in the next
    // test, stays null.
    std::erase_if(root.AsObject()->members(), [](const auto& member) { return member.name == "girl_characters"; });

    const GameData data = Decoded(Bytes(root));
    ASSERT_TRUE(data.user);
    EXPECT_EQ(data.user->totalCoin(), 250);
    EXPECT_TRUE(data.user->isNew);
    EXPECT_EQ(data.user->LastTimeUpdate(), engine::DateTime(1999, 1, 1));
    ASSERT_TRUE(data.girl_characters);
    EXPECT_TRUE(data.girl_characters->empty());
    const SaveData& scene = data.scenes->at(0);
    EXPECT_EQ(scene.id, "song_1");
    EXPECT_EQ(scene.unlockPrice, 1);
    EXPECT_EQ(scene.unlockType, UnlockType::Level);
    EXPECT_EQ(scene.bestRatings, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST(GameDataCodec, UnknownMembersNullsAndOtherLibraryVersionsAreRead) {
    NrbfValue root = Graph(OneScene());
    User(root).Add("futureField", NrbfType::Primitive(P::Int64), NrbfValue::Int64(9));
    Scene(root).Add("futureList", NrbfType::Object(), NrbfValue::String("x"));
    // A text that is no date is not an error: it reads as 1 January 1999, the same date as when
    // the field is missing.
    Set(User(root), "lastTimeUpdate", NrbfType::String(), NrbfValue::String("not a date"));
    // 42 must survive as a number, without being refused or replaced by a default.
    Set(Scene(root), "unlockType", NrbfType::Class("UnlockType", std::string(GameDataCodec::kLibrary)),
        NrbfValue::Object(NrbfObject::Enum("UnlockType", std::string(GameDataCodec::kLibrary), 42)));
    Set(Scene(root), "bestRatings", NrbfType::PrimitiveArray(P::Int32), NrbfValue::Null());
    Set(*root.AsObject(), "boy_characters", NrbfType::Object(), NrbfValue::Null());
    auto& items = Member(*Member(*root.AsObject(), "scenes").value.AsObject(), "_items").value.AsArray()->elements();
    // Stops before items[1] is written if the backing array has no spare slots.
    ASSERT_EQ(items.size(), 4U);
    // Both slots now refer to one object, which the file holds once and refers to a second time.
    items[1] = items[0];
    // The size of 3 makes the reader look at slots 0, 1 and 2. The first two are the shared scene
    // and the third is null, so two entries remain.
    Set(*Member(*root.AsObject(), "scenes").value.AsObject(), "_size", NrbfType::Primitive(P::Int32),
        NrbfValue::Int32(3));
    // The assembly name is the same and only the version differs, which is accepted, unlike the
    // other assembly name in the refusal test. Later edits of the root's members must go through
    // this new root.
    root = InLibrary(root, "Assembly-CSharp, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");

    const GameData data = Decoded(Bytes(root));
    EXPECT_EQ(data.user->LastTimeUpdate(), engine::DateTime(1999, 1, 1));
    EXPECT_FALSE(data.boy_characters);
    // The null third entry carries nothing and is dropped; the shared one reads twice.
    ASSERT_EQ(data.scenes->size(), 2U);
    EXPECT_EQ(static_cast<int>(data.scenes->at(1).unlockType), 42);
    // A null array of ratings reads as the three zeros the catalogues would merge it as.
    EXPECT_EQ(data.scenes->at(1).bestRatings, (std::vector<std::int32_t>{0, 0, 0}));

    // A null user is a valid save and leaves the optional empty, whereas a null inside a Boolean
    // field is refused.
    Set(*root.AsObject(), "user", NrbfType::Object(), NrbfValue::Null());
    const auto nullUser = GameDataCodec::Read(Bytes(root));
    ASSERT_TRUE(nullUser.ok()) << nullUser.error;
    EXPECT_FALSE(nullUser.data->user);
}

}  // namespace
