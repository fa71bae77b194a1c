// savetool: shows, checks and builds save files (GameData.gd) for players and support.
#include "engine/platform/AtomicFile.h"
#include "game/data/GameDataCodec.h"
#include "game/data/GameDataJson.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

using game::GameData;
using game::GameDataCodec;
using game::GameDataJson;

// These are exit statuses that calling scripts can test. kUnreadable is also what a failed write
// in Build returns, since every Fail ends with it.
constexpr int kOk = 0;
constexpr int kUnreadable = 1;
constexpr int kUsage = 2;

int Usage(std::ostream& out, int status) {
    out << "usage: savetool dump FILE\n"
           "       savetool build JSON OUT\n"
           "       savetool check FILE\n"
           "  dump   print the save as one JSON object: {\"user\": {...}, \"boy_characters\": [...],\n"
           "         \"girl_characters\": [...], \"scenes\": [...]}, every field under its own name\n"
           "  build  write the save file OUT from such an object; fields it lacks get the values\n"
           "         of a fresh save\n"
           "  check  tell whether the game can read the save\n"
           "Exit status: 0 on success, 1 when the input cannot be read (the reason goes to\n"
           "standard error), 2 on wrong usage.\n";
    return status;
}

// Returns the status as well, so a command can report and stop in one statement. The file named is
// the one at fault, which in Build may be the input or the output.
int Fail(const std::string& file, const std::string& reason) {
    std::cerr << "savetool: " << file << ": " << reason << '\n';
    return kUnreadable;
}

// Only regular files: a device or a pipe could feed bytes without end.
std::optional<std::string> ReadInput(const std::string& file, std::string& reason) {
    std::error_code error;
    // A missing file is let through, so that the read below supplies the reason. Links are
    // followed, so a link to a regular file is accepted.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        reason = "not a regular file";
        return std::nullopt;
    }
    auto read = engine::AtomicFile::Read(file);
    if (!read) {
        reason = read.message;
        return std::nullopt;
    }
    // The explicit move matters: returning a member of a local object would otherwise copy the
    // whole buffer.
    return std::move(read.bytes);
}

// size is the byte count of the file and length the count the codec reports for the save itself;
// Check compares the two.
struct Loaded {
    std::optional<GameData> data;
    std::size_t size = 0;
    std::size_t length = 0;
};

// On failure the reason is filled and nothing is returned. On success data is always set, which
// lets Dump and Check dereference it without a test.
std::optional<Loaded> LoadSave(const std::string& file, std::string& reason) {
    const auto bytes = ReadInput(file, reason);
    if (!bytes) return std::nullopt;
    auto read = GameDataCodec::Read(*bytes);
    if (!read.ok()) {
        reason = read.error;
        return std::nullopt;
    }
    // Decoding can succeed and still give no object, so this case needs its own test after ok().
    if (!read.data) {
        reason = "the save holds no GameData (its root is null)";
        return std::nullopt;
    }
    return Loaded{std::move(read.data), bytes->size(), read.length};
}

// Keeps an absent list apart from an empty one: the first prints "no list", the second "0".
std::string Count(const std::optional<std::vector<game::SaveData>>& list) {
    return list ? std::to_string(list->size()) : "no list";
}

// Nothing goes to standard output until the save has loaded, so a failed dump leaves no partial
// JSON there.
int Dump(const std::string& file) {
    std::string reason;
    const auto save = LoadSave(file, reason);
    if (!save) return Fail(file, reason);
    std::cout << GameDataJson::Dump(*save->data);
    return kOk;
}

int Check(const std::string& file) {
    std::string reason;
    const auto save = LoadSave(file, reason);
    if (!save) return Fail(file, reason);
    const auto& data = *save->data;
    std::cout << file << ": readable save; player record " << (data.user ? "present" : "absent") << ", characters "
              << Count(data.boy_characters) << " + " << Count(data.girl_characters) << ", songs " << Count(data.scenes);
    // A file of 1200 bytes whose save ends at 1000 reports 200. The test also keeps the unsigned
    // subtraction from wrapping round.
    if (save->length < save->size) {
        std::cout << "; " << save->size - save->length << " bytes after the end are left from an older save and ignored";
    }
    std::cout << '\n';
    return kOk;
}

int Build(const std::string& json, const std::string& out) {
    std::string reason;
    const auto text = ReadInput(json, reason);
    if (!text) return Fail(json, reason);
    // The text is parsed in full before the output is touched, so bad JSON leaves an existing save
    // as it was.
    const auto built = GameDataJson::Parse(*text);
    if (!built.ok()) return Fail(json, built.error);
    // Replaced all at once, so a failed build never leaves half a save behind.
    const auto written = engine::AtomicFile::Write(out, GameDataCodec::Encode(*built.data));
    if (!written) return Fail(out, written.message);
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) return Usage(std::cout, kOk);
    // The number of arguments must match exactly; "dump" with no file or with two falls through to
    // the usage text and status 2.
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
    return Usage(std::cerr, kUsage);
}
