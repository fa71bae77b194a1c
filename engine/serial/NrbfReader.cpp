// MS-NRBF reader: one pass over the records with an explicit stack, references resolved at the end.
#include "engine/serial/NrbfReader.h"

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfObject.h"
#include "engine/serial/NrbfRecordType.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct ClassInfo {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<NrbfType> memberTypes;
    // Bytes of text every object of this class copies out of the metadata.
    std::size_t copyCost = 0;
};

// An object or array with its place in the ownership graph, checked for cycles and depth
// before any reference is resolved.
struct Node {
    std::int32_t id;
    std::vector<std::size_t> children;
};

// The slots still to fill in the innermost open object or array.
struct Frame {
    NrbfObject* object = nullptr;
    NrbfArray* array = nullptr;
    std::size_t node = 0;
    std::size_t next = 0;

    std::size_t count() const { return object ? object->members().size() : array->elements().size(); }
    NrbfValue& slot(std::size_t i) const { return object ? object->members()[i].value : array->elements()[i]; }
    const NrbfType& type(std::size_t i) const { return object ? object->members()[i].type : array->elementType(); }
};

struct Fixup {
    NrbfValue* slot;
    const NrbfType* type;
    std::size_t owner;
    std::int32_t id;
};

class Parser {
public:
    Parser(std::string_view in, const NrbfReadLimits& limits)
        : in_(in),
          limits_(limits),
          slotBudget_(limits.slotAllowance + limits.slotsPerByte * in.size()),
          copyBudget_(limits.copyAllowance + limits.copiedBytesPerByte * in.size()) {}

    NrbfReadResult Run();

private:
    bool Fail(std::string message);
    bool Need(std::size_t bytes, const char* what);
    bool Byte(std::uint8_t& value, const char* what);
    template <typename T>
    bool Little(T& value, const char* what);
    bool Count(std::int32_t& value, const char* what);
    bool Text(std::string& value, const char* what);
    bool Primitive(NrbfPrimitiveType type, NrbfValue& value);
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
    bool Register(std::int32_t id, const NrbfValue& value, bool isNode, const Frame* parent);
    bool Open(NrbfObject* object, NrbfArray* array);
    bool Claim(std::uint64_t slots);
    bool Copy(std::size_t bytes);
    bool Finish();
    bool CheckGraph();

    std::string_view in_;
    std::size_t pos_ = 0;
    NrbfReadLimits limits_;
    std::size_t slotBudget_;
    std::size_t copyBudget_;
    std::string error_;
    std::int32_t rootId_ = 0;

    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> classes_;
    std::unordered_map<std::int32_t, NrbfValue> objects_;
    std::unordered_map<std::int32_t, std::size_t> nodeOf_;
    std::vector<Node> nodes_;
    std::vector<Fixup> fixups_;
    std::vector<Frame> stack_;
};

std::string Name(NrbfRecordType record) { return std::to_string(static_cast<int>(record)); }

bool Parser::Fail(std::string message) {
    if (error_.empty()) {
        error_ = "byte " + std::to_string(pos_) + ": " + std::move(message);
    }
    return false;
}

bool Parser::Need(std::size_t bytes, const char* what) {
    if (in_.size() - pos_ < bytes) {
        return Fail(std::string("truncated in ") + what);
    }
    return true;
}

bool Parser::Byte(std::uint8_t& value, const char* what) {
    if (!Need(1, what)) {
        return false;
    }
    value = static_cast<std::uint8_t>(in_[pos_++]);
    return true;
}

template <typename T>
bool Parser::Little(T& value, const char* what) {
    if (!Need(sizeof(T), what)) {
        return false;
    }
    using Unsigned = std::make_unsigned_t<T>;
    Unsigned bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits = static_cast<Unsigned>(bits | (static_cast<Unsigned>(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i)));
    }
    pos_ += sizeof(T);
    value = static_cast<T>(bits);
    return true;
}

bool Parser::Count(std::int32_t& value, const char* what) {
    if (!Little(value, what)) {
        return false;
    }
    if (value < 0) {
        return Fail(std::string("negative ") + what);
    }
    return true;
}

bool Parser::Text(std::string& value, const char* what) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t part = 0;
        if (!Byte(part, what)) {
            return false;
        }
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
    value.assign(in_.substr(pos_, length));
    pos_ += length;
    return true;
}

bool Parser::PrimitiveType(NrbfPrimitiveType& type) {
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

bool Parser::Primitive(NrbfPrimitiveType type, NrbfValue& value) {
    switch (type) {
        case NrbfPrimitiveType::Boolean: {
            std::uint8_t v = 0;
            if (!Byte(v, "a Boolean")) return false;
            value = NrbfValue::Boolean(v != 0);
            return true;
        }
        case NrbfPrimitiveType::Byte: {
            std::uint8_t v = 0;
            if (!Byte(v, "a Byte")) return false;
            value = NrbfValue::Byte(v);
            return true;
        }
        case NrbfPrimitiveType::SByte: {
            std::int8_t v = 0;
            if (!Little(v, "an SByte")) return false;
            value = NrbfValue::SByte(v);
            return true;
        }
        case NrbfPrimitiveType::Int16: {
            std::int16_t v = 0;
            if (!Little(v, "an Int16")) return false;
            value = NrbfValue::Int16(v);
            return true;
        }
        case NrbfPrimitiveType::UInt16: {
            std::uint16_t v = 0;
            if (!Little(v, "a UInt16")) return false;
            value = NrbfValue::UInt16(v);
            return true;
        }
        case NrbfPrimitiveType::Int32: {
            std::int32_t v = 0;
            if (!Little(v, "an Int32")) return false;
            value = NrbfValue::Int32(v);
            return true;
        }
        case NrbfPrimitiveType::UInt32: {
            std::uint32_t v = 0;
            if (!Little(v, "a UInt32")) return false;
            value = NrbfValue::UInt32(v);
            return true;
        }
        case NrbfPrimitiveType::Int64: {
            std::int64_t v = 0;
            if (!Little(v, "an Int64")) return false;
            value = NrbfValue::Int64(v);
            return true;
        }
        case NrbfPrimitiveType::UInt64: {
            std::uint64_t v = 0;
            if (!Little(v, "a UInt64")) return false;
            value = NrbfValue::UInt64(v);
            return true;
        }
        case NrbfPrimitiveType::TimeSpan: {
            std::int64_t v = 0;
            if (!Little(v, "a TimeSpan")) return false;
            value = NrbfValue::TimeSpan(v);
            return true;
        }
        case NrbfPrimitiveType::DateTime: {
            std::int64_t v = 0;
            if (!Little(v, "a DateTime")) return false;
            value = NrbfValue::DateTime(v);
            return true;
        }
        case NrbfPrimitiveType::Single: {
            std::uint32_t v = 0;
            if (!Little(v, "a Single")) return false;
            value = NrbfValue::Single(std::bit_cast<float>(v));
            return true;
        }
        case NrbfPrimitiveType::Double: {
            std::uint64_t v = 0;
            if (!Little(v, "a Double")) return false;
            value = NrbfValue::Double(std::bit_cast<double>(v));
            return true;
        }
        case NrbfPrimitiveType::Decimal: {
            std::string text;
            if (!Text(text, "a Decimal")) return false;
            value = NrbfValue::Decimal(std::move(text));
            return true;
        }
        case NrbfPrimitiveType::Char: {
            // One UTF-16 unit as UTF-8: one to three bytes.
            std::uint8_t lead = 0;
            if (!Byte(lead, "a Char")) return false;
            std::uint32_t unit = lead;
            int more = 0;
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
            if (more == 2 && unit < 0x800) {
                return Fail("bad UTF-8 in a Char");
            }
            value = NrbfValue::Char(static_cast<char16_t>(unit));
            return true;
        }
    }
    return Fail("unknown primitive type");
}

bool Parser::LibraryName(std::int32_t id, std::string& name) {
    const auto found = libraries_.find(id);
    if (found == libraries_.end()) {
        return Fail("unknown library " + std::to_string(id));
    }
    name = found->second;
    return Copy(name.size());
}

bool Parser::TypeInfo(NrbfBinaryType kind, NrbfType& type) {
    NrbfPrimitiveType primitive{};
    std::string name;
    std::string library;
    std::int32_t libraryId = 0;
    switch (kind) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            if (!PrimitiveType(primitive)) return false;
            type = kind == NrbfBinaryType::Primitive ? NrbfType::Primitive(primitive) : NrbfType::PrimitiveArray(primitive);
            return true;
        case NrbfBinaryType::SystemClass:
            if (!Text(name, "a class name")) return false;
            type = NrbfType::SystemClass(std::move(name));
            return true;
        case NrbfBinaryType::Class:
            if (!Text(name, "a class name") || !Little(libraryId, "a library id") || !LibraryName(libraryId, library)) {
                return false;
            }
            type = NrbfType::Class(std::move(name), std::move(library));
            return true;
        case NrbfBinaryType::String: type = NrbfType::String(); return true;
        case NrbfBinaryType::Object: type = NrbfType::Object(); return true;
        case NrbfBinaryType::ObjectArray: type = NrbfType::ObjectArray(); return true;
        case NrbfBinaryType::StringArray: type = NrbfType::StringArray(); return true;
    }
    return Fail("unknown member type");
}

bool Parser::Header() {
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
    if (!Little(rootId_, "the stream header") || !Little(headerId, "the stream header") ||
        !Little(major, "the stream header") || !Little(minor, "the stream header")) {
        return false;
    }
    if (major != 1 || minor != 0) {
        return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    return true;
}

bool Parser::Library() {
    std::int32_t id = 0;
    std::string name;
    if (!Little(id, "a library record") || !Text(name, "a library name")) {
        return false;
    }
    if (!libraries_.emplace(id, std::move(name)).second) {
        return Fail("library " + std::to_string(id) + " defined twice");
    }
    return true;
}

bool Parser::Claim(std::uint64_t slots) {
    if (slots > slotBudget_) {
        return Fail("arrays claim more slots than the input can hold");
    }
    slotBudget_ -= static_cast<std::size_t>(slots);
    return true;
}

bool Parser::Copy(std::size_t bytes) {
    if (bytes > copyBudget_) {
        return Fail("records repeat more class and library names than the input can justify");
    }
    copyBudget_ -= bytes;
    return true;
}

bool Parser::Register(std::int32_t id, const NrbfValue& value, bool isNode, const Frame* parent) {
    if (!objects_.emplace(id, value).second) {
        return Fail("object id " + std::to_string(id) + " defined twice");
    }
    if (isNode) {
        nodeOf_.emplace(id, nodes_.size());
        if (parent) {
            nodes_[parent->node].children.push_back(nodes_.size());
        }
        nodes_.push_back({id, {}});
    }
    if (parent) {
        const auto& type = parent->type(parent->next);
        if (!type.Admits(value)) {
            return Fail("a slot of type " + type.Describe() + " holds something else");
        }
        parent->slot(parent->next) = value;
    }
    return true;
}

bool Parser::Open(NrbfObject* object, NrbfArray* array) {
    Frame frame{object, array, nodes_.size() - 1, 0};
    if (frame.count() == 0) {
        return true;
    }
    if (stack_.size() >= static_cast<std::size_t>(limits_.maxDepth)) {
        return Fail("records nest deeper than " + std::to_string(limits_.maxDepth));
    }
    stack_.push_back(frame);
    return true;
}

bool Parser::StringRecord(const Frame* parent) {
    std::int32_t id = 0;
    std::string text;
    if (!Little(id, "a string record") || !Text(text, "a string")) {
        return false;
    }
    return Register(id, NrbfValue::String(std::move(text)), false, parent);
}

bool Parser::ClassRecord(NrbfRecordType record, const Frame* parent) {
    std::int32_t id = 0;
    if (!Little(id, "a class record")) {
        return false;
    }
    std::shared_ptr<const ClassInfo> info;
    if (record == NrbfRecordType::ClassWithId) {
        std::int32_t metadataId = 0;
        if (!Little(metadataId, "a class record")) {
            return false;
        }
        const auto found = classes_.find(metadataId);
        if (found == classes_.end()) {
            return Fail("class record refers to unknown class metadata " + std::to_string(metadataId));
        }
        info = found->second;
    } else {
        auto read = std::make_shared<ClassInfo>();
        std::int32_t count = 0;
        if (!Text(read->name, "a class name") || !Count(count, "member count")) {
            return false;
        }
        // Every member needs at least a one-byte name: no point reserving more than remains.
        if (static_cast<std::size_t>(count) > in_.size() - pos_) {
            return Fail("class " + read->name + " claims more members than the input holds");
        }
        read->memberNames.resize(static_cast<std::size_t>(count));
        for (auto& name : read->memberNames) {
            if (!Text(name, "a member name")) {
                return false;
            }
        }
        const bool typed = record == NrbfRecordType::ClassWithMembersAndTypes ||
                           record == NrbfRecordType::SystemClassWithMembersAndTypes;
        read->memberTypes.assign(read->memberNames.size(), NrbfType::Object());
        if (typed) {
            std::vector<NrbfBinaryType> kinds(read->memberNames.size());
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
                if (!TypeInfo(kinds[i], read->memberTypes[i])) {
                    return false;
                }
            }
        }
        if (record == NrbfRecordType::ClassWithMembersAndTypes || record == NrbfRecordType::ClassWithMembers) {
            std::int32_t libraryId = 0;
            if (!Little(libraryId, "a class record") || !LibraryName(libraryId, read->library)) {
                return false;
            }
        }
        read->copyCost = read->name.size() + read->library.size();
        for (std::size_t i = 0; i < read->memberNames.size(); ++i) {
            read->copyCost += read->memberNames[i].size() + read->memberTypes[i].className().size() +
                              read->memberTypes[i].libraryName().size();
        }
        if (!classes_.emplace(id, read).second) {
            return Fail("class metadata " + std::to_string(id) + " defined twice");
        }
        info = std::move(read);
    }
    // Each member value takes at least one byte, which bounds what a repeated record allocates.
    if (info->memberNames.size() > in_.size() - pos_) {
        return Fail("class " + info->name + " has more members than the input holds");
    }
    if (!Copy(info->copyCost)) {
        return false;
    }
    auto object = std::make_shared<NrbfObject>(info->name, info->library);
    object->SetValueType(id < 0);
    object->members().reserve(info->memberNames.size());
    for (std::size_t i = 0; i < info->memberNames.size(); ++i) {
        object->Add(info->memberNames[i], info->memberTypes[i], NrbfValue::Null());
    }
    auto* raw = object.get();
    return Register(id, NrbfValue::Object(std::move(object)), true, parent) && Open(raw, nullptr);
}

bool Parser::ArrayRecord(NrbfRecordType record, const Frame* parent) {
    std::int32_t id = 0;
    if (!Little(id, "an array record")) {
        return false;
    }
    auto shape = NrbfArrayShape::Single;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    std::uint64_t count = 0;
    NrbfType element = NrbfType::Object();
    if (record == NrbfRecordType::BinaryArray) {
        std::uint8_t wireShape = 0;
        std::int32_t rank = 0;
        if (!Byte(wireShape, "an array record") || !Count(rank, "array rank")) {
            return false;
        }
        if (wireShape > static_cast<std::uint8_t>(NrbfArrayShape::RectangularOffset)) {
            return Fail("unknown array shape " + std::to_string(wireShape));
        }
        shape = static_cast<NrbfArrayShape>(wireShape);
        const bool bounded = NrbfArray::HasLowerBounds(shape);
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
        if (!TypeInfo(*kind, element)) {
            return false;
        }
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
            element = NrbfType::Primitive(primitive);
        } else if (record == NrbfRecordType::ArraySingleString) {
            element = NrbfType::String();
        }
    }
    const bool primitive = element.kind() == NrbfBinaryType::Primitive;
    if (primitive) {
        if (count > (in_.size() - pos_) / NrbfType::MinimumSize(element.primitive())) {
            return Fail("array of " + std::to_string(count) + " " + element.Describe() + " is longer than the input");
        }
    } else if (!Claim(count)) {
        return false;
    }
    auto array = std::make_shared<NrbfArray>(element);
    array->SetShape(shape, std::move(lengths), std::move(lowerBounds));
    array->elements().resize(static_cast<std::size_t>(count));
    if (primitive) {
        for (auto& value : array->elements()) {
            if (!Primitive(element.primitive(), value)) {
                return false;
            }
        }
    }
    auto* raw = array.get();
    if (!Register(id, NrbfValue::Array(std::move(array)), true, parent)) {
        return false;
    }
    return primitive || Open(nullptr, raw);
}

bool Parser::Create(NrbfRecordType record, const Frame* parent) {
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
        default:
            return Fail("unexpected record " + Name(record) + (parent ? " inside an object" : " between objects"));
    }
}

bool Parser::TopLevel(NrbfRecordType record) {
    if (record == NrbfRecordType::BinaryLibrary) {
        return Library();
    }
    return Create(record, nullptr);
}

bool Parser::FillSlot() {
    // Copied: opening a child below may grow the stack and move the frame.
    const Frame frame = stack_.back();
    const auto& type = frame.type(frame.next);
    if (type.kind() == NrbfBinaryType::Primitive) {
        ++stack_.back().next;
        return Primitive(type.primitive(), frame.slot(frame.next));
    }
    std::uint8_t wire = 0;
    if (!Byte(wire, "a member value")) {
        return false;
    }
    const auto record = static_cast<NrbfRecordType>(wire);
    switch (record) {
        case NrbfRecordType::BinaryLibrary:
            // .NET writes a library just before the first record that needs it, even mid-object.
            return Library();
        case NrbfRecordType::ObjectNull:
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
            if (!frame.array) {
                return Fail("a null run among class members");
            }
            if (nulls == 0 || static_cast<std::size_t>(nulls) > frame.count() - frame.next) {
                return Fail("a null run of " + std::to_string(nulls) + " does not fit its array");
            }
            stack_.back().next += static_cast<std::size_t>(nulls);
            return true;
        }
        case NrbfRecordType::MemberReference: {
            std::int32_t id = 0;
            if (!Little(id, "a reference")) return false;
            fixups_.push_back({&frame.slot(frame.next), &type, frame.node, id});
            ++stack_.back().next;
            return true;
        }
        case NrbfRecordType::MemberPrimitiveTyped: {
            NrbfPrimitiveType primitive{};
            NrbfValue value;
            if (!PrimitiveType(primitive) || !Primitive(primitive, value)) {
                return false;
            }
            if (!type.Admits(value)) {
                return Fail("a slot of type " + type.Describe() + " holds a " + NrbfType::Primitive(primitive).Describe());
            }
            frame.slot(frame.next) = std::move(value);
            ++stack_.back().next;
            return true;
        }
        default: {
            ++stack_.back().next;
            return Create(record, &frame);
        }
    }
}

bool Parser::CheckGraph() {
    for (const auto& fixup : fixups_) {
        const auto node = nodeOf_.find(fixup.id);
        if (node != nodeOf_.end()) {
            nodes_[fixup.owner].children.push_back(node->second);
        }
    }
    // Heights by depth-first search without recursion; a path longer than the limit or a
    // node met again on the current path ends it at once, so the stack stays small.
    enum : std::uint8_t { Unseen, OnPath, Done };
    std::vector<std::uint8_t> state(nodes_.size(), Unseen);
    std::vector<int> height(nodes_.size(), 1);
    struct Step {
        std::size_t node;
        std::size_t child;
    };
    std::vector<Step> path;
    for (std::size_t start = 0; start < nodes_.size(); ++start) {
        if (state[start] != Unseen) {
            continue;
        }
        path.push_back({start, 0});
        state[start] = OnPath;
        while (!path.empty()) {
            auto& step = path.back();
            const auto& children = nodes_[step.node].children;
            if (step.child == children.size()) {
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
            const auto child = children[step.child++];
            if (state[child] == OnPath) {
                return Fail("the object graph has a cycle through object " + std::to_string(nodes_[child].id));
            }
            if (state[child] == Done) {
                height[step.node] = std::max(height[step.node], height[child] + 1);
                if (height[step.node] > limits_.maxDepth) {
                    return Fail("objects nest deeper than " + std::to_string(limits_.maxDepth));
                }
                continue;
            }
            if (path.size() >= static_cast<std::size_t>(limits_.maxDepth)) {
                return Fail("objects nest deeper than " + std::to_string(limits_.maxDepth));
            }
            state[child] = OnPath;
            path.push_back({child, 0});
        }
    }
    return true;
}

bool Parser::Finish() {
    for (const auto& fixup : fixups_) {
        if (!objects_.contains(fixup.id)) {
            return Fail("reference to undefined object " + std::to_string(fixup.id));
        }
    }
    if (!objects_.contains(rootId_)) {
        return Fail("the root object " + std::to_string(rootId_) + " is not in the stream");
    }
    if (!CheckGraph()) {
        return false;
    }
    for (const auto& fixup : fixups_) {
        const auto& target = objects_.at(fixup.id);
        if (!fixup.type->Admits(target)) {
            return Fail("a slot of type " + fixup.type->Describe() + " refers to object " + std::to_string(fixup.id) +
                        " of another kind");
        }
        *fixup.slot = target;
    }
    return true;
}

NrbfReadResult Parser::Run() {
    if (!Header()) {
        return {{}, 0, error_};
    }
    while (true) {
        if (!stack_.empty()) {
            if (stack_.back().next == stack_.back().count()) {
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
    const auto length = pos_;
    if (!Finish()) {
        return {{}, 0, error_};
    }
    return {objects_.at(rootId_), length, {}};
}

}  // namespace

NrbfReadResult NrbfReader::Read(std::string_view bytes, const NrbfReadLimits& limits) {
    return Parser(bytes, limits).Run();
}

}  // namespace engine
