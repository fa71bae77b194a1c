// Reading and writing the messaging state file, and making tokens.
#include "sdk/firebase/MessagingState.h"

#include <random>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace sdk {

namespace {

// Keeps a token and a set of topics in a JSON file and makes random tokens. Load turns read, parse
// and type errors into a log line and an empty state, so an empty token comes back for a damaged
// file as well as for a missing one. Neither Load nor Save calls NewToken; filling an empty token
// is left to the caller.
constexpr std::string_view kTag = "[Messaging] ";

}  // namespace

MessagingState MessagingState::Load(const std::filesystem::path& file) {
    const engine::FileReadResult read = engine::AtomicFile::Read(file);
    // Checked ahead of the error handling so that a file which does not exist yet logs nothing.
    if (read.error == std::errc::no_such_file_or_directory) return {};
    try {
        if (!read) throw std::runtime_error(read.message);
        const nlohmann::json document = nlohmann::json::parse(read.bytes);
        if (!document.is_object()) throw std::invalid_argument("not a JSON object");
        MessagingState state;
        state.token = document.value("token", "");
        // A repeated topic loads as one entry; an entry that is not a text throws, which discards
        // the token as well.
        state.topics = document.value("topics", std::set<std::string>{});
        return state;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kTag) + file.string() + ": " + e.what() + "; a new token is made");
        return {};
    }
}

void MessagingState::Save(const std::filesystem::path& file) const {
    const nlohmann::json document{{"token", token}, {"topics", topics}};
    if (const engine::FileWriteResult written = engine::AtomicFile::Write(file, document.dump(2)); !written)
        engine::Log::Error(std::string(kTag) + written.message);
}

std::string MessagingState::NewToken() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    // Both bounds are included, so a draw picks one of 16 digits and carries 4 bits; 64 draws make
    // 256 bits.
    std::uniform_int_distribution<int> digit(0, 15);
    std::string token(64, '0');
    for (char& c : token) c = kDigits[digit(source)];
    return token;
}

}  // namespace sdk
