// MS-NRBF reader: one pass over the records with an explicit stack into a flat document, references
// resolved at the end; the object graph, when asked for, is built from the document.
#include "engine/serial/NrbfReader.h"

#include "engine/serial/NrbfObject.h"
#include "engine/serial/NrbfRecordType.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Kind = NrbfValueKind;

// What an id names: a string, object or array by its index in the document. Packed in one
// word, as the tables of them are as long as the highest id; zeroed, it names nothing.
class Named {
public:
    Named() = default;
    // The kind takes the low three bits and the index the rest, so index 5 is stored as 40 plus
    // the kind. Kinds must stay below 8 or they would spill into the index.
    Named(Kind kind, std::size_t index) : bits_(static_cast<std::uint64_t>(index) << 3 | static_cast<std::uint64_t>(kind)) {}

    Kind kind() const { return static_cast<Kind>(bits_ & 7); }
    std::size_t index() const { return static_cast<std::size_t>(bits_ >> 3); }

private:
    std::uint64_t bits_ = 0;
};

// BinaryFormatter counts ids up from 1, and down from -1 for value types, so nearly every id
// fits a table indexed by it; the few beyond the input's size, which no honest stream has, go
// to a map.
class IdTable {
public:
    explicit IdTable(std::size_t limit) : limit_(limit) {}

    // False when the id is taken.
    bool Insert(std::int32_t id, const Named& named) {
        if (!IsDense(id)) {
            return others_.emplace(id, named).second;
        }
        auto& table = id > 0 ? positive_ : negative_;
        const auto index = Magnitude(id);
        // An id is its own index, so entry 0 stays empty. With a limit of 100, id 10 on a table of
        // 10 entries grows it to 20, and id 60 on one of 60 grows it to 101, the cap, instead of
        // 120.
        if (index >= table.size()) {
            // Ahead of the ids to come, which mostly count up one by one.
            table.resize(std::min(limit_ + 1, std::max(index + 1, 2 * table.size())));
        }
        // A kind of Null marks a free entry, so whatever is inserted needs another kind; the class
        // table stores Kind::Object for this reason.
        if (table[index].kind() != Kind::Null) {
            return false;
        }
        table[index] = named;
        return true;
    }

    void Reserve(std::size_t ids) {
        positive_.reserve(std::min(ids, limit_ + 1));
        negative_.reserve(std::min(ids, limit_ + 1));
    }

    const Named* Find(std::int32_t id) const {
        if (!IsDense(id)) {
            const auto found = others_.find(id);
            return found == others_.end() ? nullptr : &found->second;
        }
        const auto& table = id > 0 ? positive_ : negative_;
        const auto index = Magnitude(id);
        // An id past the end and an unused entry within the table both count as absent. The
        // pointer holds until the next Insert, which may move the table.
        return index < table.size() && table[index].kind() != Kind::Null ? &table[index] : nullptr;
    }

private:
    static std::size_t Magnitude(std::int32_t id) {
        // Widened before the sign changes, since the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        return static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : static_cast<std::int64_t>(id));
    }
    // Id 0 belongs to neither table and goes to the map.
    bool IsDense(std::int32_t id) const { return id != 0 && Magnitude(id) <= limit_; }

    std::size_t limit_;
    std::vector<Named> positive_;
    std::vector<Named> negative_;
    std::unordered_map<std::int32_t, Named> others_;
};

// The slots still to fill in the innermost open object or array. The types are the class's
// member types, or the array's one element type; the document never moves either.
struct Frame {
    const NrbfType* types = nullptr;
    bool array = false;
    // An index into the document's slots, not a pointer, because those slots grow while children
    // are read.
    std::size_t first = 0;
    std::size_t count = 0;
    // The object or array that owns the slots, as its number in nodes_; edges start from it.
    std::size_t node = 0;
    std::size_t next = 0;

    // Valid only while next is below count: a full frame has no type for its next slot, so Run
    // pops it before FillSlot looks.
    const NrbfType& type() const { return array ? *types : types[next]; }
};

// A reference read from the stream, kept until the end because its target may come later. It
// remembers the slot to fill, the slot's declared type for the check, and the node that holds it
// for the graph's edges.
struct Fixup {
    std::size_t slot;
    const NrbfType* type;
    std::size_t node;
    std::int32_t id;
    // Found once the stream has been read.
    Named target;
};

std::string Name(NrbfRecordType record) { return std::to_string(static_cast<int>(record)); }

}  // namespace

// Parses one input once. Run reads records in a loop, with stack_ standing in for recursion: a
// record that creates an object or array goes through Register, which numbers it and fills the
// parent's slot, and then Open, which queues its own slots. Methods that read return false after
// Fail, and callers pass that straight up. Finish resolves references once the last record is in.
class NrbfParser {
public:
    // Both budgets grow with the input: with an allowance of 1000 and 4 slots per byte, 500 bytes
    // may claim 3000 slots. The id tables take the input size as their limit, so a single huge id
    // cannot make them outgrow the stream.
    NrbfParser(std::string_view in, const NrbfReadLimits& limits)
        : in_(in),
          limits_(limits),
          slotBudget_(limits.slotAllowance + limits.slotsPerByte * in.size()),
          copyBudget_(limits.copyAllowance + limits.copiedBytesPerByte * in.size()),
          classes_(in.size()),
          ids_(in.size()) {}

    NrbfParseResult Run();
    static NrbfValue Graph(const NrbfDocument& document);

private:
    using Slot = NrbfDocument::Slot;

    bool Fail(std::string message);
    bool Truncated(const char* what);
    bool Need(std::size_t bytes, const char* what) {
        // Written as a subtraction so that a large request cannot overflow. It does not wrap,
        // because pos_ moves only after a check like this one and so stays within the input.
        if (in_.size() - pos_ >= bytes) [[likely]] {
            return true;
        }
        return Truncated(what);
    }
    bool Byte(std::uint8_t& value, const char* what) {
        if (!Need(1, what)) {
            return false;
        }
        value = static_cast<std::uint8_t>(in_[pos_++]);
        return true;
    }
    template <typename T>
    bool Little(T& value, const char* what) {
        if (!Need(sizeof(T), what)) {
            return false;
        }
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, in_.data() + pos_, sizeof(T));
        } else {
            using Unsigned = std::make_unsigned_t<T>;
            Unsigned bits = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                // Each byte is widened unsigned before its shift, or one above 0x7F would smear
                // its sign over the higher bytes. Bytes 2C 01 give 0x2C | 0x01 << 8 = 300.
                bits = static_cast<Unsigned>(bits | (static_cast<Unsigned>(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i)));
            }
            value = static_cast<T>(bits);
        }
        pos_ += sizeof(T);
        return true;
    }
    // Signed values land sign-extended, which is what the slot keeps.
    template <typename T>
    bool Bits(Slot& slot, const char* what) {
        T value{};
        if (!Little(value, what)) {
            return false;
        }
        // The type the caller reads as decides the upper bits: 0xFF read as an SByte is -1 and
        // fills all 64 bits, while as a Byte it stays 255. Single and Double are read as unsigned
        // integers, so their bit patterns arrive unchanged.
        slot.bits = static_cast<std::uint64_t>(value);
        return true;
    }
    bool Count(std::int32_t& value, const char* what);
    bool Text(std::string_view& value, const char* what);
    bool Primitive(NrbfPrimitiveType type, Slot& slot) {
        // Kind and type are set first, and the readers below then change only the bits. For a
        // Decimal these are an index into the document's texts rather than the value.
        slot = {Kind::Primitive, type, 0};
        switch (type) {
            case NrbfPrimitiveType::Boolean: return Bits<std::uint8_t>(slot, "a Boolean");
            case NrbfPrimitiveType::Byte: return Bits<std::uint8_t>(slot, "a Byte");
            case NrbfPrimitiveType::SByte: return Bits<std::int8_t>(slot, "an SByte");
            case NrbfPrimitiveType::Int16: return Bits<std::int16_t>(slot, "an Int16");
            case NrbfPrimitiveType::UInt16: return Bits<std::uint16_t>(slot, "a UInt16");
            case NrbfPrimitiveType::Int32: return Bits<std::int32_t>(slot, "an Int32");
            case NrbfPrimitiveType::UInt32: return Bits<std::uint32_t>(slot, "a UInt32");
            case NrbfPrimitiveType::Int64: return Bits<std::int64_t>(slot, "an Int64");
            case NrbfPrimitiveType::UInt64: return Bits<std::uint64_t>(slot, "a UInt64");
            case NrbfPrimitiveType::TimeSpan: return Bits<std::int64_t>(slot, "a TimeSpan");
            case NrbfPrimitiveType::DateTime: return Bits<std::int64_t>(slot, "a DateTime");
            case NrbfPrimitiveType::Single: return Bits<std::uint32_t>(slot, "a Single");
            case NrbfPrimitiveType::Double: return Bits<std::uint64_t>(slot, "a Double");
            case NrbfPrimitiveType::Decimal: return Decimal(slot);
            case NrbfPrimitiveType::Char: return Char(slot);
        }
        return Fail("unknown primitive type");
    }
    bool Decimal(Slot& slot);
    bool Char(Slot& slot);
    bool PrimitiveType(NrbfPrimitiveType& type);
    bool TypeInfo(NrbfBinaryType kind, NrbfType& type);
    bool LibraryName(std::int32_t id, std::string& name);

    bool Header();
    bool Library();
    bool TopLevel(NrbfRecordType record);
    bool FillSlot();
    // Reads a record that creates an object, an array or a string; placed in the slot if any.
    bool Create(NrbfRecordType record, const Frame* parent);
    bool ClassRecord(NrbfRecordType record, const Frame* parent);
    bool ArrayRecord(NrbfRecordType record, const Frame* parent);
    bool StringRecord(const Frame* parent);
    bool Register(std::int32_t id, Kind kind, std::size_t index, const Frame* parent);
    bool Open(const NrbfType* types, bool array, std::size_t first, std::size_t count);
    bool Claim(std::uint64_t slots);
    bool Copy(std::size_t bytes);
    bool Finish();
    bool CheckGraph();
    void Reserve();
    const NrbfType* Keep(NrbfType type);
    const NrbfType* Plain(NrbfBinaryType kind, NrbfPrimitiveType primitive);

    std::string_view in_;
    std::size_t pos_ = 0;
    NrbfReadLimits limits_;
    std::size_t slotBudget_;
    std::size_t copyBudget_;
    std::string error_;
    std::int32_t rootId_ = 0;

    NrbfDocument document_;
    // The document's one copy of each element type without names, by kind and primitive.
    std::array<const NrbfType*, 8 * 17> plainTypes_{};
    // The names are views into the input.
    std::unordered_map<std::int32_t, std::string_view> libraries_;
    // Class metadata ids to the document's classes, by index.
    IdTable classes_;
    IdTable ids_;
    // Each node's object id, and the node of each object and array; the edges from a node to
    // what it holds, inline ones first in stream order.
    std::vector<std::int32_t> nodes_;
    std::vector<std::size_t> objectNodes_;
    std::vector<std::size_t> arrayNodes_;
    std::vector<std::pair<std::size_t, std::size_t>> edges_;
    std::vector<Fixup> fixups_;
    std::vector<Frame> stack_;
};

// Room for what a stream of BinaryFormatter's shape holds (a slot for every 5 or so bytes, an
// object or a string for every 40 or so), so that reading it grows nothing. Only what is filled
// is touched, so a guess on the large side costs address space, not memory.
const NrbfType* NrbfParser::Keep(NrbfType type) {
    // A type without names is fully told by its kind and primitive, so one copy is shared. One
    // with names gets an entry of its own. Callers hold on to the pointer while more types are
    // added, so the container must not move its elements.
    if (type.className().empty() && type.libraryName().empty()) {
        return Plain(type.kind(), type.primitive());
    }
    return &document_.types_.emplace_back(std::move(type));
}

const NrbfType* NrbfParser::Plain(NrbfBinaryType kind, NrbfPrimitiveType primitive) {
    // One row of 17 primitive codes for each of 8 kinds, which makes the last index 7 * 17 + 16 =
    // 135. A kind or code beyond these ranges would need a larger array. Entries are made on first
    // use.
    auto& kept = plainTypes_[static_cast<std::size_t>(kind) * 17 + static_cast<std::size_t>(primitive)];
    if (!kept) {
        switch (kind) {
            case NrbfBinaryType::Primitive: kept = &document_.types_.emplace_back(NrbfType::Primitive(primitive)); break;
            case NrbfBinaryType::PrimitiveArray: kept = &document_.types_.emplace_back(NrbfType::PrimitiveArray(primitive)); break;
            case NrbfBinaryType::String: kept = &document_.types_.emplace_back(NrbfType::String()); break;
            case NrbfBinaryType::ObjectArray: kept = &document_.types_.emplace_back(NrbfType::ObjectArray()); break;
            case NrbfBinaryType::StringArray: kept = &document_.types_.emplace_back(NrbfType::StringArray()); break;
            default: kept = &document_.types_.emplace_back(NrbfType::Object()); break;
        }
    }
    return kept;
}

void NrbfParser::Reserve() {
    // Inputs above 1 MiB reserve as if they were 1 MiB: 262144 slots, 32768 objects and 16384
    // arrays. Beyond that the vectors grow as usual.
    constexpr std::size_t kMostReserved = std::size_t{1} << 20;
    const auto bytes = std::min(in_.size(), kMostReserved);
    document_.slots_.reserve(bytes / 4);
    ids_.Reserve(bytes / 8);
    document_.objects_.reserve(bytes / 32);
    document_.arrays_.reserve(bytes / 64);
    document_.texts_.reserve(bytes / 32);
    nodes_.reserve(bytes / 32);
    objectNodes_.reserve(bytes / 32);
    arrayNodes_.reserve(bytes / 64);
    edges_.reserve(bytes / 32);
    fixups_.reserve(bytes / 32);
}

bool NrbfParser::Fail(std::string message) {
    // The first message wins, as it is closest to the cause. The position is where reading had got
    // to, which for a bad value is usually just past it.
    if (error_.empty()) {
        error_ = "byte " + std::to_string(pos_) + ": " + std::move(message);
    }
    return false;
}

bool NrbfParser::Truncated(const char* what) { return Fail(std::string("truncated in ") + what); }

bool NrbfParser::Count(std::int32_t& value, const char* what) {
    if (!Little(value, what)) {
        return false;
    }
    // Counts are signed in the stream. Callers cast the result to an unsigned size, where -1 would
    // turn into a huge length.
    if (value < 0) {
        return Fail(std::string("negative ") + what);
    }
    return true;
}

bool NrbfParser::Text(std::string_view& value, const char* what) {
    std::uint32_t length = 0;
    // Undoes the encoder's seven-bit groups: AC 02 gives 0x2C | 2 << 7 = 300.
    for (int shift = 0;; shift += 7) {
        std::uint8_t part = 0;
        if (!Byte(part, what)) {
            return false;
        }
        // Four bytes have supplied 28 bits, so the fifth may add three more. The test also refuses
        // a continuation bit there, which ends the loop after five bytes at the latest.
        if (shift == 28 && part > 0x07) {
            return Fail(std::string("bad length prefix of ") + what);
        }
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) {
            break;
        }
    }
    if (!Need(length, what)) {
        return false;
    }
    // A view, not a copy: texts of the document point into the input, which must stay alive as
    // long as they are used.
    value = in_.substr(pos_, length);
    pos_ += length;
    return true;
}

bool NrbfParser::PrimitiveType(NrbfPrimitiveType& type) {
    std::uint8_t wire = 0;
    if (!Byte(wire, "a primitive type")) {
        return false;
    }
    const auto known = NrbfType::PrimitiveFromWire(wire);
    if (!known) {
        return Fail("unknown primitive type " + std::to_string(wire));
    }
    type = *known;
    return true;
}

bool NrbfParser::Decimal(Slot& slot) {
    std::string_view text;
    if (!Text(text, "a Decimal")) return false;
    // The digits stay text. The slot keeps the index this push is about to take, so the size has
    // to be read first.
    slot.bits = document_.texts_.size();
    document_.texts_.push_back(text);
    return true;
}

// One UTF-16 unit as UTF-8: one to three bytes.
bool NrbfParser::Char(Slot& slot) {
    std::uint8_t lead = 0;
    if (!Byte(lead, "a Char")) return false;
    std::uint32_t unit = lead;
    int more = 0;
    // The lead byte tells the length: below 0x80 it is the character itself, from 0xC2 one byte
    // follows, from 0xE0 two. E2 82 AC starts as 2, becomes 2 << 6 | 2 = 130, then 130 << 6 | 0x2C
    // = 0x20AC. Leads from 0xF0 are refused, since four-byte sequences encode characters that need
    // two UTF-16 units.
    if (lead >= 0xE0 && lead < 0xF0) {
        unit = lead & 0x0Fu;
        more = 2;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        unit = lead & 0x1Fu;
        more = 1;
    } else if (lead >= 0x80) {
        return Fail("bad UTF-8 in a Char");
    }
    for (int i = 0; i < more; ++i) {
        std::uint8_t next = 0;
        if (!Byte(next, "a Char")) return false;
        if ((next & 0xC0) != 0x80) {
            return Fail("bad UTF-8 in a Char");
        }
        unit = (unit << 6) | (next & 0x3Fu);
    }
    // Three bytes for a unit that fits in two are an overlong form and not valid UTF-8. For two
    // bytes the lower limit of 0xC2 on the lead already rules this out.
    if (more == 2 && unit < 0x800) {
        return Fail("bad UTF-8 in a Char");
    }
    slot.bits = static_cast<char16_t>(unit);
    return true;
}

bool NrbfParser::LibraryName(std::int32_t id, std::string& name) {
    // A library must have been defined earlier in the stream than the record that names it.
    const auto found = libraries_.find(id);
    if (found == libraries_.end()) {
        return Fail("unknown library " + std::to_string(id));
    }
    name = found->second;
    // A four-byte id can ask for a long name again and again, so the copy is charged here. Class
    // names in TypeInfo are spelled out in the record and need no such charge.
    return Copy(name.size());
}

bool NrbfParser::TypeInfo(NrbfBinaryType kind, NrbfType& type) {
    NrbfPrimitiveType primitive{};
    std::string_view name;
    std::string library;
    std::int32_t libraryId = 0;
    // Only four kinds carry extra bytes: the two primitive ones a type code, a system class its
    // name, a class its name and library id. The rest read nothing, so a kind sorted into the
    // wrong case would shift everything read after it.
    switch (kind) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            if (!PrimitiveType(primitive)) return false;
            type = kind == NrbfBinaryType::Primitive ? NrbfType::Primitive(primitive) : NrbfType::PrimitiveArray(primitive);
            return true;
        case NrbfBinaryType::SystemClass:
            if (!Text(name, "a class name")) return false;
            type = NrbfType::SystemClass(std::string(name));
            return true;
        case NrbfBinaryType::Class:
            if (!Text(name, "a class name") || !Little(libraryId, "a library id") || !LibraryName(libraryId, library)) {
                return false;
            }
            type = NrbfType::Class(std::string(name), std::move(library));
            return true;
        case NrbfBinaryType::String: type = NrbfType::String(); return true;
        case NrbfBinaryType::Object: type = NrbfType::Object(); return true;
        case NrbfBinaryType::ObjectArray: type = NrbfType::ObjectArray(); return true;
        case NrbfBinaryType::StringArray: type = NrbfType::StringArray(); return true;
    }
    return Fail("unknown member type");
}

bool NrbfParser::Header() {
    std::uint8_t record = 0;
    if (!Byte(record, "the stream header")) {
        return false;
    }
    if (record != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
        return Fail("not an MS-NRBF stream: it starts with record " + std::to_string(record));
    }
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    // With the record code before them these four integers make a header of 17 bytes. The root id
    // is only noted here; Finish looks it up, because the root has not been read yet.
    if (!Little(rootId_, "the stream header") || !Little(headerId, "the stream header") ||
        !Little(major, "the stream header") || !Little(minor, "the stream header")) {
        return false;
    }
    if (major != 1 || minor != 0) {
        return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    return true;
}

bool NrbfParser::Library() {
    std::int32_t id = 0;
    std::string_view name;
    if (!Little(id, "a library record") || !Text(name, "a library name")) {
        return false;
    }
    // Library ids live in a map apart from object ids, so an equal number in both is not taken for
    // a duplicate.
    if (!libraries_.emplace(id, name).second) {
        return Fail("library " + std::to_string(id) + " defined twice");
    }
    return true;
}

bool NrbfParser::Claim(std::uint64_t slots) {
    // A null run of five bytes can stand for millions of slots, so the bytes left say little about
    // an array's honest length. Its slots are paid for from the budget before they are allocated.
    if (slots > slotBudget_) {
        return Fail("arrays claim more slots than the input can hold");
    }
    slotBudget_ -= static_cast<std::size_t>(slots);
    return true;
}

// The document copies nothing, but a graph built from it copies each class's names into every
// object: that is what the budget bounds, so that both readings refuse the same streams.
bool NrbfParser::Copy(std::size_t bytes) {
    if (bytes > copyBudget_) {
        return Fail("records repeat more class and library names than the input can justify");
    }
    copyBudget_ -= bytes;
    return true;
}

bool NrbfParser::Register(std::int32_t id, Kind kind, std::size_t index, const Frame* parent) {
    // Strings, objects and arrays share one set of ids. The index must already be that of the new
    // entry, so callers add to the document first.
    if (!ids_.Insert(id, {kind, index})) {
        return Fail("object id " + std::to_string(id) + " defined twice");
    }
    // Strings hold nothing and cannot be part of a cycle, so they get no node. The edge uses the
    // size of nodes_ before the push, which is the number the new node is about to get.
    if (kind != Kind::String) {
        if (parent) {
            edges_.emplace_back(parent->node, nodes_.size());
        }
        (kind == Kind::Object ? objectNodes_ : arrayNodes_).push_back(nodes_.size());
        nodes_.push_back(id);
    }
    if (parent) {
        // The parent frame still points at the slot being filled, as FillSlot passes a copy taken
        // before it moved on. For kinds other than Primitive the primitive type in a slot is just
        // a filler, here Boolean.
        const auto& type = parent->type();
        if (!type.Admits(kind, NrbfPrimitiveType::Boolean)) {
            return Fail("a slot of type " + type.Describe() + " holds something else");
        }
        document_.slots_[parent->first + parent->next] = {kind, NrbfPrimitiveType::Boolean, index};
    }
    return true;
}

bool NrbfParser::Open(const NrbfType* types, bool array, std::size_t first, std::size_t count) {
    // An empty object or array is complete at once and gets no frame, so it does not count against
    // the depth of open records.
    if (count == 0) {
        return true;
    }
    if (stack_.size() >= static_cast<std::size_t>(limits_.maxDepth)) {
        return Fail("records nest deeper than " + std::to_string(limits_.maxDepth));
    }
    // Takes the last node as the owner of the slots, so Register must have run for this object or
    // array just before, with nothing registered in between.
    stack_.push_back({types, array, first, count, nodes_.size() - 1, 0});
    return true;
}

bool NrbfParser::StringRecord(const Frame* parent) {
    std::int32_t id = 0;
    std::string_view text;
    if (!Little(id, "a string record") || !Text(text, "a string")) {
        return false;
    }
    document_.texts_.push_back(text);
    return Register(id, Kind::String, document_.texts_.size() - 1, parent);
}

bool NrbfParser::ClassRecord(NrbfRecordType record, const Frame* parent) {
    std::int32_t id = 0;
    if (!Little(id, "a class record")) {
        return false;
    }
    std::size_t classIndex = 0;
    // The short form names an earlier object whose record spelled out the class, and reuses that
    // class entry. Only the id and the member values are new.
    if (record == NrbfRecordType::ClassWithId) {
        std::int32_t metadataId = 0;
        if (!Little(metadataId, "a class record")) {
            return false;
        }
        const auto* found = classes_.Find(metadataId);
        if (!found) {
            return Fail("class record refers to unknown class metadata " + std::to_string(metadataId));
        }
        classIndex = found->index();
    } else {
        NrbfDocument::ClassRecord read;
        std::string_view text;
        std::int32_t count = 0;
        if (!Text(text, "a class name")) {
            return false;
        }
        read.name = text;
        if (!Count(count, "member count")) {
            return false;
        }
        // Every member needs at least a one-byte name: no point reserving more than remains.
        if (static_cast<std::size_t>(count) > in_.size() - pos_) {
            return Fail("class " + read.name + " claims more members than the input holds");
        }
        read.memberNames.resize(static_cast<std::size_t>(count));
        for (auto& name : read.memberNames) {
            if (!Text(text, "a member name")) {
                return false;
            }
            name = text;
        }
        const bool typed = record == NrbfRecordType::ClassWithMembersAndTypes ||
                           record == NrbfRecordType::SystemClassWithMembersAndTypes;
        // Records without type information leave each member typed as Object, so a primitive value
        // in them has to come with its own type code.
        read.memberTypes.assign(read.memberNames.size(), NrbfType::Object());
        if (typed) {
            // The stream holds the kind bytes of all members first and the extra information of
            // all members after them, in the order the encoder writes them, which is why this
            // takes two loops.
            std::vector<NrbfBinaryType> kinds(read.memberNames.size());
            for (auto& kind : kinds) {
                std::uint8_t wire = 0;
                if (!Byte(wire, "member types")) {
                    return false;
                }
                const auto known = NrbfType::BinaryFromWire(wire);
                if (!known) {
                    return Fail("unknown member type " + std::to_string(wire));
                }
                kind = *known;
            }
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                if (!TypeInfo(kinds[i], read.memberTypes[i])) {
                    return false;
                }
            }
        }
        // System classes have no library id in their record, and their library stays empty.
        if (record == NrbfRecordType::ClassWithMembersAndTypes || record == NrbfRecordType::ClassWithMembers) {
            std::int32_t libraryId = 0;
            if (!Little(libraryId, "a class record") || !LibraryName(libraryId, read.library)) {
                return false;
            }
        }
        // What one object of the class costs when a graph copies its names. Class "Ab" without a
        // library and with one Int32 member "x" costs 2 + 1 = 3 bytes, charged again for each
        // object, including the first.
        read.copyCost = read.name.size() + read.library.size();
        for (std::size_t i = 0; i < read.memberNames.size(); ++i) {
            read.copyCost += read.memberNames[i].size() + read.memberTypes[i].className().size() +
                             read.memberTypes[i].libraryName().size();
        }
        classIndex = document_.classes_.size();
        // Class metadata goes by the id of the object that introduced it. This table is separate
        // from ids_, where the same id is registered below for the object itself.
        if (!classes_.Insert(id, {Kind::Object, classIndex})) {
            return Fail("class metadata " + std::to_string(id) + " defined twice");
        }
        document_.classes_.push_back(std::move(read));
    }
    const auto& info = document_.classes_[classIndex];
    const auto count = info.memberNames.size();
    // Each member value takes at least one byte, which bounds what a repeated record allocates.
    if (count > in_.size() - pos_) {
        return Fail("class " + info.name + " has more members than the input holds");
    }
    if (!Copy(info.copyCost)) {
        return false;
    }
    // An object's slots are set aside in one run before any child is read, so children append
    // theirs behind it and member m stays at first + m.
    const auto first = document_.slots_.size();
    document_.slots_.resize(first + count);
    const auto index = document_.objects_.size();
    // A negative id marks a value type.
    document_.objects_.push_back({classIndex, first, id < 0});
    // Register comes first because Open takes the node it has just added.
    return Register(id, Kind::Object, index, parent) && Open(info.memberTypes.data(), false, first, count);
}

bool NrbfParser::ArrayRecord(NrbfRecordType record, const Frame* parent) {
    std::int32_t id = 0;
    if (!Little(id, "an array record")) {
        return false;
    }
    NrbfDocument::ArrayRecord array;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    std::uint64_t count = 0;
    if (record == NrbfRecordType::BinaryArray) {
        std::uint8_t wireShape = 0;
        std::int32_t rank = 0;
        if (!Byte(wireShape, "an array record") || !Count(rank, "array rank")) {
            return false;
        }
        if (wireShape > static_cast<std::uint8_t>(NrbfArrayShape::RectangularOffset)) {
            return Fail("unknown array shape " + std::to_string(wireShape));
        }
        array.shape = static_cast<NrbfArrayShape>(wireShape);
        const bool bounded = NrbfArray::HasLowerBounds(array.shape);
        // Each dimension still has a four-byte length to come, and a lower bound of four more in
        // bounded shapes. With 20 bytes left a rank of 5 passes without bounds, but only 2 with
        // them. This runs before the vectors are sized.
        if (rank == 0 || static_cast<std::uint64_t>(rank) * (bounded ? 8 : 4) > in_.size() - pos_) {
            return Fail("bad array rank " + std::to_string(rank));
        }
        lengths.resize(static_cast<std::size_t>(rank));
        count = 1;
        for (auto& length : lengths) {
            if (!Count(length, "array length")) {
                return false;
            }
            // Saturates past anything the input could hold, so the product cannot overflow.
            constexpr std::uint64_t kCap = std::uint64_t{1} << 40;
            const auto factor = static_cast<std::uint64_t>(length);
            // Dividing the cap avoids the overflow that multiplying first could cause. Three
            // lengths of 2^20 give 2^20, then 2^40, and the third would exceed the cap and stays
            // at 2^40. A length of 0 still brings the product to 0, even after the cap was
            // reached.
            count = factor != 0 && count > kCap / factor ? kCap : count * factor;
        }
        if (bounded) {
            lowerBounds.resize(lengths.size());
            for (auto& bound : lowerBounds) {
                if (!Little(bound, "array lower bounds")) {
                    return false;
                }
            }
        }
        std::uint8_t wireKind = 0;
        if (!Byte(wireKind, "an array record")) {
            return false;
        }
        const auto kind = NrbfType::BinaryFromWire(wireKind);
        if (!kind) {
            return Fail("unknown element type " + std::to_string(wireKind));
        }
        NrbfType element = NrbfType::Object();
        if (!TypeInfo(*kind, element)) {
            return false;
        }
        array.element = Keep(std::move(element));
        // For one dimension the count already is the length, so no lengths are stored. Lower
        // bounds are kept.
        if (rank == 1) {
            lengths.clear();
        }
    } else {
        std::int32_t length = 0;
        if (!Count(length, "array length")) {
            return false;
        }
        count = static_cast<std::uint64_t>(length);
        if (record == NrbfRecordType::ArraySinglePrimitive) {
            NrbfPrimitiveType primitive{};
            if (!PrimitiveType(primitive)) {
                return false;
            }
            array.element = Plain(NrbfBinaryType::Primitive, primitive);
        } else {
            array.element = Plain(record == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object,
                                  NrbfPrimitiveType::Boolean);
        }
    }
    const auto& element = *array.element;
    const bool primitive = element.kind() == NrbfBinaryType::Primitive;
    // Primitive elements all have bytes in the input, so the rest of it bounds their number: with
    // 100 bytes left and a minimum of 4 each, 25 pass and 26 do not. Other elements can hide in
    // null runs and are charged to the slot budget.
    if (primitive) {
        if (count > (in_.size() - pos_) / NrbfType::MinimumSize(element.primitive())) {
            return Fail("array of " + std::to_string(count) + " " + element.Describe() + " is longer than the input");
        }
    } else if (!Claim(count)) {
        return false;
    }
    auto& dimensions = document_.dimensions_;
    // All arrays share one list, each with its lengths followed by its bounds. A 3 by 4 array with
    // lower bounds of 1 adds 3, 4, 1, 1, and the two counts tell where each part ends.
    array.firstDimension = dimensions.size();
    array.lengthCount = lengths.size();
    array.boundCount = lowerBounds.size();
    dimensions.insert(dimensions.end(), lengths.begin(), lengths.end());
    dimensions.insert(dimensions.end(), lowerBounds.begin(), lowerBounds.end());
    array.firstSlot = document_.slots_.size();
    array.count = static_cast<std::size_t>(count);
    document_.slots_.resize(array.firstSlot + array.count);
    // Primitive elements follow directly, without records, and are read here in one go. The slots
    // do not grow meanwhile, so passing a reference to one is fine.
    if (primitive) {
        for (std::size_t i = 0; i < array.count; ++i) {
            if (!Primitive(array.element->primitive(), document_.slots_[array.firstSlot + i])) {
                return false;
            }
        }
    }
    const auto index = document_.arrays_.size();
    document_.arrays_.push_back(array);
    if (!Register(id, Kind::Array, index, parent)) {
        return false;
    }
    // A primitive array is already full and needs no frame; opening one would read its elements a
    // second time.
    return primitive || Open(array.element, true, array.firstSlot, array.count);
}

bool NrbfParser::Create(NrbfRecordType record, const Frame* parent) {
    switch (record) {
        case NrbfRecordType::BinaryObjectString:
            return StringRecord(parent);
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            return ClassRecord(record, parent);
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
            return ArrayRecord(record, parent);
        case NrbfRecordType::MethodCall:
        case NrbfRecordType::MethodReturn:
            return Fail("remoting records are not supported");
        // This also catches a message end while an object is still open, since Run looks for it
        // only when no frame is left.
        default:
            return Fail("unexpected record " + Name(record) + (parent ? " inside an object" : " between objects"));
    }
}

bool NrbfParser::TopLevel(NrbfRecordType record) {
    if (record == NrbfRecordType::BinaryLibrary) {
        return Library();
    }
    // Without a parent there is no slot to fill and no edge to add. Such objects are reached by
    // references or as the root.
    return Create(record, nullptr);
}

bool NrbfParser::FillSlot() {
    auto& top = stack_.back();
    // Primitive members have no record of their own: a run of them is read at once.
    while (top.type().kind() == NrbfBinaryType::Primitive) {
        const auto primitive = top.type().primitive();
        if (!Primitive(primitive, document_.slots_[top.first + top.next])) {
            return false;
        }
        if (++top.next == top.count) {
            return true;
        }
    }
    // Refers to the type in the document and not to the frame, so it outlives growth of the stack;
    // a fixup may keep its address.
    const auto& type = top.type();
    // Copied: opening a child below may grow the stack and move the frame.
    const Frame frame = top;
    const auto slot = frame.first + frame.next;
    std::uint8_t wire = 0;
    if (!Byte(wire, "a member value")) {
        return false;
    }
    const auto record = static_cast<NrbfRecordType>(wire);
    // A library record leaves next alone, so the record after it fills this same slot.
    switch (record) {
        case NrbfRecordType::BinaryLibrary:
            // .NET writes a library just before the first record that needs it, even mid-object.
            return Library();
        case NrbfRecordType::ObjectNull:
            // New slots start out as null, so stepping past one is all it takes.
            ++stack_.back().next;
            return true;
        case NrbfRecordType::ObjectNullMultiple256:
        case NrbfRecordType::ObjectNullMultiple: {
            std::int32_t nulls = 0;
            if (record == NrbfRecordType::ObjectNullMultiple256) {
                std::uint8_t small = 0;
                if (!Byte(small, "a null run")) return false;
                nulls = small;
            } else if (!Count(nulls, "null run")) {
                return false;
            }
            // Runs are for array elements only; each class member has a value of its own.
            if (!frame.array) {
                return Fail("a null run among class members");
            }
            // An array of 10 with 7 slots done takes a run of 3 at most. A run of 0 is refused
            // because it would make no progress.
            if (nulls == 0 || static_cast<std::size_t>(nulls) > frame.count - frame.next) {
                return Fail("a null run of " + std::to_string(nulls) + " does not fit its array");
            }
            stack_.back().next += static_cast<std::size_t>(nulls);
            return true;
        }
        case NrbfRecordType::MemberReference: {
            std::int32_t id = 0;
            if (!Little(id, "a reference")) return false;
            // The slot stays null until Finish fills it, and the type is checked there too, as the
            // target's kind may not be known yet.
            fixups_.push_back({slot, &type, frame.node, id, {}});
            ++stack_.back().next;
            return true;
        }
        case NrbfRecordType::MemberPrimitiveTyped: {
            NrbfPrimitiveType primitive{};
            // Read into a local first, so that the slot changes only once its declared type has
            // admitted the value.
            Slot value{};
            if (!PrimitiveType(primitive) || !Primitive(primitive, value)) {
                return false;
            }
            if (!type.Admits(Kind::Primitive, primitive)) {
                return Fail("a slot of type " + type.Describe() + " holds a " + NrbfType::Primitive(primitive).Describe());
            }
            document_.slots_[slot] = value;
            ++stack_.back().next;
            return true;
        }
        default: {
            // Moved on before the child is read: Create may push the child's frame, after which
            // back() would no longer be this one. When the child is done, Run finds the parent
            // already at its next slot.
            ++stack_.back().next;
            return Create(record, &frame);
        }
    }
}

bool NrbfParser::CheckGraph() {
    // References add their edges to the inline ones here, so their targets must be resolved by
    // now. Strings have no node and are skipped.
    for (const auto& fixup : fixups_) {
        const auto& target = fixup.target;
        if (target.kind() != Kind::String) {
            edges_.emplace_back(fixup.node, (target.kind() == Kind::Object ? objectNodes_ : arrayNodes_)[target.index()]);
        }
    }
    // Each node's children in one array, in the order their edges were found.
    const auto count = nodes_.size();
    // Counts each node's edges one place ahead, then sums them up. Edges 0 to 1, 0 to 2 and 1 to 2
    // among three nodes count as 0, 2, 1, 0 and sum to 0, 2, 3, 3: node 0 owns children 0 and 1,
    // node 1 owns child 2, and node 2 none.
    std::vector<std::size_t> begin(count + 1, 0);
    for (const auto& edge : edges_) {
        ++begin[edge.first + 1];
    }
    for (std::size_t i = 0; i < count; ++i) {
        begin[i + 1] += begin[i];
    }
    std::vector<std::size_t> children(edges_.size());
    // A moving copy of the starts, as begin itself is still needed for the ranges. The example
    // above fills children with 1, 2, 2.
    std::vector<std::size_t> fill(begin.begin(), begin.end() - 1);
    bool forward = true;
    for (const auto& edge : edges_) {
        children[fill[edge.first]++] = edge.second;
        // Strictly later, so an object that refers to itself also leaves the fast path.
        forward = forward && edge.second > edge.first;
    }
    // A node without children has height 1, and one above others is one more than the highest of
    // them. In the example node 2 gets 1, node 1 gets 2 and node 0 gets 3.
    std::vector<int> height(count, 1);
    // BinaryFormatter writes every object before what it holds, so all edges lead to later
    // nodes: there is no cycle, and heights come from one pass backwards.
    if (forward) {
        // Going from last to first, a node's children have their final heights before they are
        // used.
        for (std::size_t node = count; node-- > 0;) {
            for (auto child = begin[node]; child < begin[node + 1]; ++child) {
                height[node] = std::max(height[node], height[children[child]] + 1);
            }
            if (height[node] > limits_.maxDepth) {
                return Fail("objects nest deeper than " + std::to_string(limits_.maxDepth));
            }
        }
        return true;
    }
    // Heights by depth-first search without recursion; a path longer than the limit or a
    // node met again on the current path ends it at once, so the stack stays small.
    enum : std::uint8_t { Unseen, OnPath, Done };
    // OnPath means the node is an ancestor of the current one or that node itself, so meeting it
    // again closes a cycle. Done means its height is final and can be used without a second visit,
    // which keeps shared objects from being walked once per reference.
    std::vector<std::uint8_t> state(count, Unseen);
    struct Step {
        std::size_t node;
        std::size_t child;
    };
    std::vector<Step> path;
    // Each node is tried as a start, because objects the root does not reach are checked as well.
    for (std::size_t start = 0; start < count; ++start) {
        if (state[start] != Unseen) {
            continue;
        }
        path.push_back({start, begin[start]});
        state[start] = OnPath;
        while (!path.empty()) {
            auto& step = path.back();
            // All children are done. The node is copied out before the pop, which ends the
            // reference to its step, and its height is then handed to the parent.
            if (step.child == begin[step.node + 1]) {
                state[step.node] = Done;
                const auto finished = step.node;
                path.pop_back();
                if (!path.empty()) {
                    auto& parent = height[path.back().node];
                    parent = std::max(parent, height[finished] + 1);
                    if (parent > limits_.maxDepth) {
                        return Fail("objects nest deeper than " + std::to_string(limits_.maxDepth));
                    }
                }
                continue;
            }
            // The step moves to its next child before any push, so the search resumes in the right
            // place; after the push below the reference may be stale and is not used again.
            const auto child = children[step.child++];
            if (state[child] == OnPath) {
                return Fail("the object graph has a cycle through object " + std::to_string(nodes_[child]));
            }
            if (state[child] == Done) {
                height[step.node] = std::max(height[step.node], height[child] + 1);
                if (height[step.node] > limits_.maxDepth) {
                    return Fail("objects nest deeper than " + std::to_string(limits_.maxDepth));
                }
                continue;
            }
            // A further node would make the path longer than the limit, so the search stops before
            // going down instead of waiting for the height.
            if (path.size() >= static_cast<std::size_t>(limits_.maxDepth)) {
                return Fail("objects nest deeper than " + std::to_string(limits_.maxDepth));
            }
            state[child] = OnPath;
            path.push_back({child, begin[child]});
        }
    }
    return true;
}

bool NrbfParser::Finish() {
    // Targets are resolved for all fixups first, as CheckGraph needs every one of them to build
    // its edges.
    for (auto& fixup : fixups_) {
        const auto* target = ids_.Find(fixup.id);
        if (!target) {
            return Fail("reference to undefined object " + std::to_string(fixup.id));
        }
        fixup.target = *target;
    }
    // The root may be a string or an array as well as an object. Nothing is inserted after this,
    // so the pointer holds until it is used below.
    const auto* root = ids_.Find(rootId_);
    if (!root) {
        return Fail("the root object " + std::to_string(rootId_) + " is not in the stream");
    }
    if (!CheckGraph()) {
        return false;
    }
    // Referring slots are written only after the whole graph has passed, each once its type admits
    // the target. An error from here names the object, since the position is by now the end of the
    // stream.
    for (const auto& fixup : fixups_) {
        const auto& target = fixup.target;
        if (!fixup.type->Admits(target.kind(), NrbfPrimitiveType::Boolean)) {
            return Fail("a slot of type " + fixup.type->Describe() + " refers to object " + std::to_string(fixup.id) +
                        " of another kind");
        }
        document_.slots_[fixup.slot] = {target.kind(), NrbfPrimitiveType::Boolean, target.index()};
    }
    document_.root_ = {root->kind(), NrbfPrimitiveType::Boolean, root->index()};
    return true;
}

NrbfParseResult NrbfParser::Run() {
    // Must come before the first record so that the reserved room is there when it is filled.
    // Errors below return an empty document and a length of 0, whatever had been read.
    Reserve();
    if (!Header()) {
        return {{}, 0, error_};
    }
    while (true) {
        if (!stack_.empty()) {
            // Popping a full frame may uncover a parent that is full too, so the loop starts over
            // instead of going on to read. A record is taken as top level only once the stack is
            // empty.
            if (stack_.back().next == stack_.back().count) {
                stack_.pop_back();
                continue;
            }
            if (!FillSlot()) {
                return {{}, 0, error_};
            }
            continue;
        }
        std::uint8_t wire = 0;
        if (!Byte(wire, "a record")) {
            return {{}, 0, error_ + " (no message end)"};
        }
        if (wire == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) {
            break;
        }
        if (!TopLevel(static_cast<NrbfRecordType>(wire))) {
            return {{}, 0, error_};
        }
    }
    // The position just past the message end. Bytes after it are neither read nor refused, and the
    // length lets the caller find them.
    const auto length = pos_;
    if (!Finish()) {
        return {{}, 0, error_};
    }
    // The document is moved out, which leaves this parser with nothing to run on again.
    return {std::move(document_), length, {}};
}

namespace {

NrbfValue PrimitiveValue(NrbfPrimitiveType type, std::uint64_t bits, const std::vector<std::string_view>& texts) {
    // Narrowing undoes the widening of Bits: an Int16 of -2 is stored as 0xFFFFFFFFFFFFFFFE and
    // comes back as -2. A Single takes the low 32 bits as its pattern; converting the number
    // instead would give another value. For a Decimal the bits select its text.
    const auto signedBits = static_cast<std::int64_t>(bits);
    switch (type) {
        case NrbfPrimitiveType::Boolean: return NrbfValue::Boolean(bits != 0);
        case NrbfPrimitiveType::Byte: return NrbfValue::Byte(static_cast<std::uint8_t>(bits));
        case NrbfPrimitiveType::SByte: return NrbfValue::SByte(static_cast<std::int8_t>(signedBits));
        case NrbfPrimitiveType::Int16: return NrbfValue::Int16(static_cast<std::int16_t>(signedBits));
        case NrbfPrimitiveType::UInt16: return NrbfValue::UInt16(static_cast<std::uint16_t>(bits));
        case NrbfPrimitiveType::Int32: return NrbfValue::Int32(static_cast<std::int32_t>(signedBits));
        case NrbfPrimitiveType::UInt32: return NrbfValue::UInt32(static_cast<std::uint32_t>(bits));
        case NrbfPrimitiveType::Int64: return NrbfValue::Int64(signedBits);
        case NrbfPrimitiveType::UInt64: return NrbfValue::UInt64(bits);
        case NrbfPrimitiveType::TimeSpan: return NrbfValue::TimeSpan(signedBits);
        case NrbfPrimitiveType::DateTime: return NrbfValue::DateTime(signedBits);
        case NrbfPrimitiveType::Single: return NrbfValue::Single(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        case NrbfPrimitiveType::Double: return NrbfValue::Double(std::bit_cast<double>(bits));
        case NrbfPrimitiveType::Decimal: return NrbfValue::Decimal(std::string(texts[bits]));
        case NrbfPrimitiveType::Char: return NrbfValue::Char(static_cast<char16_t>(bits));
    }
    return {};
}

}  // namespace

NrbfValue NrbfParser::Graph(const NrbfDocument& document) {
    // One entry per text, filled on first use, so slots that name the same string record share one
    // string.
    std::vector<std::shared_ptr<const std::string>> strings(document.texts_.size());
    std::vector<std::shared_ptr<NrbfObject>> objects;
    objects.reserve(document.objects_.size());
    // Objects are created empty here and arrays below, and members are filled in afterwards,
    // because a member may name an object that comes later in the list. Positions match those in
    // the document, so a slot's index finds its object directly.
    for (const auto& record : document.objects_) {
        const auto& info = document.classes_[record.classIndex];
        auto object = std::make_shared<NrbfObject>(info.name, info.library);
        object->SetValueType(record.valueType);
        object->members().reserve(info.memberNames.size());
        objects.push_back(std::move(object));
    }
    std::vector<std::shared_ptr<NrbfArray>> arrays;
    arrays.reserve(document.arrays_.size());
    for (const auto& record : document.arrays_) {
        auto array = std::make_shared<NrbfArray>(*record.element);
        // Takes the two parts out of the shared list: lengths up to where the bounds begin, then
        // the bounds. Both are empty for an ordinary array of one dimension.
        const auto lengths = document.dimensions_.begin() + static_cast<std::ptrdiff_t>(record.firstDimension);
        const auto bounds = lengths + static_cast<std::ptrdiff_t>(record.lengthCount);
        array->SetShape(record.shape, std::vector<std::int32_t>(lengths, bounds),
                        std::vector<std::int32_t>(bounds, bounds + static_cast<std::ptrdiff_t>(record.boundCount)));
        array->elements().reserve(record.count);
        arrays.push_back(std::move(array));
    }
    // Objects and arrays are handed out by their shared pointer, so two slots with the same index
    // lead to the same object rather than to copies.
    const auto value = [&](const Slot& slot) -> NrbfValue {
        switch (slot.kind) {
            case Kind::Null: return {};
            case Kind::Primitive: return PrimitiveValue(slot.primitive, slot.bits, document.texts_);
            case Kind::String: {
                auto& shared = strings[slot.bits];
                if (!shared) {
                    shared = std::make_shared<const std::string>(document.texts_[slot.bits]);
                }
                return NrbfValue::String(shared);
            }
            case Kind::Object: return NrbfValue::Object(objects[slot.bits]);
            case Kind::Array: return NrbfValue::Array(arrays[slot.bits]);
        }
        return {};
    };
    // Member m pairs name, type and slot by position, in stream order.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& record = document.objects_[i];
        const auto& info = document.classes_[record.classIndex];
        for (std::size_t m = 0; m < info.memberNames.size(); ++m) {
            objects[i]->Add(info.memberNames[m], info.memberTypes[m], value(document.slots_[record.firstSlot + m]));
        }
    }
    // Elements go in by push_back, null slots included, so positions in the array stay those of
    // the stream.
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        const auto& record = document.arrays_[i];
        for (std::size_t e = 0; e < record.count; ++e) {
            arrays[i]->elements().push_back(value(document.slots_[record.firstSlot + e]));
        }
    }
    return value(document.root_);
}

NrbfParseResult NrbfReader::Parse(std::string_view bytes, const NrbfReadLimits& limits) {
    // The document's texts are views into these bytes, so the caller has to keep them alive and
    // unchanged while it uses the result.
    return NrbfParser(bytes, limits).Run();
}

NrbfReadResult NrbfReader::Read(std::string_view bytes, const NrbfReadLimits& limits) {
    // The graph gets its own copies of names and texts, so unlike the result of Parse it does not
    // depend on the input afterwards. Graph relies on the indices that Parse has checked and is
    // built only when parsing succeeded.
    auto parsed = Parse(bytes, limits);
    if (!parsed.ok()) {
        return {{}, 0, std::move(parsed.error)};
    }
    return {NrbfParser::Graph(parsed.document), parsed.length, {}};
}

}  // namespace engine
