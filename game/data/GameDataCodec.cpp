// Streams the save records to MS-NRBF and maps a read stream back to them, member by member
// through VisitFields, without an object graph in between.
#include "game/data/GameDataCodec.h"

#include "engine/serial/NrbfDocument.h"
#include "engine/serial/NrbfEncoder.h"
#include "engine/serial/NrbfList.h"
#include "engine/serial/NrbfObject.h"
#include "engine/serial/NrbfReader.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace game {

namespace {

using engine::NrbfList;
using engine::NrbfType;
using P = engine::NrbfPrimitiveType;

constexpr std::string_view kListClass = "System.Collections.Generic.List`1";

NrbfType GameClass(std::string_view name) {
    return NrbfType::Class(std::string(name), std::string(GameDataCodec::kLibrary));
}

const NrbfType& SaveDataType() {
    static const NrbfType type = GameClass("SaveData");
    return type;
}

// The declared member type of each kind of field.
NrbfType TypeOf(std::int32_t) { return NrbfType::Primitive(P::Int32); }
NrbfType TypeOf(std::int64_t) { return NrbfType::Primitive(P::Int64); }
NrbfType TypeOf(float) { return NrbfType::Primitive(P::Single); }
NrbfType TypeOf(double) { return NrbfType::Primitive(P::Double); }
NrbfType TypeOf(bool) { return NrbfType::Primitive(P::Boolean); }
NrbfType TypeOf(const std::optional<std::string>&) { return NrbfType::String(); }
NrbfType TypeOf(UnlockType) { return GameClass("UnlockType"); }
NrbfType TypeOf(const std::vector<std::int32_t>&) { return NrbfType::PrimitiveArray(P::Int32); }
NrbfType TypeOf(const std::optional<UserData>&) { return GameClass("UserData"); }
NrbfType TypeOf(const std::optional<std::vector<SaveData>>&) {
    return NrbfType::SystemClass(NrbfList::TypeName(SaveDataType()));
}

struct Member {
    std::string_view name;
    NrbfType type;
};

template <class Record>
std::vector<Member> MembersOf(const Record& record) {
    std::vector<Member> members;
    record.VisitFields([&](std::string_view name, const auto& field) { members.push_back({name, TypeOf(field)}); });
    return members;
}

// Writes what the graph writer would write for the graph of the records, in its order: an
// object's members in place, value types inline, and everything referred to queued and written
// after, each class's metadata once and then by id.
class Writer {
public:
    std::string Write(const GameData& data) {
        out_.Reserve(kBaseBytes + kEntryBytes * (Size(data.boy_characters) + Size(data.girl_characters) + Size(data.scenes)));
        std::int32_t root = 0;
        out_.Next(root);
        out_.Header(root);
        Record(data, root, "GameData", gameClass_);
        // Indexed: writing one may queue more.
        for (std::size_t i = 0; i < queue_.size() && out_.ok(); ++i) {
            const auto [what, id] = queue_[i];
            std::visit([&, id = id](const auto& pending) { Top(pending, id); }, what);
        }
        out_.MessageEnd();
        // Everything written comes from the records' own types, so nothing can be refused.
        if (!out_.ok()) throw std::logic_error("[GameDataCodec] " + out_.error());
        return out_.TakeBytes();
    }

    void operator()(std::string_view, std::int32_t value) { out_.Value(value); }
    void operator()(std::string_view, std::int64_t value) { out_.Value(value); }
    void operator()(std::string_view, float value) { out_.Value(value); }
    void operator()(std::string_view, double value) { out_.Value(value); }
    void operator()(std::string_view, bool value) { out_.Value(value); }

    void operator()(std::string_view, const std::optional<std::string>& text) {
        if (!text) {
            out_.Null();
            return;
        }
        std::int32_t id = 0;
        out_.Next(id);
        out_.String(id, *text);
    }

    void operator()(std::string_view, UnlockType value) {
        static const std::array members = {Member{engine::NrbfObject::kEnumValue, NrbfType::Primitive(P::Int32)}};
        std::int32_t id = 0;
        out_.NextValueType(id);
        Class(id, "UnlockType", GameDataCodec::kLibrary, unlockClass_, [] { return members; });
        out_.Value(static_cast<std::int32_t>(value));
    }

    void operator()(std::string_view, const std::vector<std::int32_t>& ratings) { Later(Ratings{&ratings}); }

    void operator()(std::string_view, const std::optional<UserData>& user) {
        if (user) {
            Later(&*user);
        } else {
            out_.Null();
        }
    }

    void operator()(std::string_view, const std::optional<std::vector<SaveData>>& list) {
        if (list) {
            Later(List{&*list});
        } else {
            out_.Null();
        }
    }

private:
    // About what the records take, so the bytes are rarely copied while growing.
    static constexpr std::size_t kBaseBytes = 2048;
    static constexpr std::size_t kEntryBytes = 160;

    struct List {
        const std::vector<SaveData>* entries;
    };
    // The _items array of a list.
    struct Items {
        const std::vector<SaveData>* entries;
    };
    struct Ratings {
        const std::vector<std::int32_t>* values;
    };
    using Pending = std::variant<const UserData*, const SaveData*, List, Items, Ratings>;

    static std::size_t Size(const std::optional<std::vector<SaveData>>& list) { return list ? list->size() : 0; }

    // A reference now to what is written once the objects before it are.
    void Later(Pending what) {
        std::int32_t id = 0;
        out_.Next(id);
        queue_.push_back({what, id});
        out_.Reference(id);
    }

    // The class record the first time, only its id after; the members are made only for the first.
    template <class MakeMembers>
    void Class(std::int32_t id, std::string_view name, std::string_view library, std::optional<std::int32_t>& metadata,
               const MakeMembers& members) {
        if (metadata) {
            out_.ClassWithId(id, *metadata);
            return;
        }
        metadata = id;
        out_.ClassRecord(id, name, library, members());
    }

    template <class Fields>
    void Record(const Fields& record, std::int32_t id, std::string_view name, std::optional<std::int32_t>& metadata) {
        Class(id, name, GameDataCodec::kLibrary, metadata, [&] { return MembersOf(record); });
        record.VisitFields(*this);
    }

    void Top(const UserData* user, std::int32_t id) { Record(*user, id, "UserData", userClass_); }
    void Top(const SaveData* entry, std::int32_t id) { Record(*entry, id, "SaveData", saveClass_); }

    void Top(List list, std::int32_t id) {
        static const std::string name = NrbfList::TypeName(SaveDataType());
        static const std::array members = {Member{NrbfList::kItems, NrbfList::ItemsType(SaveDataType())},
                                           Member{NrbfList::kSize, NrbfType::Primitive(P::Int32)},
                                           Member{NrbfList::kVersion, NrbfType::Primitive(P::Int32)}};
        Class(id, name, {}, listClass_, [] { return members; });
        if (list.entries->empty()) {
            // Empty lists share one empty array, as .NET's do.
            std::int32_t items = 0;
            if (out_.Lookup(&emptyItems_, items)) queue_.push_back({Items{list.entries}, items});
            out_.Reference(items);
        } else {
            Later(Items{list.entries});
        }
        const auto size = static_cast<std::int32_t>(list.entries->size());
        out_.Value(size);
        out_.Value(size);
    }

    void Top(Items items, std::int32_t id) {
        const auto& entries = *items.entries;
        const auto capacity = NrbfList::Capacity(entries.size());
        const std::array length = {static_cast<std::int32_t>(capacity)};
        out_.BinaryArray(id, engine::NrbfArrayShape::Single, length, {}, SaveDataType());
        for (const auto& entry : entries) Later(&entry);
        out_.Nulls(static_cast<std::int64_t>(capacity - entries.size()));
    }

    void Top(Ratings ratings, std::int32_t id) {
        out_.ArraySinglePrimitive(id, static_cast<std::int32_t>(ratings.values->size()), P::Int32);
        for (const auto value : *ratings.values) out_.Value(value);
    }

    engine::NrbfEncoder out_;
    std::vector<std::pair<Pending, std::int32_t>> queue_;
    std::optional<std::int32_t> gameClass_, userClass_, saveClass_, listClass_, unlockClass_;
    // Stands for the empty array all empty lists share.
    const char emptyItems_ = 0;
};

using Value = engine::NrbfDocument::Value;
using Object = engine::NrbfDocument::Object;

// .NET resolves a library by its simple name, the part before the first comma.
std::string_view SimpleName(std::string_view library) { return library.substr(0, library.find(',')); }

bool IsGameClass(const Object& object, std::string_view className) {
    return object.className() == className && SimpleName(object.libraryName()) == SimpleName(GameDataCodec::kLibrary);
}

std::string Describe(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Primitive: return std::string(NrbfType::SystemName(value.primitiveType()));
        case Value::Kind::String: return "System.String";
        case Value::Kind::Array: return "an array of " + value.AsArray()->elementType().Describe();
        case Value::Kind::Object: {
            const auto object = value.AsObject();
            const auto& library = object->libraryName();
            return "an object of class " + object->className() + (library.empty() ? "" : " (" + library + ")");
        }
    }
    return "something unknown";
}

class Decoder {
public:
    // Fills the record from an object of the class, or leaves error() set.
    template <class Record>
    void Object(const Value& value, std::string_view className, Record& record) {
        const auto object = value.AsObject();
        const auto* members = object ? MembersFor(*object, className, [&](const auto& name) {
            record.VisitFields([&](std::string_view field, const auto&) { name(field); });
        })
                                     : nullptr;
        if (!members) {
            Fail("expected an object of class " + std::string(className) + ", found " + Describe(value));
            return;
        }
        const auto* outer = std::exchange(object_, &*object);
        const auto* outerMembers = std::exchange(members_, members);
        const auto outerField = std::exchange(field_, 0);
        record.VisitFields(*this);
        object_ = outer;
        members_ = outerMembers;
        field_ = outerField;
    }

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        const auto member = (*members_)[field_++];
        // A member the file lacks keeps the record's initial value.
        if (member == kAbsent || failed()) return;
        Read(object_->member(member), field);
        if (failed()) Within(".", name);
    }

    bool failed() const { return !message_.empty(); }
    // The member path from the root, then what is wrong there.
    std::string error() const { return "GameData" + path_ + ": " + message_; }

private:
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

    // What one class record of the stream turned out to be, for the objects of it after the first.
    struct Known {
        // The game class it was found to be; empty until then.
        std::string_view className;
        // The first member of each name the reading asks for, in its order; kAbsent when none.
        std::vector<std::size_t> members;
    };

    // Reading stops at the first failure; the path to it is put together on the way out, so
    // that reading what is fine costs nothing for it.
    void Fail(std::string message) {
        if (!failed()) message_ = std::move(message);
    }
    void Within(std::string_view separator, std::string_view step) {
        path_.insert(0, std::string(separator) + std::string(step));
    }

    // The members of an object of the game class `className` for the names `names` gives, looked
    // up once per class record; null when the object is not of that class.
    template <class Names>
    const std::vector<std::size_t>* MembersFor(const engine::NrbfDocument::Object& object, std::string_view className,
                                               const Names& names) {
        if (object.classId() >= known_.size()) known_.resize(object.classId() + 1);
        auto& known = known_[object.classId()];
        // The names are the same few literals, so mostly the same pointers.
        const bool same = known.className.data() == className.data() || known.className == className;
        if (!same) {
            if (!IsGameClass(object, className)) return nullptr;
            known.className = className;
            names([&](std::string_view name) { known.members.push_back(object.Find(name).value_or(kAbsent)); });
        }
        return &known.members;
    }

    template <auto As, P type, class T>
    void Primitive(const Value& value, T& field) {
        if (const auto read = (value.*As)()) {
            field = *read;
        } else {
            Fail("expected " + std::string(NrbfType::SystemName(type)) + ", found " + Describe(value));
        }
    }

    void Read(const Value& value, std::int32_t& field) { Primitive<&Value::AsInt32, P::Int32>(value, field); }
    void Read(const Value& value, std::int64_t& field) { Primitive<&Value::AsInt64, P::Int64>(value, field); }
    void Read(const Value& value, float& field) { Primitive<&Value::AsSingle, P::Single>(value, field); }
    void Read(const Value& value, double& field) { Primitive<&Value::AsDouble, P::Double>(value, field); }
    void Read(const Value& value, bool& field) { Primitive<&Value::AsBoolean, P::Boolean>(value, field); }

    void Read(const Value& value, std::optional<std::string>& field) {
        if (value.IsNull()) {
            field.reset();
        } else if (const auto text = value.AsString()) {
            field.emplace(*text);
        } else {
            Fail("expected System.String, found " + Describe(value));
        }
    }

    void Read(const Value& value, UnlockType& field) {
        const auto object = value.AsObject();
        const auto* members = object ? MembersFor(*object, "UnlockType", [](const auto& name) {
            name(engine::NrbfObject::kEnumValue);
        })
                                     : nullptr;
        const auto raw = members && members->front() != kAbsent ? object->member(members->front()).AsInt32() : std::nullopt;
        if (!raw) {
            Fail("expected an UnlockType, found " + Describe(value));
            return;
        }
        // Values the enumeration does not name are kept, as .NET keeps them.
        field = static_cast<UnlockType>(*raw);
    }

    // A null array keeps the initial three zeros, as the merge into the catalogues would make of it.
    void Read(const Value& value, std::vector<std::int32_t>& field) {
        if (value.IsNull()) return;
        const auto array = value.AsArray();
        if (!array || array->elementType().kind() != engine::NrbfBinaryType::Primitive ||
            array->elementType().primitive() != P::Int32 || !array->lengths().empty() || !array->lowerBounds().empty()) {
            Fail("expected System.Int32[], found " + Describe(value));
            return;
        }
        field.resize(array->size());
        for (std::size_t i = 0; i < field.size(); ++i) field[i] = (*array)[i].AsInt32().value_or(0);
    }

    void Read(const Value& value, std::optional<UserData>& field) {
        if (value.IsNull()) {
            field.reset();
            return;
        }
        // Only ever a fresh record here: members the file lacks keep their initial values.
        Object(value, "UserData", field ? *field : field.emplace());
    }

    void Read(const Value& value, std::optional<std::vector<SaveData>>& field) {
        if (value.IsNull()) {
            field.reset();
            return;
        }
        const auto object = value.AsObject();
        const auto items = object && object->className().starts_with(kListClass) ? NrbfList::Items(value) : std::nullopt;
        if (!items) {
            Fail("expected a List`1 of SaveData, found " + Describe(value));
            return;
        }
        std::vector<SaveData> list;
        list.reserve(items->size);
        for (std::size_t i = 0; i < items->size && !failed(); ++i) {
            const auto entry = items->items[i];
            if (entry.IsNull()) continue;
            Object(entry, "SaveData", list.emplace_back());
            if (failed()) Within("[", std::to_string(i) + "]");
        }
        field = std::move(list);
    }

    const engine::NrbfDocument::Object* object_ = nullptr;
    const std::vector<std::size_t>* members_ = nullptr;
    std::size_t field_ = 0;
    // By class id; a deque, as growing it keeps the lists of the objects being read in place.
    std::deque<Known> known_;
    std::string path_;
    std::string message_;
};

}  // namespace

std::string GameDataCodec::Encode(const GameData& data) { return Writer().Write(data); }

GameDataReadResult GameDataCodec::Read(std::string_view bytes) {
    GameDataReadResult result;
    auto parsed = engine::NrbfReader::Parse(bytes);
    if (!parsed.ok()) {
        result.error = std::move(parsed.error);
        return result;
    }
    result.length = parsed.length;
    const auto root = parsed.document.root();
    if (root.IsNull()) return result;
    const auto object = root.AsObject();
    if (!object || !IsGameClass(*object, "GameData")) {
        result.error = "the root is " + Describe(root) + ", not a GameData";
        return result;
    }
    GameData data;
    Decoder decoder;
    decoder.Object(root, "GameData", data);
    if (decoder.failed()) {
        result.error = decoder.error();
        return result;
    }
    result.data = std::move(data);
    return result;
}

std::optional<GameData> GameDataCodec::Decode(std::string_view bytes) {
    auto result = Read(bytes);
    if (!result.ok()) throw std::runtime_error(result.error);
    return std::move(result.data);
}

}  // namespace game
