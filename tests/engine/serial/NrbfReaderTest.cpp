// The reader takes BinaryFormatter's streams field for field and refuses broken or hostile ones.
#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfObject.h"
#include "engine/serial/NrbfReader.h"
#include "tests/engine/serial/SaveGraph.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using engine::NrbfReader;
using engine::NrbfReadLimits;
using engine::test::SaveGraph;

std::string Fixture(const std::string& name) {
    return testing_support::ReadFile(SaveGraph::Fixture(name));
}

// Hand-made streams, record by record.
class Bytes {
public:
    // Appends the low eight bits of the value. Like the other builders it returns *this, so a
    // stream can be written as one chain.
    Bytes& U8(int value) {
        text_.push_back(static_cast<char>(value));
        return *this;
    }
    // Writes the lowest byte first, as the format demands: 1 becomes 01 00 00 00. The cast to
    // unsigned keeps the shifts well defined for negatives, and -1 becomes four ff bytes.
    Bytes& I32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            U8(static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff));
        }
        return *this;
    }
    // Writes the byte length before the text in groups of seven bits, lowest group first, with the
    // top bit set while more follow. 70000 gives f0 a2 04; an empty text gives a single zero byte.
    Bytes& Str(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        for (; length >= 0x80; length >>= 7) {
            U8(static_cast<int>((length & 0x7f) | 0x80));
        }
        U8(static_cast<int>(length));
        text_ += text;
        return *this;
    }
    // The 17-byte stream header: record 0, the root's object id, header id -1, then format version
    // 1 and 0.
    Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(std::int32_t id) { return U8(12).I32(id).Str("Lib"); }
    // ClassWithMembersAndTypes with one member of type Object, of library 2.
    Bytes& Holder(std::int32_t id, const std::string& name = "Holder") {
        // The value of "next" is left out, so the caller must go on with one record for it: a
        // reference, a null (10) or another Holder. Library 2 must be declared beforehand for the
        // stream to be valid.
        return U8(5).I32(id).Str(name).I32(1).Str("next").U8(2).I32(2);
    }
    // A reference may name an object that is defined later in the stream; several streams below
    // depend on that.
    Bytes& Ref(std::int32_t id) { return U8(9).I32(id); }
    Bytes& End() { return U8(11); }
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

TEST(NrbfReader, ReadsBinaryFormattersFilesFieldForField) {
    for (const auto& name : SaveGraph::Cases()) {
        const auto bytes = Fixture(name);
        const auto read = NrbfReader::Read(bytes);
        ASSERT_TRUE(read.ok()) << name << ": " << read.error;
        EXPECT_EQ(read.length, bytes.size());
        // Two graphs are compared through their dumps, which show values, types and sharing but no
        // addresses.
        EXPECT_EQ(SaveGraph::Dump(read.root), SaveGraph::Dump(SaveGraph::Build(name))) << name;
    }
}

TEST(NrbfReader, StopsAtTheMessageEndAndIgnoresWhatFollows) {
    const auto bytes = Fixture("fresh");
    // The rest of "long" imitates a file overwritten by a shorter save, and three ff bytes follow
    // it. The reader must stop at the message end and not look at either.
    const auto read = NrbfReader::Read(bytes + Fixture("long").substr(bytes.size()) + std::string(3, '\xff'));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.length, bytes.size());
    EXPECT_EQ(SaveGraph::Dump(read.root), SaveGraph::Dump(SaveGraph::Build("fresh")));
}

TEST(NrbfReader, RefusesEveryTruncationOfAFile) {
    const auto bytes = Fixture("fresh");
    // Tries each shorter length from the empty input up to the file without its last byte, the
    // message end record. A stream that lacks just that byte is still incomplete.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto read = NrbfReader::Read(std::string_view(bytes).substr(0, length));
        ASSERT_FALSE(read.ok()) << length;
        EXPECT_NE(read.error.find("byte "), std::string::npos) << length << ": " << read.error;
        // A failed read hands out no partial graph, so a caller cannot mistake a damaged save for
        // a small one.
        EXPECT_TRUE(read.root.IsNull());
    }
}

TEST(NrbfReader, SharesWhatTheStreamSharesWhereverObjectsAreDefined) {
    // Root 1 holds object 3 inline; object 4 then refers back to 3, and 1's class record
    // comes again in full for 4 instead of by id.
    const auto bytes = Bytes()
                           .Header()
                           .Library(2)
                           .Holder(1)
                           .Holder(3, "Inner")
                           .U8(10)
                           .Holder(4)
                           .Ref(3)
                           .End()
                           .str();
    // Object 3 is defined in the middle of object 1's member slot, and its own "next" is the null
    // record. Object 4 is not reachable from the root, but it has to be parsed without error
    // before the message end.
    const auto read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    const auto* inner = read.root.AsObject()->Find("next");
    ASSERT_NE(inner->AsObject(), nullptr);
    EXPECT_EQ(inner->AsObject()->className(), "Inner");
    EXPECT_EQ(inner->AsObject()->libraryName(), "Lib");
    EXPECT_TRUE(inner->AsObject()->Find("next")->IsNull());
}

TEST(NrbfReader, RefusesMalformedAndHostileStreamsWithAMessage) {
    const auto big = std::string(70000, 'n');
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    Bytes chain;
    chain.Header().Library(2);
    // Objects 1 to 70 each point ahead to the next one and 71 ends the chain with a null, which
    // makes 71 levels against a limit of 64. The records lie side by side, so the depth arises
    // from the references alone.
    for (int id = 1; id <= 70; ++id) {
        chain.Holder(id).Ref(id + 1);
    }
    chain.Holder(71).U8(10).End();
    Bytes repeated;
    // The root carries a member name of 70000 characters. The loop then adds objects by record 1,
    // which takes its class layout from object 1: ten bytes each, yet each repeats the long name.
    // 1998 of them would stand for about 140 million characters. Their ids start at 3 because 2 is
    // the library.
    repeated.Header().Library(2).U8(5).I32(1).Str("Root").I32(1).Str(big).U8(2).I32(2).U8(10);
    for (int id = 2; id < 2000; ++id) {
        repeated.U8(1).I32(id + 1).I32(1).U8(10);
    }
    repeated.End();
    // Each stream breaks one rule, and the message shows which check caught it. The huge arrays
    // claim up to 0x7fffffff slots from a few bytes, so they must be refused before memory is
    // taken; the rectangle's three lengths multiply to about 2 to the power 93, beyond 64 bits.
    // Length prefix ff 7f means 16383 bytes, which are not there, while ff ff ff ff 7f needs more
    // than 32 bits. The null run of 3 meets an array of 2.
    const Case cases[] = {
        {"empty", "", "truncated in the stream header"},
        {"not nrbf", "PK\x03\x04", "not an MS-NRBF stream"},
        {"version", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().str(), "unsupported format version 2.0"},
        {"no root", Bytes().Header().End().str(), "root object 1 is not in the stream"},
        {"dangling", Bytes().Header().Library(2).Holder(1).Ref(9).End().str(), "reference to undefined object 9"},
        {"twice", Bytes().Header().Library(2).Holder(1).U8(10).Holder(1).U8(10).End().str(), "1 defined twice"},
        {"cycle", Bytes().Header().Library(2).Holder(1).Ref(3).Holder(3).Ref(1).End().str(), "cycle"},
        {"unreachable cycle", Bytes().Header().Library(2).Holder(1).U8(10).Holder(3).Ref(4).Holder(4).Ref(3).End().str(), "cycle"},
        {"deep", chain.str(), "objects nest deeper than 64"},
        {"unknown library", Bytes().Header().Holder(1).U8(10).End().str(), "unknown library 2"},
        {"unknown record", Bytes().Header().U8(42).End().str(), "unexpected record 42 between objects"},
        {"end inside", Bytes().Header().Library(2).Holder(1).End().str(), "unexpected record 11 inside an object"},
        {"null run in members", Bytes().Header().Library(2).Holder(1).U8(13).U8(1).End().str(), "null run among class members"},
        {"null run too long", Bytes().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End().str(), "does not fit its array"},
        {"huge primitive array", Bytes().Header().U8(15).I32(1).I32(0x7fffffff).U8(8).End().str(), "longer than the input"},
        {"huge null array", Bytes().Header().U8(16).I32(1).I32(0x7fffffff).U8(14).I32(0x7fffffff).End().str(), "claim more slots"},
        {"huge rectangle", Bytes().Header().U8(7).I32(1).U8(2).I32(3).I32(0x7fffffff).I32(0x7fffffff).I32(0x7fffffff).U8(2).End().str(), "claim more slots"},
        {"string past the end", Bytes().Header().U8(6).I32(1).U8(0xff).U8(0x7f).str(), "truncated in a string"},
        {"bad length prefix", Bytes().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x7f).str(), "bad length prefix"},
        {"bad primitive", Bytes().Header().U8(15).I32(1).I32(1).U8(4).End().str(), "unknown primitive type 4"},
        {"bad member type", Bytes().Header().Library(2).U8(5).I32(1).Str("C").I32(1).Str("m").U8(9).End().str(), "unknown member type 9"},
        {"primitive in a string slot", Bytes().Header().U8(17).I32(1).I32(1).U8(8).U8(8).I32(5).End().str(), "a slot of type System.String holds a System.Int32"},
        {"array in a string slot", Bytes().Header().U8(17).I32(1).I32(1).Ref(2).U8(16).I32(2).I32(0).End().str(), "refers to object 2 of another kind"},
        {"repeated long names", repeated.str(), "repeat more class and library names"},
        {"remoting", Bytes().Header().U8(21).End().str(), "remoting records are not supported"},
    };
    for (const auto& c : cases) {
        const auto read = NrbfReader::Read(c.bytes);
        EXPECT_FALSE(read.ok()) << c.what;
        // Looks for a fragment of the message, so its surrounding words may change while the cause
        // must stay recognisable.
        EXPECT_NE(read.error.find(c.message), std::string::npos) << c.what << ": " << read.error;
        EXPECT_TRUE(read.root.IsNull()) << c.what;
    }
}

TEST(NrbfReader, LimitsScaleWithTheInput) {
    // 300 null slots from a few bytes: within the default allowance, beyond a strict one.
    const auto bytes = Bytes().Header().U8(16).I32(1).I32(300).U8(14).I32(300).End().str();
    EXPECT_TRUE(NrbfReader::Read(bytes).ok());
    // The stream has 17 header bytes, 9 for the array, 5 for the null run and 1 for the end, 32 in
    // total. One slot per byte with nothing on top falls far short of the 300 claimed.
    const auto strict = NrbfReader::Read(bytes, NrbfReadLimits{.slotsPerByte = 1, .slotAllowance = 0});
    EXPECT_FALSE(strict.ok());
    EXPECT_NE(strict.error.find("claim more slots"), std::string::npos) << strict.error;
}

}  // namespace
