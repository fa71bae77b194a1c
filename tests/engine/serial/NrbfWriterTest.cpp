// The writer lays out records as BinaryFormatter does and refuses graphs it cannot write faithfully.
#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfObject.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/SaveGraph.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::NrbfArray;
using engine::NrbfObject;
using engine::NrbfType;
using engine::NrbfValue;
using engine::NrbfWriter;
using engine::test::SaveGraph;

// The explicit length is needed because the data starts with a zero byte, at which a plain C
// string would end. The bytes are record 0, root id 1, header id -1 and version 1.0, so expected
// streams built on it must have their root as object 1.
const std::string kHeader("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);

// The stored files were written by BinaryFormatter (interop/SaveGraph.cs "write").
TEST(NrbfWriter, WritesTheBytesBinaryFormatterWroteForEachGraph) {
    for (const auto& name : SaveGraph::Cases()) {
        const auto expected = testing_support::ReadFile(SaveGraph::Fixture(name));
        // Stops on an empty stored file, so that it is not reported as a difference in the written
        // bytes.
        ASSERT_FALSE(expected.empty()) << name;
        const auto written = NrbfWriter::Write(SaveGraph::Build(name));
        ASSERT_TRUE(written.ok()) << written.error;
        EXPECT_EQ(written.bytes, expected) << name;
    }
}

TEST(NrbfWriter, CompressesNullRunsInArraysAsBinaryFormatterDoes) {
    struct Case {
        int nulls;
        std::string records;
    };
    // One null is record 0a. Runs of 2 to 255 use 0d with a one-byte count, and longer ones use 0e
    // with a four-byte count, lowest byte first: 300 is 0x012c, hence 2c 01 00 00. The cases sit
    // on both sides of each change of record.
    const Case cases[] = {
        {1, std::string("\x0a", 1)},
        {2, std::string("\x0d\x02", 2)},
        {255, std::string("\x0d\xff", 2)},
        {256, std::string("\x0e\x00\x01\x00\x00", 5)},
        {300, std::string("\x0e\x2c\x01\x00\x00", 5)},
    };
    for (const auto& c : cases) {
        // Default-constructed values are null. The 7 behind them closes the run, so the array has
        // one element more than there are nulls.
        std::vector<NrbfValue> elements(static_cast<std::size_t>(c.nulls));
        elements.push_back(NrbfValue::Int32(7));
        const auto written = NrbfWriter::Write(NrbfValue::Array(std::make_shared<NrbfArray>(NrbfType::Object(), elements)));
        ASSERT_TRUE(written.ok()) << written.error;
        std::string length(4, '\0');
        // Two bytes are enough for lengths up to 301: 300 nulls give 301, or 0x012d, written as 2d
        // 01 00 00.
        length[0] = static_cast<char>((c.nulls + 1) & 0xff);
        length[1] = static_cast<char>((c.nulls + 1) >> 8);
        // ArraySingleObject 1, the run, then 7 as a typed Int32, then the message end.
        const auto expected = kHeader + std::string("\x10\x01\x00\x00\x00", 5) + length + c.records +
                              std::string("\x08\x08\x07\x00\x00\x00\x0b", 7);
        EXPECT_EQ(written.bytes, expected) << c.nulls << " nulls";
    }
}

TEST(NrbfWriter, RefusesGraphsItCannotWriteFaithfully) {
    auto mistyped = std::make_shared<NrbfObject>("Item", "Lib");
    // Add accepts a text in an Int32 member, so the mismatch has to be found by Write.
    mistyped->Add("count", NrbfType::Primitive(engine::NrbfPrimitiveType::Int32), NrbfValue::String("3"));
    auto misshapen = std::make_shared<NrbfArray>(NrbfType::Primitive(engine::NrbfPrimitiveType::Int32),
                                                 std::vector<NrbfValue>{NrbfValue::Int32(1)});
    // A shape of 2 by 2 calls for four elements, but the array has one.
    misshapen->SetShape(engine::NrbfArrayShape::Rectangular, {2, 2}, {});
    // A value type holding itself inline would never end.
    auto selfish = std::make_shared<NrbfObject>("Loop", "Lib");
    selfish->SetValueType(true);
    selfish->Add("next", NrbfType::Class("Loop", "Lib"), NrbfValue::Object(selfish));
    // The self-containing value needs an outer object as root, so that it is met as a member and
    // written inline.
    auto holder = std::make_shared<NrbfObject>("Holder", "Lib");
    holder->Add("loop", NrbfType::Class("Loop", "Lib"), NrbfValue::Object(selfish));

    const std::pair<NrbfValue, std::string> cases[] = {
        {NrbfValue::Null(), "the root must be"},
        {NrbfValue::Int32(1), "the root must be"},
        {NrbfValue::Object(mistyped), "member count of Item does not hold a value of its declared type System.Int32"},
        {NrbfValue::Array(misshapen), "array lengths do not match"},
        {NrbfValue::Object(holder), "value types nest deeper than 64"},
    };
    for (const auto& [root, message] : cases) {
        const auto written = NrbfWriter::Write(root);
        EXPECT_FALSE(written.ok());
        // A refused graph yields no bytes at all, so half a stream can never end up in a file.
        EXPECT_TRUE(written.bytes.empty());
        EXPECT_NE(written.error.find(message), std::string::npos) << written.error;
    }
    selfish->members().clear();  // breaks the cycle so the test frees it
}

TEST(NrbfWriter, WritesOneStringObjectOnceAndEqualTextsTwice) {
    // Copies of this value stand for one string object. The writer goes by identity, not by text,
    // so "b" with the same letters is another object.
    const auto shared = NrbfValue::String("same");
    auto item = std::make_shared<NrbfObject>("Item", "Lib");
    item->Add("a", NrbfType::String(), shared)
        .Add("b", NrbfType::String(), NrbfValue::String("same"))
        .Add("c", NrbfType::String(), shared);
    const auto written = NrbfWriter::Write(NrbfValue::Object(item));
    ASSERT_TRUE(written.ok()) << written.error;
    // Object 1 and library 2 take the first ids, so the strings become 3 and 4. The tail is 10
    // bytes for each string record (type, id, length, four letters), 5 for the reference and 1 for
    // the message end: 26.
    const auto values = written.bytes.substr(written.bytes.size() - 26);
    // BinaryObjectString 3, BinaryObjectString 4 (another object), then a reference to 3.
    EXPECT_EQ(values, std::string("\x06\x03\x00\x00\x00\x04same\x06\x04\x00\x00\x00\x04same\x09\x03\x00\x00\x00\x0b", 26));
}

}  // namespace
