// The collector's queue: an append-only file of lines and the id of the last one acknowledged.
#include "sdk/analytics/Outbox.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "sdk/analytics/EventLine.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>

namespace sdk {

namespace {

// Acknowledged lines are cut from the front of the file once they take this much of it.
constexpr std::uintmax_t kCompactBytes = 1024 * 1024;

// Acknowledge ends the id with a line break, which has to go before ids are compared. Text of
// white space alone becomes empty.
std::string Trimmed(std::string text) {
    const auto end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace

Outbox::Outbox(std::filesystem::path queueFile, std::filesystem::path ackFile, std::uintmax_t limitBytes)
    : queueFile_(std::move(queueFile)), ackFile_(std::move(ackFile)), limit_(limitBytes) {
    std::lock_guard lock(mutex_);
    Load();
}

// Rebuilds the pending lines from the two files: it keeps the whole lines that have an id, then
// skips everything up to the acknowledged one. It runs under the constructor's lock.
void Outbox::Load() {
    struct Line {
        std::string id;
        std::string text;
    };
    const engine::FileReadResult queue = engine::AtomicFile::Read(queueFile_);
    // A missing file is normal, as on a first run or after the queue was emptied and its file
    // removed.
    if (!queue && queue.error != std::errc::no_such_file_or_directory)
        engine::Log::Error("[EventLog] Cannot read the collector queue: " + queue.message);
    std::vector<Line> lines;
    std::size_t dropped = 0;
    // Only whole lines: the last one may have been cut by a crash mid-write.
    for (std::size_t start = 0, end; (end = queue.bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string text = queue.bytes.substr(start, end - start);
        std::string id = EventIdOf(text);
        if (id.empty()) {
            ++dropped;
            continue;
        }
        lines.push_back({std::move(id), std::move(text)});
    }
    if (!queue.bytes.empty() && queue.bytes.back() != '\n') ++dropped;
    if (dropped > 0)
        engine::Log::Warning("[EventLog] Dropped " + std::to_string(dropped) + " unreadable lines of " + queueFile_.string());

    const engine::FileReadResult ack = engine::AtomicFile::Read(ackFile_);
    const std::string acknowledged = ack ? Trimmed(ack.bytes) : std::string();
    auto first = lines.begin();
    if (!acknowledged.empty()) {
        const auto last = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& line) { return line.id == acknowledged; });
        // The base of a reverse iterator is the element after the one it refers to: with lines A,
        // B, C and B acknowledged, first lands on C. An id that is not found leaves all lines
        // pending, which is right when compaction has already cut the acknowledged ones.
        if (last != lines.rend()) first = last.base();
    }
    for (auto line = first; line != lines.end(); ++line) {
        // The extra byte is the line break, so that this sum can be compared with the file's size.
        pendingBytes_ += line->text.size() + 1;
        pending_.push_back(std::move(line->text));
    }
    fileBytes_ = queue.bytes.size();
    // A difference means the file holds acknowledged, unreadable or cut-off text. Rewriting it
    // matters most for a cut-off last line, since the next append would otherwise be joined to it
    // and both would be unreadable.
    if (fileBytes_ != pendingBytes_) Compact();
}

// Rewrites the file with the pending lines only, or removes it when there are none. The caller
// holds mutex_. If the rewrite or removal fails, fileBytes_ keeps its old value.
void Outbox::Compact() {
    // The stream must not keep writing into the file the rename replaces; Push opens it again.
    out_.close();
    if (pending_.empty()) {
        std::error_code ec;
        std::filesystem::remove(queueFile_, ec);
        if (!ec) fileBytes_ = 0;
    } else {
        std::string bytes;
        bytes.reserve(pendingBytes_);
        for (const std::string& line : pending_) bytes.append(line).push_back('\n');
        if (const engine::FileWriteResult written = engine::AtomicFile::Write(queueFile_, bytes))
            fileBytes_ = bytes.size();
        else
            engine::Log::Warning("[EventLog] Cannot compact the collector queue: " + written.message);
    }
}

void Outbox::Push(const std::string& line) {
    std::lock_guard lock(mutex_);
    // The limit applies to unacknowledged bytes and not to the file's size. With a limit of 100
    // and 90 pending, a line of 9 characters still fits with its line break, and one of 10 does
    // not.
    if (pendingBytes_ + line.size() + 1 > limit_) {
        // Warns once for each stretch of being full; the next line that fits resets the flag.
        if (!full_) engine::Log::Warning("[EventLog] The collector queue is full; events are logged but not queued until it drains");
        full_ = true;
        return;
    }
    full_ = false;
    // Covers the first push, a stream closed by Compact and one left in error by an earlier write.
    // Opening for append creates the file when it is missing.
    if (!out_.is_open() || !out_) {
        out_.close();
        out_.clear();
        out_.open(queueFile_, std::ios::binary | std::ios::app);
    }
    out_ << line << '\n';
    // Flushed at once so that a failed write shows here, before the line is counted as pending.
    out_.flush();
    if (!out_) {
        engine::Log::Error("[EventLog] Cannot queue an event in " + queueFile_.string());
        return;
    }
    pending_.push_back(line);
    pendingBytes_ += line.size() + 1;
    fileBytes_ += line.size() + 1;
}

// Returns copies and removes nothing, so a batch that fails to send is still at the front for the
// next try.
std::vector<std::string> Outbox::Front(std::size_t count) const {
    std::lock_guard lock(mutex_);
    const std::size_t taken = std::min(count, pending_.size());
    return {pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken)};
}

void Outbox::Acknowledge(std::size_t count) {
    // Held to the end, and always taken before mutex_, so that acknowledgement files are written
    // in the order the lines were removed.
    std::lock_guard acknowledging(ackMutex_);
    std::string lastId;
    {
        std::lock_guard lock(mutex_);
        count = std::min(count, pending_.size());
        if (count == 0) return;
        // Only the last id of the batch is kept: the queue is in order, so it stands for all the
        // lines before it.
        lastId = EventIdOf(pending_[count - 1]);
        for (std::size_t i = 0; i < count; ++i) {
            pendingBytes_ -= pending_.front().size() + 1;
            pending_.pop_front();
        }
    }
    // Written outside the lock: its sync must not hold up a frame that pushes an event.
    if (const engine::FileWriteResult written = engine::AtomicFile::Write(ackFile_, lastId + "\n"); !written)
        engine::Log::Warning("[EventLog] Cannot record the collector's acknowledgement: " + written.message);
    // The id is on disk before the queue file is cut. If the program ends between the two steps,
    // the next Load finds the id and skips those lines; if it ends before the id is written, they
    // are sent again.
    std::lock_guard lock(mutex_);
    // The difference is the acknowledged text still at the front of the file. With 1.5 MiB in the
    // file and 0.4 MiB pending it is 1.1 MiB, past the 1 MiB mark, so the file is rewritten;
    // smaller amounts wait, to spare a rewrite for each batch.
    if (pending_.empty() || fileBytes_ - pendingBytes_ >= kCompactBytes) Compact();
}

std::size_t Outbox::size() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace sdk
