// Taking the messages dropped into the inbox folder.
#include "sdk/firebase/MessageInbox.h"

#include <algorithm>
#include <map>
#include <utility>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace sdk {

namespace {

namespace fs = std::filesystem;

// Turns the JSON files waiting in a folder into messages, in sorted path order, and clears each
// file as it goes. Take lists the folder first and only then reads, removes or renames, so the
// directory is not changed while it is being walked. Read reports trouble by throwing, and Take
// catches it per file, so one bad file does not hold up those after it.
constexpr std::string_view kTag = "[Messaging] ";

PushMessage Read(const fs::path& file) {
    const engine::FileReadResult read = engine::AtomicFile::Read(file);
    if (!read) throw std::runtime_error(read.message);
    const nlohmann::json document = nlohmann::json::parse(read.bytes);
    if (!document.is_object()) throw std::invalid_argument("not a JSON object");
    PushMessage message;
    // A missing key gives the default, but a key of the wrong type, such as a number for title,
    // throws and so gets the whole file set aside.
    message.messageId = document.value("messageId", "");
    message.from = document.value("from", "");
    message.title = document.value("title", "");
    message.body = document.value("body", "");
    message.data = document.value("data", std::map<std::string, std::string>{});
    return message;
}

}  // namespace

std::vector<PushMessage> MessageInbox::Take() {
    std::error_code ec;
    std::vector<fs::path> files;
    // A missing folder sets ec and gives an end iterator instead of throwing, so the result is
    // then empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::vector<PushMessage> messages;
    for (const fs::path& file : files) {
        try {
            PushMessage message = Read(file);
            // Taken only once its file is gone, so it is never delivered twice.
            if (!fs::remove(file, ec)) {
                // A file that is still there keeps its name, so the next Take tries it again.
                engine::Log::Error(std::string(kTag) + file.string() + ": cannot be removed: " + ec.message());
                continue;
            }
            messages.push_back(std::move(message));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(kTag) + file.string() + ": " + e.what() + "; the message is set aside");
            fs::path rejected = file;
            // Appending turns a.json into a.json.rejected, whose extension is .rejected, so the
            // scan above passes it over.
            rejected += ".rejected";
            fs::rename(file, rejected, ec);
        }
    }
    return messages;
}

}  // namespace sdk
