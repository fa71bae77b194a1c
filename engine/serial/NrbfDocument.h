// A read MS-NRBF stream held flat: every member and element in one array of slots, strings as views
// of the input, so a reader that maps its own records walks it without building an object graph.
#pragma once

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfType.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The texts view the bytes the document was read from: those must outlive it. Shared values
// are shared here too: two slots referring to one record lead to the same object.
class NrbfDocument {
    // A primitive's bits (signed ones sign-extended, a Decimal's text by index), or the index of
    // the string, object or array. Zeroed, a slot is null.
    struct Slot {
        NrbfValueKind kind;
        NrbfPrimitiveType primitive;
        std::uint64_t bits;
    };

    struct ClassRecord {
        std::string name;
        // Empty for a system class.
        std::string library;
        std::vector<std::string> memberNames;
        std::vector<NrbfType> memberTypes;
        // Bytes of text every object of the class copies out of it into a graph.
        std::size_t copyCost = 0;
    };

    struct ObjectRecord {
        std::size_t classIndex = 0;
        std::size_t firstSlot = 0;
        bool valueType = false;
    };

    struct ArrayRecord {
        // In types_.
        const NrbfType* element = nullptr;
        NrbfArrayShape shape = NrbfArrayShape::Single;
        std::size_t firstSlot = 0;
        std::size_t count = 0;
        // Into dimensions_: the lengths of a multi-dimensional array, then its lower bounds.
        std::size_t firstDimension = 0;
        std::size_t lengthCount = 0;
        std::size_t boundCount = 0;
    };

public:
    class Object;
    class Array;

    // Views are valid while their document is neither destroyed nor moved.
    class Value {
    public:
        using Kind = NrbfValueKind;

        Kind kind() const { return slot_->kind; }
        bool IsNull() const { return kind() == Kind::Null; }
        // Meaningful for primitives only.
        NrbfPrimitiveType primitiveType() const { return slot_->primitive; }

        // Each gives a value only when this is a primitive of exactly that type.
        std::optional<bool> AsBoolean() const {
            return Is(NrbfPrimitiveType::Boolean) ? std::optional(slot_->bits != 0) : std::nullopt;
        }
        std::optional<std::int32_t> AsInt32() const {
            return Is(NrbfPrimitiveType::Int32) ? std::optional(static_cast<std::int32_t>(slot_->bits)) : std::nullopt;
        }
        std::optional<std::int64_t> AsInt64() const {
            return Is(NrbfPrimitiveType::Int64) ? std::optional(static_cast<std::int64_t>(slot_->bits)) : std::nullopt;
        }
        std::optional<float> AsSingle() const {
            return Is(NrbfPrimitiveType::Single) ? std::optional(std::bit_cast<float>(static_cast<std::uint32_t>(slot_->bits)))
                                                 : std::nullopt;
        }
        std::optional<double> AsDouble() const {
            return Is(NrbfPrimitiveType::Double) ? std::optional(std::bit_cast<double>(slot_->bits)) : std::nullopt;
        }
        // Each gives nothing when this is not of that kind.
        std::optional<std::string_view> AsString() const;
        std::optional<Object> AsObject() const;
        std::optional<Array> AsArray() const;

    private:
        friend NrbfDocument;
        Value(const NrbfDocument& document, const Slot& slot) : document_(&document), slot_(&slot) {}
        bool Is(NrbfPrimitiveType type) const { return kind() == Kind::Primitive && slot_->primitive == type; }

        const NrbfDocument* document_;
        const Slot* slot_;
    };

    class Object {
    public:
        const std::string& className() const { return class_->name; }
        const std::string& libraryName() const { return class_->library; }
        bool valueType() const { return record_->valueType; }
        // Objects read from one class record share its number, and so their member names.
        std::size_t classId() const { return record_->classIndex; }

        std::size_t memberCount() const { return class_->memberNames.size(); }
        const std::string& memberName(std::size_t i) const { return class_->memberNames[i]; }
        const NrbfType& memberType(std::size_t i) const { return class_->memberTypes[i]; }
        Value member(std::size_t i) const { return {*document_, slots_[i]}; }
        // The index of the first member of that name; nothing when absent.
        std::optional<std::size_t> Find(std::string_view name) const;

    private:
        friend NrbfDocument;
        Object(const NrbfDocument& document, const ObjectRecord& record)
            : document_(&document),
              record_(&record),
              class_(&document.classes_[record.classIndex]),
              slots_(document.slots_.data() + record.firstSlot) {}

        const NrbfDocument* document_;
        const ObjectRecord* record_;
        const ClassRecord* class_;
        const Slot* slots_;
    };

    class Array {
    public:
        const NrbfType& elementType() const { return *record_->element; }
        NrbfArrayShape shape() const { return record_->shape; }
        // Empty for a one-dimensional array, whose length is the element count.
        std::span<const std::int32_t> lengths() const;
        // Empty unless the shape is one of the offset kinds.
        std::span<const std::int32_t> lowerBounds() const;
        std::size_t size() const { return record_->count; }
        Value operator[](std::size_t i) const { return document_->At(record_->firstSlot + i); }

    private:
        friend NrbfDocument;
        Array(const NrbfDocument& document, const ArrayRecord& record) : document_(&document), record_(&record) {}

        const NrbfDocument* document_;
        const ArrayRecord* record_;
    };

    // Null for a document that holds nothing.
    Value root() const { return {*this, root_}; }

private:
    friend class NrbfParser;

    Value At(std::size_t slot) const { return {*this, slots_[slot]}; }

    Slot root_{};
    std::vector<Slot> slots_;
    std::vector<std::string_view> texts_;
    // Deques: the parser holds on to classes and types while it adds others.
    std::deque<ClassRecord> classes_;
    std::deque<NrbfType> types_;
    std::vector<ObjectRecord> objects_;
    std::vector<ArrayRecord> arrays_;
    std::vector<std::int32_t> dimensions_;
};

inline std::optional<std::string_view> NrbfDocument::Value::AsString() const {
    if (kind() != Kind::String) return std::nullopt;
    return document_->texts_[slot_->bits];
}

inline std::optional<NrbfDocument::Object> NrbfDocument::Value::AsObject() const {
    if (kind() != Kind::Object) return std::nullopt;
    return Object(*document_, document_->objects_[slot_->bits]);
}

inline std::optional<NrbfDocument::Array> NrbfDocument::Value::AsArray() const {
    if (kind() != Kind::Array) return std::nullopt;
    return Array(*document_, document_->arrays_[slot_->bits]);
}

}  // namespace engine
