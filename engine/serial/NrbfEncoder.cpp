// MS-NRBF records as bytes and BinaryFormatter's id counter.
#include "engine/serial/NrbfEncoder.h"

#include <utility>

namespace engine {

namespace {

constexpr std::int32_t kHeaderId = -1;

}  // namespace

void NrbfEncoder::Text(std::string_view text) {
    // The reader takes length prefixes of 31 bits at most, so the size is checked before the cast
    // to 32 bits could cut it. A refused text adds none of its own bytes, just the error.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        Fail("a string is longer than 2 GiB");
        return;
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go out per byte, lowest first, with the top bit set while more follow. A length
    // of 300 becomes 0xAC 0x02: the low bits 0x2C with the flag, then 300 >> 7 = 2. A length of 0
    // skips the loop and still writes one byte.
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80u));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    out_.append(text);
}

void NrbfEncoder::Header(std::int32_t rootId) {
    Record(NrbfRecordType::SerializedStreamHeader);
    Little(rootId);
    Little(kHeaderId);
    Little(std::int32_t{1});
    Little(std::int32_t{0});
}

void NrbfEncoder::String(std::int32_t id, std::string_view text) {
    Record(NrbfRecordType::BinaryObjectString);
    Little(id);
    Text(text);
}

void NrbfEncoder::Reference(std::int32_t id) {
    Record(NrbfRecordType::MemberReference);
    Little(id);
}

void NrbfEncoder::Nulls(std::int64_t count) {
    // One null takes a record code alone, 2 to 255 a code and one byte, 256 and up a code and four
    // bytes.
    if (count == 1) {
        Null();
    } else if (count > 1 && count < 256) {
        Record(NrbfRecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        Record(NrbfRecordType::ObjectNullMultiple);
        Little(static_cast<std::int32_t>(count));
    }
}

void NrbfEncoder::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    Record(NrbfRecordType::ClassWithId);
    Little(id);
    Little(metadataId);
}

void NrbfEncoder::TypeInfo(const NrbfType& type) {
    switch (type.kind()) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(type.primitive()));
            break;
        case NrbfBinaryType::SystemClass:
            Text(type.className());
            break;
        case NrbfBinaryType::Class:
            Text(type.className());
            Little(LibraryId(type.libraryName()));
            break;
        default:
            break;
    }
}

void NrbfEncoder::ArraySingle(NrbfRecordType record, std::int32_t id, std::int32_t length) {
    Record(record);
    Little(id);
    Little(length);
}

void NrbfEncoder::ArraySinglePrimitive(std::int32_t id, std::int32_t length, NrbfPrimitiveType element) {
    ArraySingle(NrbfRecordType::ArraySinglePrimitive, id, length);
    Byte(static_cast<std::uint8_t>(element));
}

bool NrbfEncoder::BinaryArray(std::int32_t id, NrbfArrayShape shape, std::span<const std::int32_t> lengths,
                              std::span<const std::int32_t> lowerBounds, const NrbfType& element) {
    // A library is a record of its own, so it has to go out before the first byte of the array
    // record; written any later it would land in the middle of this one.
    if (element.kind() == NrbfBinaryType::Class && !Library(element.libraryName())) {
        return false;
    }
    Record(NrbfRecordType::BinaryArray);
    Little(id);
    Byte(static_cast<std::uint8_t>(shape));
    Little(static_cast<std::int32_t>(lengths.size()));
    for (const auto length : lengths) {
        Little(length);
    }
    // The shape byte alone tells a reader whether bounds follow, one per dimension or none, so the
    // caller's span must agree with the shape.
    for (const auto bound : lowerBounds) {
        Little(bound);
    }
    Byte(static_cast<std::uint8_t>(element.kind()));
    TypeInfo(element);
    return true;
}

bool NrbfEncoder::Step() {
    // Checked before the increment, as signed overflow is undefined. The first id drawn is 1.
    if (counter_ == std::numeric_limits<std::int32_t>::max()) {
        return Fail("graph has too many objects for 32-bit ids");
    }
    ++counter_;
    return true;
}

// Looking up A, A, B, A, C gives ids 1, 1, 2, 1, 4: the second A is an immediate repeat and draws
// nothing, while the later A draws 3 and drops it, because try_emplace keeps the id already
// stored. False also comes back when the counter runs out, which ok() tells apart.
bool NrbfEncoder::Lookup(const void* identity, std::int32_t& id) {
    if (identity == previous_) {
        id = previousId_;
        return false;
    }
    if (!Step()) {
        return false;
    }
    const auto [it, isNew] = ids_.try_emplace(identity, counter_);
    previous_ = identity;
    previousId_ = it->second;
    id = it->second;
    return isNew;
}

bool NrbfEncoder::Next(std::int32_t& id) {
    if (!Step()) {
        return false;
    }
    // Nothing looked up is this object, so no lookup counts as its repeat.
    previous_ = nullptr;
    id = counter_;
    return true;
}

bool NrbfEncoder::NextValueType(std::int32_t& id) {
    if (!Step()) {
        return false;
    }
    // The number is drawn from the shared counter, so after id 4 a value type gets -5 and the next
    // object 6. The previous object stays remembered, so looking it up again right after still
    // counts as a repeat.
    id = -counter_;
    return true;
}

bool NrbfEncoder::Library(std::string_view name) {
    // A known name draws no id and writes nothing, which keeps later ids in step.
    if (libraries_.contains(name)) {
        return true;
    }
    if (!Step()) {
        return false;
    }
    libraries_.emplace(std::string(name), counter_);
    Record(NrbfRecordType::BinaryLibrary);
    Little(counter_);
    Text(name);
    return true;
}

bool NrbfEncoder::Fail(std::string message) {
    if (error_.empty()) {
        error_ = std::move(message);
    }
    return false;
}

}  // namespace engine
