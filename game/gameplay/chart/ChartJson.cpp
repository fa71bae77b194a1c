// Streams chart text into the records with nlohmann-json's SAX interface, so that the
// notes' numbers are read from their own text; writes the records back in key order.
#include "game/gameplay/chart/ChartJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <variant>

namespace game::Zorvik::Json {
namespace {

using engine::Decimal;
using Numbers = std::vector<Decimal>;
using Entries = std::vector<Numbers>;
using SectionList = std::vector<std::shared_ptr<Note>>;
using Values = std::vector<nlohmann::json>;

// One JSON value that opens no container.
struct Scalar {
    // The kind tells which field below is set; the rest keep their defaults. The parser reports
    // negative whole numbers as Integer, the others as Unsigned, and whole numbers too large for
    // 64 bits as Float.
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, String };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double floating = 0.0;
    // The number's source text, or the string's value.
    const std::string* text = nullptr;

    std::string Describe() const {
        switch (kind) {
            case Kind::Null: return "null";
            case Kind::Boolean: return boolean ? "true" : "false";
            case Kind::Integer: return std::to_string(integer);
            case Kind::Unsigned: return std::to_string(unsignedInteger);
            // Quotes the source text, so the message shows the number as the chart has it, such as
            // 1.50.
            case Kind::Float: return *text;
            case Kind::String: return "a string";
        }
        return {};
    }
};

// Thrown inside the handler, caught before it leaves the parser's callback.
struct Unreadable {
    std::string reason;
};

// Half to even, as the reader converts a fractional number for a 64-bit field.
std::optional<std::int64_t> RoundHalfEven(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    // 2.5 has the even whole 2 and stays 2, while 3.5 goes up to 4. For -2.5, floor gives -3 with
    // fraction 0.5; -3 is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // 2^63, which a double holds exactly, unlike the largest int64. So the upper test is a strict
    // "less than", while -2^63 itself still fits. The negated condition also turns away NaN.
    constexpr double Limit = 9223372036854775808.0;
    if (!(whole >= -Limit && whole < Limit)) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

// Accepts fractions and exponents: 120.0 and 1e3 arrive as Float and are rounded. A value out of
// range leaves the switch and reaches the throw.
std::int64_t ToInt64(const Scalar& value) {
    switch (value.kind) {
        case Scalar::Kind::Integer: return value.integer;
        case Scalar::Kind::Unsigned:
            if (value.unsignedInteger <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return static_cast<std::int64_t>(value.unsignedInteger);
            }
            break;
        case Scalar::Kind::Float:
            if (auto rounded = RoundHalfEven(value.floating)) return *rounded;
            break;
        default: break;
    }
    throw Unreadable{"must be a 64-bit integer, not " + value.Describe()};
}

// Stricter than ToInt64: a Float is refused even when it is whole. A root "bpm" of 120.0 therefore
// fails, while the same value inside "song" is read as 120.
std::int32_t ToInt32(const Scalar& value) {
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    if (value.kind == Scalar::Kind::Integer && value.integer >= Min && value.integer <= Max) {
        return static_cast<std::int32_t>(value.integer);
    }
    if (value.kind == Scalar::Kind::Unsigned && value.unsignedInteger <= static_cast<std::uint64_t>(Max)) {
        return static_cast<std::int32_t>(value.unsignedInteger);
    }
    throw Unreadable{"must be a 32-bit integer, not " + value.Describe()};
}

bool ToBool(const Scalar& value) {
    if (value.kind != Scalar::Kind::Boolean) throw Unreadable{"must be true or false, not " + value.Describe()};
    return value.boolean;
}

// null becomes an empty optional, distinct from an empty string. The text is copied because Scalar
// only points at the parser's string.
std::optional<std::string> ToString(const Scalar& value) {
    if (value.kind == Scalar::Kind::Null) return std::nullopt;
    if (value.kind != Scalar::Kind::String) throw Unreadable{"must be a string or null, not " + value.Describe()};
    return *value.text;
}

Decimal ToDecimal(const Scalar& value) {
    switch (value.kind) {
        case Scalar::Kind::Integer: return Decimal(value.integer);
        case Scalar::Kind::Unsigned: return Decimal::FromUnsigned(value.unsignedInteger);
        case Scalar::Kind::Float:
            try {
                // Parses the source text and not `floating`, so 0.1 is never rounded to a binary
                // fraction first.
                return Decimal::Parse(*value.text);
            } catch (const std::overflow_error&) {
                // Rethrown as Unreadable so that Accept can report it together with its path.
                throw Unreadable{"is beyond the range of an exact decimal: " + *value.text};
            }
        default: throw Unreadable{"must be a number, not " + value.Describe()};
    }
}

// Used for captured values only. A Float goes through double here, unlike the note numbers, so
// 1.50 in sectionLengths is written back as 1.5.
nlohmann::json ToJson(const Scalar& value) {
    switch (value.kind) {
        case Scalar::Kind::Null: return nullptr;
        case Scalar::Kind::Boolean: return value.boolean;
        case Scalar::Kind::Integer: return value.integer;
        case Scalar::Kind::Unsigned: return value.unsignedInteger;
        case Scalar::Kind::Float: return value.floating;
        case Scalar::Kind::String: return *value.text;
    }
    return nullptr;
}

// Builds the records while the parser walks the text. Each open container is a frame
// that knows which record (or which kind of list) its values go to.
class ChartSax {
public:
    // The Document frame stays at the bottom: each closing bracket pops a frame pushed by its
    // opening one, so frames_.back() is valid in every callback.
    explicit ChartSax(Song::Root& root) : root_(root) { frames_.emplace_back(Kind::Document); }

    const std::string& error() const { return error_; }

    // A default Scalar is the null value. As in the other callbacks, returning false stops the
    // parser and makes sax_parse return false.
    bool null() { return OnScalar({}); }
    bool boolean(bool value) {
        Scalar s;
        s.kind = Scalar::Kind::Boolean;
        s.boolean = value;
        return OnScalar(s);
    }
    bool number_integer(std::int64_t value) {
        Scalar s;
        s.kind = Scalar::Kind::Integer;
        s.integer = value;
        return OnScalar(s);
    }
    bool number_unsigned(std::uint64_t value) {
        Scalar s;
        s.kind = Scalar::Kind::Unsigned;
        s.unsignedInteger = value;
        return OnScalar(s);
    }
    bool number_float(double value, const std::string& text) {
        Scalar s;
        s.kind = Scalar::Kind::Float;
        s.floating = value;
        // Points at the parser's own string, so the Scalar must not be kept beyond this call.
        s.text = &text;
        return OnScalar(s);
    }
    bool string(const std::string& value) {
        Scalar s;
        s.kind = Scalar::Kind::String;
        s.text = &value;
        return OnScalar(s);
    }
    bool binary(nlohmann::json::binary_t&) { return Fail("must not hold binary data"); }
    bool start_object(std::size_t) { return OnOpen(true); }
    bool start_array(std::size_t) { return OnOpen(false); }
    bool end_object() { return OnClose(); }
    bool end_array() { return OnClose(); }
    // The name waits in the frame until its value arrives; Dispatch then picks the field by it,
    // and Path uses it in error messages. Keys inside skipped containers serve neither purpose.
    bool key(std::string& name) {
        Frame& top = frames_.back();
        if (top.kind != Kind::Skip) top.key = name;
        return true;
    }
    // Syntax errors arrive here, while values of the wrong kind go through Fail. Both leave their
    // message in error_, which Parse throws.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) {
        std::string message = ex.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (const auto end = message.find("] "); !message.empty() && message.front() == '[' && end != std::string::npos) {
            message.erase(0, end + 2);
        }
        error_ = "Unreadable chart: " + message;
        return false;
    }

private:
    // Root, Song and Section are objects with known keys; Sections, Entries, Numbers and Values
    // are arrays. Capture keeps arbitrary JSON, and Skip drops it. The kind fixes which Target
    // alternative a frame must hold, since Dispatch calls std::get on it without asking; a new
    // kind needs its case there and, if it is an array, in IsList.
    enum class Kind { Document, Root, Song, Section, Sections, Entries, Numbers, Values, Capture, Skip };
    using Target = std::variant<std::monostate, Song*, Note*, SectionList*, Entries*, Numbers*, Values*,
                                nlohmann::json*>;

    // `target` points straight into the record under construction. This holds even for elements of
    // a vector: values go only to the innermost frame, so a parent list cannot grow, and move its
    // elements, while a child's frame is open.
    struct Frame {
        explicit Frame(Kind k, Target t = {}, int open = 0) : kind(k), target(t), depth(open) {}

        Kind kind;
        Target target;
        std::string key;        // objects: the key whose value comes next
        std::size_t index = 0;  // values begun so far (the position in an array)
        int depth = 0;          // skipped containers still open
    };

    // A value the key of an object frame (or the element of a list frame) is about to take:
    // either a scalar, or a container being opened.
    struct Incoming {
        const Scalar* scalar;  // null when a container opens
        bool isObject;

        bool IsNull() const { return scalar && scalar->kind == Scalar::Kind::Null; }
        std::string Describe() const {
            if (scalar) return scalar->Describe();
            return isObject ? "an object" : "an array";
        }
    };

    bool OnScalar(const Scalar& value) { return Accept({&value, false}); }

    bool OnOpen(bool isObject) {
        // Inside an ignored container only the depth is counted; no further frames are pushed.
        if (frames_.back().kind == Kind::Skip) {
            ++frames_.back().depth;
            return true;
        }
        return Accept({nullptr, isObject});
    }

    bool OnClose() {
        Frame& top = frames_.back();
        // Ignore starts the depth at 1 for the container itself. For an unknown key holding
        // [[1],2] the depth runs 1, 2, 1, 0, and only the last bracket pops the frame.
        if (top.kind == Kind::Skip && --top.depth > 0) return true;
        // Nothing is handed to the parent here, because the values were written into the record as
        // they were read.
        frames_.pop_back();
        return true;
    }

    bool Accept(const Incoming& value) {
        try {
            Frame& top = frames_.back();
            // Raised before Dispatch, so that index - 1 is the element being read if an error is
            // thrown. Afterwards `top` may dangle, because a pushed frame can reallocate frames_.
            ++top.index;
            Dispatch(top, value);
            return true;
        } catch (const Unreadable& unreadable) {
            // Path reads the open frames, and the handlers throw before pushing, so the frames
            // still describe the offending value here.
            return Fail(unreadable.reason);
        }
    }

    // Capture is left out because it may be an object or an array; Path asks the captured value
    // itself.
    static bool IsList(Kind kind) {
        return kind == Kind::Sections || kind == Kind::Entries || kind == Kind::Numbers || kind == Kind::Values;
    }

    // Opening a container pushes a frame, which may move `top`: every handler pushes last.
    void Dispatch(Frame& top, const Incoming& value) {
        switch (top.kind) {
            case Kind::Document:
                if (value.scalar || !value.isObject) throw Unreadable{"must be a JSON object, not " + value.Describe()};
                frames_.emplace_back(Kind::Root);
                return;
            case Kind::Root: return RootField(top.key, value);
            case Kind::Song: return SongField(*std::get<Song*>(top.target), top.key, value);
            case Kind::Section: return SectionField(*std::get<Note*>(top.target), top.key, value);
            case Kind::Sections: return SectionElement(*std::get<SectionList*>(top.target), value);
            case Kind::Entries: return EntryElement(*std::get<Entries*>(top.target), value);
            case Kind::Numbers:
                if (!value.scalar) throw Unreadable{"must be a number, not " + value.Describe()};
                // ToDecimal refuses null, strings and booleans, so an entry holds numbers only.
                std::get<Numbers*>(top.target)->push_back(ToDecimal(*value.scalar));
                return;
            // emplace_back adds a null value in place, and Capture then overwrites it.
            case Kind::Values: return Capture(std::get<Values*>(top.target)->emplace_back(), value);
            case Kind::Capture: {
                nlohmann::json& container = *std::get<nlohmann::json*>(top.target);
                // A repeated key reuses its slot, so the last value wins.
                return Capture(container.is_object() ? container[top.key] : container.emplace_back(), value);
            }
            // Scalars inside an ignored container end up here and are dropped.
            case Kind::Skip: return;
        }
    }

    // Keys may come in any order; a repeated one replaces the earlier value, and an absent one
    // leaves the record's default.
    void RootField(const std::string& key, const Incoming& value) {
        if (key == "song") {
            Object(root_.song, value);
        } else if (key == "bpm") {
            root_.bpm = ToInt32(ScalarOf(value, "must be a 32-bit integer"));
        } else if (key == "sections") {
            root_.sections = ToInt32(ScalarOf(value, "must be a 32-bit integer"));
        } else if (key == "notes") {
            List(root_.notes, Kind::Sections, value);
        } else {
            Ignore(value);
        }
    }

    void SongField(Song& song, const std::string& key, const Incoming& value) {
        if (key == "player2") {
            song.Player2 = ToString(ScalarOf(value, "must be a string or null"));
        } else if (key == "player1") {
            song.Player1 = ToString(ScalarOf(value, "must be a string or null"));
        } else if (key == "speed") {
            // A fractional speed is rounded half to even: 2.5 is stored as 2 and 2.6 as 3.
            song.Speed = ToInt64(ScalarOf(value, "must be a 64-bit integer"));
        } else if (key == "needsVoices") {
            song.NeedsVoices = ToBool(ScalarOf(value, "must be true or false"));
        } else if (key == "sectionLengths") {
            // The elements are kept as raw JSON, so they may be of any type, nested containers
            // included.
            List(song.SectionLengths, Kind::Values, value);
        } else if (key == "song") {
            song.SongSong = ToString(ScalarOf(value, "must be a string or null"));
        } else if (key == "notes") {
            List(song.Notes, Kind::Sections, value);
        } else if (key == "bpm") {
            song.Bpm = ToInt64(ScalarOf(value, "must be a 64-bit integer"));
        } else if (key == "sections") {
            song.Sections = ToInt64(ScalarOf(value, "must be a 64-bit integer"));
        } else {
            Ignore(value);
        }
    }

    void SectionField(Note& section, const std::string& key, const Incoming& value) {
        if (key == "mustHitSection") {
            section.MustHitSection = ToBool(ScalarOf(value, "must be true or false"));
        } else if (key == "typeOfSection") {
            section.TypeOfSection = ToInt64(ScalarOf(value, "must be a 64-bit integer"));
        } else if (key == "lengthInSteps") {
            section.LengthInSteps = ToInt64(ScalarOf(value, "must be a 64-bit integer"));
        } else if (key == "sectionNotes") {
            List(section.sectionNotes, Kind::Entries, value);
        } else if (key == "bpm") {
            const Scalar& s = ScalarOf(value, "must be a 64-bit integer or null");
            // An explicit null ends up like an absent key, and WriteSection leaves the key out for
            // both.
            section.Bpm = s.kind == Scalar::Kind::Null ? std::nullopt : std::optional(ToInt64(s));
        } else if (key == "changeBPM") {
            const Scalar& s = ScalarOf(value, "must be true, false or null");
            section.ChangeBpm = s.kind == Scalar::Kind::Null ? std::nullopt : std::optional(ToBool(s));
        } else {
            Ignore(value);
        }
    }

    void SectionElement(SectionList& sections, const Incoming& value) {
        // The null keeps its place, so the sections after it hold their index, and WriteSections
        // puts it back as null.
        if (value.IsNull()) return sections.push_back(nullptr);
        if (value.scalar || !value.isObject) {
            throw Unreadable{"must be a section object or null, not " + value.Describe()};
        }
        auto& section = sections.emplace_back(std::make_shared<Note>());
        // The list's shared_ptr owns the section; the frame only borrows it until the closing
        // brace.
        frames_.emplace_back(Kind::Section, section.get());
    }

    void EntryElement(Entries& entries, const Incoming& value) {
        // Unlike a section, an entry may not be null.
        if (value.scalar || value.isObject) throw Unreadable{"must be an array of numbers, not " + value.Describe()};
        auto& numbers = entries.emplace_back();
        // A capacity hint, not a limit: shorter and longer entries are accepted too.
        numbers.reserve(3);
        frames_.emplace_back(Kind::Numbers, &numbers);
    }

    void Object(std::shared_ptr<Song>& field, const Incoming& value) {
        if (value.IsNull()) return field.reset();
        if (value.scalar || !value.isObject) throw Unreadable{"must be an object or null, not " + value.Describe()};
        // A fresh record even if the key is repeated, so no fields of an earlier one remain.
        field = std::make_shared<Song>();
        frames_.emplace_back(Kind::Song, field.get());
    }

    template <typename Element>
    void List(std::optional<std::vector<Element>>& field, Kind kind, const Incoming& value) {
        // null and [] stay distinct: null leaves the optional empty, [] gives an engaged empty
        // vector, and the writers put out "null" and "[]" again.
        if (value.IsNull()) return field.reset();
        if (value.scalar || value.isObject) throw Unreadable{"must be an array or null, not " + value.Describe()};
        field.emplace();
        // The pointer's type follows from Element and must be the alternative that Dispatch
        // expects for `kind`.
        frames_.emplace_back(kind, &*field);
    }

    void Capture(nlohmann::json& slot, const Incoming& value) {
        if (value.scalar) {
            slot = ToJson(*value.scalar);
            return;
        }
        // The slot gets its type before its children arrive, because Dispatch and Path ask it
        // whether it is an object or an array.
        slot = value.isObject ? nlohmann::json::object() : nlohmann::json::array();
        frames_.emplace_back(Kind::Capture, &slot);
    }

    void Ignore(const Incoming& value) {
        // A scalar needs no action, but a container must be followed to its closing bracket so
        // that its contents are not taken for fields of the parent.
        if (!value.scalar) frames_.emplace_back(Kind::Skip, Target{}, 1);
    }

    // Gives the scalar, or fails with the field's expectation when a container opens there. The
    // type check itself is left to the To... functions, which have their own messages.
    static const Scalar& ScalarOf(const Incoming& value, const char* expectation) {
        if (!value.scalar) throw Unreadable{std::string(expectation) + ", not " + value.Describe()};
        return *value.scalar;
    }

    // Where the value being read sits, e.g. song.notes[2].sectionNotes[0][1].
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            const bool inArray = IsList(frame.kind) ||
                                 (frame.kind == Kind::Capture && std::get<nlohmann::json*>(frame.target)->is_array());
            if (inArray) {
                // `index` counts values already begun, so while the third section is being read it
                // is 3 and prints as [2].
                path += "[" + std::to_string(frame.index == 0 ? 0 : frame.index - 1) + "]";
            } else if (frame.kind != Kind::Document && frame.kind != Kind::Skip) {
                // The dot comes only between names, so a list's bracket directly follows the key
                // that holds it. Skip and Document frames have no name to add.
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path.empty() ? "the text" : path;
    }

    bool Fail(const std::string& reason) {
        error_ = "Unreadable chart: " + Path() + " " + reason;
        return false;
    }

    Song::Root& root_;
    // The open containers, outermost first; the last one receives the next value.
    std::vector<Frame> frames_;
    std::string error_;
};

void WriteText(std::string& out, const std::optional<std::string>& text) {
    if (!text) {
        out += "null";
        return;
    }
    // dump adds the quotes and escapes; the indent of -1 keeps it on one line. Bytes that are not
    // valid UTF-8 are replaced instead of making dump throw.
    out += nlohmann::json(*text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void WriteSection(std::string& out, const Note& section) {
    out += "{\"mustHitSection\":";
    WriteBool(out, section.MustHitSection);
    out += ",\"typeOfSection\":" + std::to_string(section.TypeOfSection);
    out += ",\"lengthInSteps\":" + std::to_string(section.LengthInSteps);
    out += ",\"sectionNotes\":";
    if (section.sectionNotes) {
        out += '[';
        for (std::size_t i = 0; i < section.sectionNotes->size(); ++i) {
            if (i > 0) out += ',';
            out += '[';
            const Numbers& entry = (*section.sectionNotes)[i];
            for (std::size_t k = 0; k < entry.size(); ++k) {
                if (k > 0) out += ',';
                // Written from the decimal itself, so note numbers do not pass through double on
                // the way out either.
                out += entry[k].ToString();
            }
            out += ']';
        }
        out += ']';
    } else {
        out += "null";
    }
    // The two optional keys are left out when empty, whereas missing sectionNotes are written as
    // null.
    if (section.Bpm) out += ",\"bpm\":" + std::to_string(*section.Bpm);
    if (section.ChangeBpm) {
        out += ",\"changeBPM\":";
        WriteBool(out, *section.ChangeBpm);
    }
    out += '}';
}

void WriteSections(std::string& out, const std::optional<SectionList>& sections) {
    if (!sections) {
        out += "null";
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < sections->size(); ++i) {
        if (i > 0) out += ',';
        if (const auto& section = (*sections)[i]) {
            WriteSection(out, *section);
        } else {
            out += "null";
        }
    }
    out += ']';
}

// Apart from the optional keys of a section, every key is written even when its value is empty.
// The nulls this produces are ones SongField accepts on reading back.
void WriteSong(std::string& out, const Song& song) {
    out += "{\"player2\":";
    WriteText(out, song.Player2);
    out += ",\"player1\":";
    WriteText(out, song.Player1);
    out += ",\"speed\":" + std::to_string(song.Speed);
    out += ",\"needsVoices\":";
    WriteBool(out, song.NeedsVoices);
    out += ",\"sectionLengths\":";
    out += song.SectionLengths ? nlohmann::json(*song.SectionLengths).dump() : "null";
    out += ",\"song\":";
    WriteText(out, song.SongSong);
    out += ",\"notes\":";
    WriteSections(out, song.Notes);
    out += ",\"bpm\":" + std::to_string(song.Bpm);
    out += ",\"sections\":" + std::to_string(song.Sections);
    out += '}';
}

}  // namespace

Song::Root ChartJson::Parse(std::string_view text) {
    Song::Root root;
    ChartSax sax(root);
    // The records are filled during this call. On failure the half-filled root is discarded by the
    // throw, so callers never see a partial chart. sax_parse is strict by default, so text left
    // over after the closing brace is an error as well.
    if (!nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &sax)) {
        throw std::runtime_error(sax.error());
    }
    return root;
}

// The text is appended piece by piece, so the order of these statements is the order of the keys
// in the output.
std::string ChartJson::Serialize(const Song::Root& root) {
    std::string out = "{\"song\":";
    if (root.song) {
        WriteSong(out, *root.song);
    } else {
        out += "null";
    }
    out += ",\"bpm\":" + std::to_string(root.bpm);
    out += ",\"sections\":" + std::to_string(root.sections);
    out += ",\"notes\":";
    WriteSections(out, root.notes);
    out += '}';
    return out;
}

}  // namespace game::Zorvik::Json
