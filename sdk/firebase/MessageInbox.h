// Messages waiting for the game: JSON files dropped into a folder, taken in name order.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "sdk/firebase/PushMessage.h"

namespace sdk {

// Each "*.json" file of the folder is one message,
//   {"messageId": "...", "from": "...", "title": "...", "body": "...", "data": {"key": "text"}}
// every key optional. A writer writes the file under another name and renames it, so a message
// is never read half-written. A taken message's file is removed; one that cannot be read is
// logged and renamed to NAME.rejected, so it is neither lost nor read again.
class MessageInbox {
public:
    explicit MessageInbox(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    std::vector<PushMessage> Take();

private:
    std::filesystem::path folder_;
};

}  // namespace sdk
