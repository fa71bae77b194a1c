// Test graphs shaped like the save file, mirroring interop/SaveGraph.cs line for line.
#include "tests/engine/serial/SaveGraph.h"

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfList.h"
#include "engine/serial/NrbfObject.h"

#include <bit>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

namespace engine::test {

namespace {

using P = NrbfPrimitiveType;

// The library that the game's own classes are filed under; system types such as lists are not.
const std::string kLibrary(kGameLibrary);

NrbfType Int32Type() { return NrbfType::Primitive(P::Int32); }

// Replaces a member's value and leaves its declared type alone, so the new value must fit that
// type or the writer refuses the graph. A misspelt member name throws instead of silently leaving
// the graph unchanged.
void Set(NrbfValue& object, std::string_view member, NrbfValue value) {
    auto* slot = object.AsObject()->Find(member);
    if (!slot) {
        throw std::logic_error("no member " + std::string(member));
    }
    *slot = std::move(value);
}

// Gives the member's own slot by reference; copying it into another object makes both share the
// same string or array. The member must exist.
NrbfValue& Get(NrbfValue& object, std::string_view member) { return *object.AsObject()->Find(member); }

// Builds a new array object on each call, so two entries do not share their ratings even when the
// numbers are equal.
NrbfValue Ratings(std::vector<std::int32_t> values) {
    std::vector<NrbfValue> elements;
    for (const auto value : values) {
        elements.push_back(NrbfValue::Int32(value));
    }
    return NrbfValue::Array(std::make_shared<NrbfArray>(Int32Type(), std::move(elements)));
}

// Makes a new enum object around the number. The number is not checked against any set of names,
// which lets the tests use 9999.
NrbfValue Unlock(std::int32_t value) { return NrbfValue::Object(NrbfObject::Enum("UnlockType", kLibrary, value)); }

// Builds the user object with its starting values. The order of the Add calls is part of the
// expected bytes, since members are written in that order, and the names must match the stored
// ones letter for letter.
NrbfValue User() {
    auto user = std::make_shared<NrbfObject>("UserData", kLibrary);
    const auto text = NrbfType::String();
    const auto boolean = NrbfType::Primitive(P::Boolean);
    const auto int64 = NrbfType::Primitive(P::Int64);
    user->Add("level", Int32Type(), NrbfValue::Int32(0))
        .Add("lastTimeUpdate", text, NrbfValue::String("01/01/1999 00:00:00"))
        .Add("fistTimeOpen", text, NrbfValue::String("06/15/2024 10:30:00"))
        .Add("_isRemovedAds", boolean, NrbfValue::Boolean(false))
        .Add("_isVip", boolean, NrbfValue::Boolean(false))
        .Add("_scaleCoin", NrbfType::Primitive(P::Single), NrbfValue::Single(1.0f))
        .Add("_limitedDateTime", int64, NrbfValue::Int64(0))
        .Add("limitedPassTimeCountDown", NrbfType::Primitive(P::Double), NrbfValue::Double(0.0));
    for (const char* name : {"coin", "totalCoinEarn", "totalCoinSpend", "diamond", "totalDiamondEarn",
                             "totalDiamondSpend", "star", "totalStarEarn", "totalStarSpend", "totalPurchased"}) {
        user->Add(name, Int32Type(), NrbfValue::Int32(0));
    }
    // The empty braces are null values: id, email and name start without a string, which differs
    // from holding an empty one.
    user->Add("isNew", boolean, NrbfValue::Boolean(true))
        .Add("id", text, {})
        .Add("email", text, {})
        .Add("name", text, {});
    // Counters of 32 and 64 bits are mixed, so each name carries its type. The value added below
    // must be of that same type, because the writer rejects a member whose value does not match
    // its declaration.
    const std::pair<const char*, P> stats[] = {
        {"versionInstall", P::Int32}, {"versionCurrent", P::Int32}, {"session", P::Int32},
        {"totalPlay", P::Int64},      {"totalWin", P::Int32},       {"winStreak", P::Int32},
        {"loseStreak", P::Int32},     {"totalTimePlay", P::Int64},  {"totalAdInterstitial", P::Int64},
        {"totalAdRewarded", P::Int64}};
    for (const auto& [name, type] : stats) {
        // The class name and plus sign are the form in which BinaryFormatter stores private fields
        // of a base class. They belong to the member name, so SetStats has to spell them out too.
        user->Add(std::string("UserAnalysic+") + name, NrbfType::Primitive(type),
                  type == P::Int32 ? NrbfValue::Int32(0) : NrbfValue::Int64(0));
    }
    user->Add("UserAnalysic+abTesting", text, {}).Add("UserAnalysic+source", text, {});
    return NrbfValue::Object(std::move(user));
}

// Holds one set of statistics for SetStats. Callers fill it by position in braces, so changing the
// order of the fields would silently put numbers in the wrong place.
struct Stats {
    std::int32_t install, current, sessions;
    std::int64_t plays;
    std::int32_t wins, winRun, loseRun;
    std::int64_t seconds, interstitials, rewarded;
    NrbfValue ab, from;
};

// Overwrites all twelve statistics, so a value the caller gives as zero or null also replaces what
// was there.
void SetStats(NrbfValue& user, const Stats& s) {
    Set(user, "UserAnalysic+versionInstall", NrbfValue::Int32(s.install));
    Set(user, "UserAnalysic+versionCurrent", NrbfValue::Int32(s.current));
    Set(user, "UserAnalysic+session", NrbfValue::Int32(s.sessions));
    Set(user, "UserAnalysic+totalPlay", NrbfValue::Int64(s.plays));
    Set(user, "UserAnalysic+totalWin", NrbfValue::Int32(s.wins));
    Set(user, "UserAnalysic+winStreak", NrbfValue::Int32(s.winRun));
    Set(user, "UserAnalysic+loseStreak", NrbfValue::Int32(s.loseRun));
    Set(user, "UserAnalysic+totalTimePlay", NrbfValue::Int64(s.seconds));
    Set(user, "UserAnalysic+totalAdInterstitial", NrbfValue::Int64(s.interstitials));
    Set(user, "UserAnalysic+totalAdRewarded", NrbfValue::Int64(s.rewarded));
    Set(user, "UserAnalysic+abTesting", s.ab);
    Set(user, "UserAnalysic+source", s.from);
}

// Makes entries numbered from 0; a count of zero gives an empty vector.
std::vector<NrbfValue> Entries(int count) {
    std::vector<NrbfValue> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back(SaveGraph::Entry(i));
    }
    return entries;
}

// Builds a value type, which is stored inline in the member or array slot that holds it instead of
// as a separate object with a reference. The text may be null.
NrbfValue Point(std::int32_t x, NrbfValue s) {
    auto point = std::make_shared<NrbfObject>("Pt", kLibrary);
    point->SetValueType(true);
    point->Add("x", Int32Type(), NrbfValue::Int32(x)).Add("s", NrbfType::String(), std::move(s));
    return NrbfValue::Object(std::move(point));
}

// Builds a root of another class, covering what the save data lacks: boxed values, inline structs,
// sparse and rectangular arrays and further primitive types.
NrbfValue Mixed() {
    const auto point = NrbfType::Class("Pt", kLibrary);
    const auto a = NrbfValue::String("a");
    // The same string object stands at two places, so its second use becomes a reference. The
    // nulls come once alone and once as a pair, which need different records.
    auto names = std::make_shared<NrbfArray>(
        NrbfType::String(), std::vector<NrbfValue>{a, {}, a, {}, {}, NrbfValue::String("b")});
    auto things = std::make_shared<NrbfArray>(
        NrbfType::Object(), std::vector<NrbfValue>{NrbfValue::Int32(1), NrbfValue::String("x"), {}, Unlock(3)});
    // Of 300 slots just number 150 is filled, leaving runs of 150 and 149 nulls around it, both
    // short enough for a one-byte count.
    auto sparse = std::make_shared<NrbfArray>(NrbfType::Class("SaveData", kLibrary), std::vector<NrbfValue>(300));
    sparse->elements()[150] = SaveGraph::Entry(150);
    std::vector<NrbfValue> cells;
    // Fills the cells row by row, 0, 1, 2, 10, 11, 12, so a swap of rows and columns would show in
    // the dump. Their number must equal 2 times 3, the shape set below.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            cells.push_back(NrbfValue::Int32(i * 10 + j));
        }
    }
    auto grid = std::make_shared<NrbfArray>(Int32Type(), std::move(cells));
    grid->SetShape(NrbfArrayShape::Rectangular, {2, 3}, {});
    auto points = std::make_shared<NrbfArray>(point, std::vector<NrbfValue>{Point(3, {}), Point(0, NrbfValue::String("pt"))});
    // 2020-01-02 03:04:05 UTC: ticks with the UTC kind in the top bits.
    constexpr std::int64_t kWhen = 637135310450000000 | (std::int64_t{1} << 62);
    auto mixed = std::make_shared<NrbfObject>("Mixed", kLibrary);
    // The same kinds of value appear behind different declarations: an enum boxed in an Object
    // member and one in a member of its own type, a struct in members and in an array. The numbers
    // sit mostly at the ends of their ranges. The decimal is given as text, which keeps the final
    // zero of -1.50, and the span of 15000000 ticks of 100 ns is 1.5 seconds.
    mixed->Add("boxedEnum", NrbfType::Object(), Unlock(1))
        .Add("boxedInt", NrbfType::Object(), NrbfValue::Int32(42))
        .Add("text", NrbfType::Object(), NrbfValue::String("str"))
        .Add("kind", NrbfType::Class("UnlockType", kLibrary), Unlock(9999))
        .Add("p", point, Point(-7, NrbfValue::String("in")))
        .Add("p2", point, Point(0, {}))
        .Add("names", NrbfType::StringArray(), NrbfValue::Array(names))
        .Add("things", NrbfType::ObjectArray(), NrbfValue::Array(things))
        .Add("sparse", NrbfType::Class("SaveData[]", kLibrary), NrbfValue::Array(sparse))
        .Add("grid", NrbfType::SystemClass("System.Int32[,]"), NrbfValue::Array(grid))
        .Add("c", NrbfType::Primitive(P::Char), NrbfValue::Char(u'\u00e9'))
        .Add("money", NrbfType::Primitive(P::Decimal), NrbfValue::Decimal("-1.50"))
        .Add("when", NrbfType::Primitive(P::DateTime), NrbfValue::DateTime(kWhen))
        .Add("span", NrbfType::Primitive(P::TimeSpan), NrbfValue::TimeSpan(15000000))
        .Add("b", NrbfType::Primitive(P::Byte), NrbfValue::Byte(255))
        .Add("sb", NrbfType::Primitive(P::SByte), NrbfValue::SByte(-128))
        .Add("sh", NrbfType::Primitive(P::Int16), NrbfValue::Int16(std::numeric_limits<std::int16_t>::min()))
        .Add("us", NrbfType::Primitive(P::UInt16), NrbfValue::UInt16(65535))
        .Add("ui", NrbfType::Primitive(P::UInt32), NrbfValue::UInt32(std::numeric_limits<std::uint32_t>::max()))
        .Add("ul", NrbfType::Primitive(P::UInt64), NrbfValue::UInt64(std::numeric_limits<std::uint64_t>::max()))
        .Add("points", NrbfType::Class("Pt[]", kLibrary), NrbfValue::Array(points));
    return NrbfValue::Object(std::move(mixed));
}

// Turns text into two lowercase digits per byte, so line breaks, quotes and non-ASCII letters
// cannot disturb the line-based dump: an é in UTF-8 becomes c3a9.
std::string Hex(std::string_view bytes) {
    std::string out;
    char digits[3];
    for (const auto byte : bytes) {
        // The step through unsigned char matters where char is signed: a byte such as c3 would
        // otherwise be widened to ffffffc3.
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(static_cast<unsigned char>(byte)));
        out += digits;
    }
    return out;
}

// Names an array's element type the way .NET does. Kinds without a case of their own are given as
// System.Object.
std::string ElementName(const NrbfType& type) {
    switch (type.kind()) {
        case NrbfBinaryType::Primitive: return std::string(NrbfType::SystemName(type.primitive()));
        case NrbfBinaryType::String: return "System.String";
        case NrbfBinaryType::Class:
        case NrbfBinaryType::SystemClass: return type.className();
        default: return "System.Object";
    }
}

// Writes a primitive as a type word and its value. Floating-point numbers are written as their
// bits, 1.0f as 3f800000, so that NaN and negative zero are compared exactly and no decimal
// rounding comes in.
std::string Primitive(const NrbfValue& value) {
    char bits[24];
    switch (value.primitiveType()) {
        case P::Boolean: return std::string("bool ") + (*value.AsBoolean() ? "true" : "false");
        case P::Single:
            std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<std::uint32_t>(*value.AsSingle()));
            return std::string("single ") + bits;
        case P::Double:
            std::snprintf(bits, sizeof bits, "%016llx",
                          static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(*value.AsDouble())));
            return std::string("double ") + bits;
        case P::Decimal: return "decimal " + *value.AsDecimalText();
        default:
            // Types without a case above are tried as signed and otherwise taken as unsigned. The
            // text does not show the width of the number.
            if (const auto s = value.AsSigned()) {
                return "int " + std::to_string(*s);
            }
            return "uint " + std::to_string(*value.AsUnsigned());
    }
}

// Walks a graph depth first and writes one line per value, made of its path and content. Strings,
// arrays and objects are numbered at the first visit and later named by that number, so two dumps
// are equal just when values and sharing agree. One instance serves one graph, since the numbers
// carry on from call to call.
class Dumper {
public:
    std::string text;

    // The order of the checks matters: nulls, primitives and enums are dealt with before the
    // lookup by identity, so they take no number and are never written as references.
    void Dump(const NrbfValue& value, const std::string& path) {
        if (value.IsNull()) {
            Line(path, "null");
            return;
        }
        if (value.kind() == NrbfValue::Kind::Primitive) {
            Line(path, Primitive(value));
            return;
        }
        const auto* object = value.AsObject();
        // An enum is recognised by its shape, an object whose sole member is value__. Primitive
        // gives "int 3" and substr(4) leaves "3".
        if (object && object->members().size() == 1 && object->members()[0].name == "value__") {
            Line(path, "enum " + object->className() + " " + Primitive(object->members()[0].value).substr(4));
            return;
        }
        // A second visit writes the number and goes no deeper. That shows the sharing and also
        // ends the walk on a graph that refers back to itself.
        if (const auto known = seen_.find(value.identity()); known != seen_.end()) {
            Line(path, "ref " + std::to_string(known->second));
            return;
        }
        const auto number = std::to_string(seen_.size() + 1);
        // The value is entered before its contents are visited, so numbers follow the order of
        // first visits, starting at 1, and a reference back to a parent is found.
        seen_.emplace(value.identity(), seen_.size() + 1);
        // Two strings with equal text but separate identities get separate numbers, so a lost or
        // added sharing shows up as a difference.
        if (const auto* s = value.AsString()) {
            Line(path, "string " + number + " " + Hex(*s));
        } else if (const auto* array = value.AsArray()) {
            const auto& elements = array->elements();
            Line(path, "array " + number + " " + ElementName(array->elementType()) + " " + std::to_string(elements.size()));
            // Nulls in an array get a line each, however the stream packed them, with the index
            // added to the path as in root.sparse[150].
            for (std::size_t i = 0; i < elements.size(); ++i) {
                Dump(elements[i], path + "[" + std::to_string(i) + "]");
            }
        } else {
            // What is left at this point is an object that is not an enum; its members are visited
            // in stored order, giving paths such as root.user.level.
            Line(path, "object " + number + " " + object->className());
            for (const auto& member : object->members()) {
                Dump(member.value, path + "." + member.name);
            }
        }
    }

private:
    void Line(const std::string& path, const std::string& what) { text += path + " = " + what + "\n"; }

    // Maps an identity to its number. The keys are addresses, so the graph has to stay alive while
    // it is dumped.
    std::map<const void*, std::size_t> seen_;
};

}  // namespace

// The names that Build accepts and for which the tests expect a stored file. A new case needs
// both, plus its counterpart in the C# source.
const std::vector<std::string>& SaveGraph::Cases() {
    static const std::vector<std::string> cases{"fresh", "lists", "long", "extremes", "floats", "strings", "mixed"};
    return cases;
}

// Derives the members from the number, so entries differ in a predictable way. Entry 5 has
// thumb_5, unlock type 5, price 450, is published but locked, and has count 35, pay 1, complete 2
// and ratings 1, 2, 3. Entry 0 has no thumb and a price of -50.
NrbfValue SaveGraph::Entry(int i) {
    // Seven values, picked by i % 7, so entry 6 gets 9999 and entry 7 starts over. The number must
    // not be negative.
    static const std::int32_t kinds[] = {0, 1, 2, 3, 4, 5, 9999};
    const auto n = std::to_string(i);
    auto entry = std::make_shared<NrbfObject>("SaveData", kLibrary);
    const auto text = NrbfType::String();
    const auto boolean = NrbfType::Primitive(P::Boolean);
    entry->Add("name", text, NrbfValue::String("Song " + n))
        .Add("id", text, NrbfValue::String("song_" + n))
        .Add("idThumb", text, i % 3 == 0 ? NrbfValue::Null() : NrbfValue::String("thumb_" + n))
        .Add("index", Int32Type(), NrbfValue::Int32(i))
        .Add("description", text, {})
        .Add("unlockType", NrbfType::Class("UnlockType", kLibrary), Unlock(kinds[i % 7]))
        .Add("unlockPrice", Int32Type(), NrbfValue::Int32(i * 100 - 50))
        .Add("isUnlocked", boolean, NrbfValue::Boolean(i % 2 == 0))
        .Add("isPublished", boolean, NrbfValue::Boolean(i % 3 != 0))
        .Add("isSelected", boolean, NrbfValue::Boolean(i == 1))
        .Add("count", Int32Type(), NrbfValue::Int32(i * 7))
        .Add("unlockPay", Int32Type(), NrbfValue::Int32(i % 4))
        .Add("complete", Int32Type(), NrbfValue::Int32(i / 2))
        .Add("bestRatings", NrbfType::PrimitiveArray(P::Int32), Ratings({i % 4, (i + 1) % 4, (i + 2) % 4}));
    return NrbfValue::Object(std::move(entry));
}

// Builds a new graph on each call, in three steps: default user data, the changes of the named
// case, then the root with its three lists. "fresh" takes the defaults as they are.
NrbfValue SaveGraph::Build(std::string_view name) {
    if (name == "mixed") {
        return Mixed();
    }
    constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
    auto user = User();
    // A case either sets a count and has plain entries made further down, or fills one of the
    // vectors itself when it needs to alter entries.
    int boys = 0;
    int girls = 0;
    int scenes = 0;
    std::vector<NrbfValue> boyEntries;
    std::vector<NrbfValue> sceneEntries;
    if (name == "lists") {
        // The sizes 1, 4 and 5 give a list with spare slots, a full one and one that has just
        // grown from 4 to 8.
        boys = 1, girls = 4, scenes = 5;
        Set(user, "coin", NrbfValue::Int32(1234));
        Set(user, "level", NrbfValue::Int32(7));
        Set(user, "_isVip", NrbfValue::Boolean(true));
        SetStats(user, {10, 12, 3, 40, 25, 2, 0, 3600, 9, 4, NrbfValue::String("B"), NrbfValue::String("organic")});
    } else if (name == "long") {
        // 17 scenes grow the array to 32 slots, so 15 nulls follow the entries. The tests with a
        // stale tail use this case as their longer file.
        scenes = 17, girls = 1;
    } else if (name == "extremes") {
        Set(user, "level", NrbfValue::Int32(kMin32));
        Set(user, "coin", NrbfValue::Int32(kMax32));
        Set(user, "totalCoinSpend", NrbfValue::Int32(-1));
        Set(user, "_limitedDateTime", NrbfValue::Int64(kMax64));
        Set(user, "_scaleCoin", NrbfValue::Single(std::numeric_limits<float>::max()));
        Set(user, "limitedPassTimeCountDown", NrbfValue::Double(std::numeric_limits<double>::lowest()));
        // Puts the ends of both integer widths in the statistics and leaves the two texts null.
        SetStats(user, {kMax32, kMin32, 0, kMin64, -1, 1, -1, kMax64, 0, 1, {}, {}});
        boyEntries = Entries(2);
        // The second entry has no ratings array at all, while the first gets one with the smallest
        // and largest Int32.
        Set(boyEntries[1], "bestRatings", {});
        Set(boyEntries[1], "unlockType", Unlock(9999));
        Set(boyEntries[1], "unlockPrice", NrbfValue::Int32(kMin32));
        Set(boyEntries[0], "bestRatings", Ratings({kMin32, 0, kMax32}));
    } else if (name == "floats") {
        // A NaN with its sign bit set, and below it negative zero. Neither can be told by ordinary
        // comparison, as NaN equals nothing and -0.0 equals 0.0, so the dump compares bits.
        Set(user, "_scaleCoin", NrbfValue::Single(std::bit_cast<float>(0xFFC00000u)));
        Set(user, "limitedPassTimeCountDown", NrbfValue::Double(std::bit_cast<double>(0x8000000000000000ull)));
        scenes = 1;
    } else if (name == "strings") {
        // One string object is used for the user's id and name and for the first scene's name, so
        // the uses after the first must become references.
        const auto shared = NrbfValue::String("Ünïcødé ✓ 日本語 😀");
        Set(user, "id", shared);
        // An empty string is an object of its own and must not turn into null, which
        // lastTimeUpdate is set to below.
        Set(user, "email", NrbfValue::String(""));
        Set(user, "name", shared);
        Set(user, "lastTimeUpdate", {});
        // 200 bytes exceed the 127 that a one-byte length prefix can express, so the prefix
        // becomes c8 01.
        Set(user, "fistTimeOpen", NrbfValue::String(std::string(200, 'x')));
        std::string accents;
        // Each é takes two bytes in UTF-8, so the text is 20000 bytes long and its length prefix
        // needs three bytes; the prefix counts bytes, not letters.
        for (int i = 0; i < 10000; ++i) {
            accents += "é";
        }
        SetStats(user, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, NrbfValue::String("C"), NrbfValue::String(accents)});
        sceneEntries = Entries(4);
        Set(sceneEntries[0], "name", shared);
        // Copies the value, not the text, so both entries refer to the same string object across
        // two members of the list.
        Set(sceneEntries[1], "id", Get(sceneEntries[0], "id"));
        Set(sceneEntries[2], "name", {});
        Set(sceneEntries[2], "id", {});
        // A no-break space, control characters, a quote and a backslash, which a text dump without
        // Hex would garble.
        Set(sceneEntries[3], "description", NrbfValue::String("\u00a0\t\n\"\\"));
    } else if (name != "fresh") {
        // An unknown name throws, so a misspelt case cannot pass as the default graph.
        throw std::logic_error("no test graph " + std::string(name));
    }
    // Entries the case prepared are kept; otherwise the count decides, and a count of zero leaves
    // the list empty.
    if (boyEntries.empty()) {
        boyEntries = Entries(boys);
    }
    if (sceneEntries.empty()) {
        sceneEntries = Entries(scenes);
    }
    // One NrbfList makes all three lists, because it hands the same empty array to the empty ones.
    // In "fresh" none of the lists has entries, so the second and third refer to the array of the
    // first.
    NrbfList lists;
    const auto saveData = NrbfType::Class("SaveData", kLibrary);
    const auto listType = NrbfType::SystemClass(NrbfList::TypeName(saveData));
    auto root = std::make_shared<NrbfObject>("GameData", kLibrary);
    // Members are added in the order they are to be written, so moving one would change the bytes
    // and the object numbers.
    root->Add("user", NrbfType::Class("UserData", kLibrary), user)
        .Add("boy_characters", listType, lists.Make(saveData, std::move(boyEntries)))
        .Add("girl_characters", listType, lists.Make(saveData, Entries(girls)))
        .Add("scenes", listType, lists.Make(saveData, std::move(sceneEntries)));
    return NrbfValue::Object(std::move(root));
}

std::filesystem::path SaveGraph::Fixture(const std::string& name) {
    // Starts from this source file's path and goes up two folders, from tests/engine/serial to
    // tests, so the stored files are read from the source tree.
    return std::filesystem::path(__FILE__).parent_path() / "../../fixtures/nrbf" / (name + ".bin");
}

std::filesystem::path SaveGraph::InteropSource() {
    return std::filesystem::path(__FILE__).parent_path() / "interop/SaveGraph.cs";
}

// A new Dumper per call starts the numbering at 1 again, which makes the dumps of two graphs
// comparable.
std::string SaveGraph::Dump(const NrbfValue& root) {
    Dumper dumper;
    dumper.Dump(root, "root");
    return dumper.text;
}

}  // namespace engine::test
