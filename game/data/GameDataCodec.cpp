// Maps the save records to and from the MS-NRBF object graph, member by member through VisitFields.
#include "game/data/GameDataCodec.h"

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfList.h"
#include "engine/serial/NrbfObject.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

namespace {

using engine::NrbfArray;
using engine::NrbfList;
using engine::NrbfObject;
using engine::NrbfType;
using engine::NrbfValue;
using P = engine::NrbfPrimitiveType;

constexpr std::string_view kListClass = "System.Collections.Generic.List`1";

const std::string& Library() {
    static const std::string library(GameDataCodec::kLibrary);
    return library;
}

NrbfType GameClass(const char* name) { return NrbfType::Class(name, Library()); }

// .NET resolves a library by its simple name, the part before the first comma.
std::string_view SimpleName(std::string_view library) { return library.substr(0, library.find(',')); }

bool IsGameClass(const NrbfObject& object, std::string_view className) {
    return object.className() == className && SimpleName(object.libraryName()) == SimpleName(GameDataCodec::kLibrary);
}

std::string Describe(const NrbfValue& value) {
    switch (value.kind()) {
        case NrbfValue::Kind::Null: return "null";
        case NrbfValue::Kind::Primitive: return std::string(NrbfType::SystemName(value.primitiveType()));
        case NrbfValue::Kind::String: return "System.String";
        case NrbfValue::Kind::Array: return "an array of " + value.AsArray()->elementType().Describe();
        case NrbfValue::Kind::Object: {
            const auto* object = value.AsObject();
            const auto& library = object->libraryName();
            return "an object of class " + object->className() + (library.empty() ? "" : " (" + library + ")");
        }
    }
    return "something unknown";
}

class Encoder {
public:
    template <class Record>
    NrbfValue Object(const char* className, const Record& record) {
        auto object = std::make_shared<NrbfObject>(className, Library());
        NrbfObject* outer = std::exchange(object_, object.get());
        record.VisitFields(*this);
        object_ = outer;
        return NrbfValue::Object(std::move(object));
    }

    void operator()(const char* name, std::int32_t value) { Add(name, NrbfType::Primitive(P::Int32), NrbfValue::Int32(value)); }
    void operator()(const char* name, std::int64_t value) { Add(name, NrbfType::Primitive(P::Int64), NrbfValue::Int64(value)); }
    void operator()(const char* name, float value) { Add(name, NrbfType::Primitive(P::Single), NrbfValue::Single(value)); }
    void operator()(const char* name, double value) { Add(name, NrbfType::Primitive(P::Double), NrbfValue::Double(value)); }
    void operator()(const char* name, bool value) { Add(name, NrbfType::Primitive(P::Boolean), NrbfValue::Boolean(value)); }

    void operator()(const char* name, const std::optional<std::string>& value) {
        Add(name, NrbfType::String(), value ? NrbfValue::String(*value) : NrbfValue::Null());
    }

    void operator()(const char* name, UnlockType value) {
        Add(name, GameClass("UnlockType"),
            NrbfValue::Object(NrbfObject::Enum("UnlockType", Library(), static_cast<std::int32_t>(value))));
    }

    void operator()(const char* name, const std::vector<std::int32_t>& values) {
        std::vector<NrbfValue> elements;
        elements.reserve(values.size());
        for (const auto value : values) elements.push_back(NrbfValue::Int32(value));
        Add(name, NrbfType::PrimitiveArray(P::Int32),
            NrbfValue::Array(std::make_shared<NrbfArray>(NrbfType::Primitive(P::Int32), std::move(elements))));
    }

    void operator()(const char* name, const std::optional<UserData>& user) {
        Add(name, GameClass("UserData"), user ? Object("UserData", *user) : NrbfValue::Null());
    }

    void operator()(const char* name, const std::optional<std::vector<SaveData>>& list) {
        const NrbfType element = GameClass("SaveData");
        NrbfValue value;
        if (list) {
            std::vector<NrbfValue> items;
            items.reserve(list->size());
            for (const auto& item : *list) items.push_back(Object("SaveData", item));
            value = lists_.Make(element, std::move(items));
        }
        Add(name, NrbfType::SystemClass(NrbfList::TypeName(element)), std::move(value));
    }

private:
    void Add(const char* name, NrbfType type, NrbfValue value) { object_->Add(name, std::move(type), std::move(value)); }

    // One for the whole graph, so that empty lists share their empty array as .NET's do.
    NrbfList lists_;
    NrbfObject* object_ = nullptr;
};

class Decoder {
public:
    // Fills the record from an object of the class, or leaves error() set.
    template <class Record>
    void Object(const NrbfValue& value, std::string_view className, Record& record) {
        const auto* object = value.AsObject();
        if (!object || !IsGameClass(*object, className)) {
            Fail("expected an object of class " + std::string(className) + ", found " + Describe(value));
            return;
        }
        const NrbfObject* outer = std::exchange(object_, object);
        record.VisitFields(*this);
        object_ = outer;
    }

    template <class Field>
    void operator()(const char* name, Field& field) {
        const NrbfValue* value = object_->Find(name);
        // A member the file lacks keeps the record's initial value.
        if (!value || failed()) return;
        const auto length = path_.size();
        path_ += '.';
        path_ += name;
        Read(*value, field);
        path_.resize(length);
    }

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void Fail(const std::string& message) {
        if (!failed()) error_ = path_ + ": " + message;
    }

    template <class T>
    void Primitive(const NrbfValue& value, T& field, std::optional<T> (NrbfValue::*as)() const, P type) {
        if (const auto read = (value.*as)()) {
            field = *read;
        } else {
            Fail("expected " + std::string(NrbfType::SystemName(type)) + ", found " + Describe(value));
        }
    }

    void Read(const NrbfValue& value, std::int32_t& field) { Primitive(value, field, &NrbfValue::AsInt32, P::Int32); }
    void Read(const NrbfValue& value, std::int64_t& field) { Primitive(value, field, &NrbfValue::AsInt64, P::Int64); }
    void Read(const NrbfValue& value, float& field) { Primitive(value, field, &NrbfValue::AsSingle, P::Single); }
    void Read(const NrbfValue& value, double& field) { Primitive(value, field, &NrbfValue::AsDouble, P::Double); }
    void Read(const NrbfValue& value, bool& field) { Primitive(value, field, &NrbfValue::AsBoolean, P::Boolean); }

    void Read(const NrbfValue& value, std::optional<std::string>& field) {
        if (value.IsNull()) {
            field.reset();
        } else if (const auto* text = value.AsString()) {
            field = *text;
        } else {
            Fail("expected System.String, found " + Describe(value));
        }
    }

    void Read(const NrbfValue& value, UnlockType& field) {
        const auto* object = value.AsObject();
        const auto* raw = object && IsGameClass(*object, "UnlockType") ? object->Find("value__") : nullptr;
        if (!raw || !raw->AsInt32()) {
            Fail("expected an UnlockType, found " + Describe(value));
            return;
        }
        // Values the enumeration does not name are kept, as .NET keeps them.
        field = static_cast<UnlockType>(*raw->AsInt32());
    }

    // A null array keeps the initial three zeros, as the merge into the catalogues would make of it.
    void Read(const NrbfValue& value, std::vector<std::int32_t>& field) {
        if (value.IsNull()) return;
        const auto* array = value.AsArray();
        if (!array || array->elementType() != NrbfType::Primitive(P::Int32) || !array->lengths().empty() ||
            !array->lowerBounds().empty()) {
            Fail("expected System.Int32[], found " + Describe(value));
            return;
        }
        field.clear();
        field.reserve(array->elements().size());
        for (const auto& element : array->elements()) {
            field.push_back(element.AsInt32().value_or(0));
        }
    }

    void Read(const NrbfValue& value, std::optional<UserData>& field) {
        if (value.IsNull()) {
            field.reset();
            return;
        }
        UserData user;
        Object(value, "UserData", user);
        field = std::move(user);
    }

    void Read(const NrbfValue& value, std::optional<std::vector<SaveData>>& field) {
        if (value.IsNull()) {
            field.reset();
            return;
        }
        const auto* object = value.AsObject();
        const auto items = object && object->className().starts_with(kListClass) ? NrbfList::Items(value) : std::nullopt;
        if (!items) {
            Fail("expected a List`1 of SaveData, found " + Describe(value));
            return;
        }
        std::vector<SaveData> list;
        list.reserve(items->size());
        const auto length = path_.size();
        for (std::size_t i = 0; i < items->size() && !failed(); ++i) {
            if ((*items)[i].IsNull()) continue;
            path_ += "[" + std::to_string(i) + "]";
            Object((*items)[i], "SaveData", list.emplace_back());
            path_.resize(length);
        }
        field = std::move(list);
    }

    const NrbfObject* object_ = nullptr;
    std::string path_ = "GameData";
    std::string error_;
};

}  // namespace

std::string GameDataCodec::Encode(const GameData& data) {
    Encoder encoder;
    auto written = engine::NrbfWriter::Write(encoder.Object("GameData", data));
    // The graph is built from the records' own types, so the writer has nothing to refuse.
    if (!written.ok()) throw std::logic_error("[GameDataCodec] " + written.error);
    return std::move(written.bytes);
}

GameDataReadResult GameDataCodec::Read(std::string_view bytes) {
    GameDataReadResult result;
    auto read = engine::NrbfReader::Read(bytes);
    if (!read.ok()) {
        result.error = std::move(read.error);
        return result;
    }
    result.length = read.length;
    if (read.root.IsNull()) return result;
    const auto* root = read.root.AsObject();
    if (!root || !IsGameClass(*root, "GameData")) {
        result.error = "the root is " + Describe(read.root) + ", not a GameData";
        return result;
    }
    GameData data;
    Decoder decoder;
    decoder.Object(read.root, "GameData", data);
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
